// The "Options"/"Show Tips at Startup" switch: 0 off, 1 on, 2 on (shown greyed in Options).
// Any other stored value, or none, reads as 1: "0" -> 0, "2" -> 2, "7" -> 1, "abc" -> 1.
#pragma once

#include <string_view>

namespace tervolan::dictionary {
class SettingsStore;
}

namespace tervolan::options {

inline constexpr std::string_view kOptionsSection = "Options";
inline constexpr std::string_view kShowTipsKey = "Show Tips at Startup";

int ReadShowTipsAtStartup(const dictionary::SettingsStore& store, std::string_view app);
// Writes the value as decimal text ("0", "1", "2").
void SaveShowTipsAtStartup(dictionary::SettingsStore& store, std::string_view app, int value);
// Whether start-up shows the tip of the day.
inline bool ShowTipsAtStartup(const dictionary::SettingsStore& store, std::string_view app) {
    return ReadShowTipsAtStartup(store, app) > 0;
}

// "Options"/"Rank Results": Indonesian results best matches first ("1", the default) or in
// vocabulary order ("0"); any other stored value reads as on.
inline constexpr std::string_view kRankResultsKey = "Rank Results";
bool ReadRankResults(const dictionary::SettingsStore& store, std::string_view app);
void SaveRankResults(dictionary::SettingsStore& store, std::string_view app, bool on);

}  // namespace tervolan::options
