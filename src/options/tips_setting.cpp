/*
 * Reads and writes the tips and result-ranking switches in the store's "Options" section.
 */
#include "tips_setting.h"

#include <string>

#include "dictionary/settings_store.h"
#include "setting_values.h"

namespace tervolan::options {

int ReadShowTipsAtStartup(const dictionary::SettingsStore& store, std::string_view app) {
    const int value = ReadInt16(store, app, kOptionsSection, kShowTipsKey, 1);
    // Values outside 0..2 read as 1; "2.4" rounds to 2 first.
    return (value >= 0 && value <= 2) ? value : 1;
}

void SaveShowTipsAtStartup(dictionary::SettingsStore& store, std::string_view app, int value) {
    store.SaveSetting(app, kOptionsSection, kShowTipsKey, std::to_string(value));
}

bool ReadRankResults(const dictionary::SettingsStore& store, std::string_view app) {
    // Compared as raw text, so only an exact "0" is off; " 0" reads as on.
    return store.GetSetting(app, kOptionsSection, kRankResultsKey, "1") != "0";
}

void SaveRankResults(dictionary::SettingsStore& store, std::string_view app, bool on) {
    store.SaveSetting(app, kOptionsSection, kRankResultsKey, on ? "1" : "0");
}

}  // namespace tervolan::options
