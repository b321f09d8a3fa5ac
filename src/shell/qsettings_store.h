// The per-user settings store over QSettings: one settings file (or registry key) per
// application name, "Section/Key" inside it, values kept as text.
// On Linux: ~/.config/Tervolan/frmMain.conf holds [Size] Size=1234.
#pragma once

#include "dictionary/settings_store.h"

namespace tervolan::shell {

class QSettingsStore : public dictionary::SettingsStore {
  public:
    std::string GetSetting(std::string_view app, std::string_view section, std::string_view key,
                           std::string_view def) const override;
    void SaveSetting(std::string_view app, std::string_view section, std::string_view key,
                     std::string_view value) override;
};

// The application name of the executable's own settings: its file name without extension.
std::string ExecutableAppName();

}  // namespace tervolan::shell
