// Per-user settings addressed by application name, section and key; values are text.
// Every read names the default returned when the value is absent.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>

namespace tervolan::dictionary {

class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    virtual std::string GetSetting(std::string_view app, std::string_view section,
                                   std::string_view key, std::string_view def) const = 0;
    virtual void SaveSetting(std::string_view app, std::string_view section, std::string_view key,
                             std::string_view value) = 0;
};

// Keeps values in memory: for tests and for tools that must not touch the user's settings.
class MemorySettingsStore : public SettingsStore {
  public:
    std::string GetSetting(std::string_view app, std::string_view section, std::string_view key,
                           std::string_view def) const override {
        auto it = values_.find({std::string(app), std::string(section), std::string(key)});
        return it == values_.end() ? std::string(def) : it->second;
    }
    void SaveSetting(std::string_view app, std::string_view section, std::string_view key,
                     std::string_view value) override {
        values_[{std::string(app), std::string(section), std::string(key)}] = std::string(value);
    }

  private:
    std::map<std::tuple<std::string, std::string, std::string>, std::string> values_;
};

// The application name under which the main window keeps its settings.
inline constexpr std::string_view kMainWindowApp = "frmMain";

}  // namespace tervolan::dictionary
