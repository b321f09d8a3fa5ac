/*
 * Maps AppearanceSettings onto seven settings-store entries, in three sections (Arabic text, Latin
 * text, background) under the given app name, and holds the one process-wide record. Reading
 * starts from a default-constructed record and replaces each field only when its stored value
 * passes that field's check, so a bad entry affects only its own field. Saving writes every field
 * back as it stands.
 */
#include "appearance_settings.h"

#include "dictionary/settings_store.h"
#include "setting_values.h"

namespace tervolan::options {
namespace {

// Section names in the store. Key names are written inline in both the read and the save code and
// must match between them.
constexpr std::string_view kArabic = "HurufArab";
constexpr std::string_view kLatin = "HurufLatin";
constexpr std::string_view kBackground = "Latar";

// A size the panes cannot draw at (the font chooser takes 1 to 512) reads as the default.
std::int16_t ReadFontSize(const dictionary::SettingsStore& store, std::string_view app,
                          std::string_view section, std::string_view key, std::int16_t def) {
    const std::int16_t size = ReadInt16(store, app, section, key, def);
    // Sends any stored size outside the range back to def, for example 0 or 600.
    return size >= kMinFontSize && size <= kMaxFontSize ? size : def;
}

std::string ReadFontName(const dictionary::SettingsStore& store, std::string_view app,
                         std::string_view section, std::string_view key, const std::string& def) {
    std::string name = store.GetSetting(app, section, key, def);
    // An empty name, or one made only of spaces and tabs, yields def; any other name is kept as
    // stored, surrounding spaces included.
    return name.find_first_not_of(" \t") == std::string::npos ? def : name;
}

}  // namespace

// A function-local static built on first call with the struct's defaults; nothing here fills it
// from the store, so it holds defaults until something assigns to it.
AppearanceSettings& SharedAppearance() {
    static AppearanceSettings settings;
    return settings;
}

AppearanceSettings ReadAppearanceSettings(const dictionary::SettingsStore& store,
                                          std::string_view app) {
    // Used only to supply each field's default to the readers.
    const AppearanceSettings d;
    AppearanceSettings s;
    s.ArabicFontSize = ReadFontSize(store, app, kArabic, "UkuranHurufArab", d.ArabicFontSize);
    s.LatinFontSize = ReadFontSize(store, app, kLatin, "UkuranHurufLatin", d.LatinFontSize);
    s.ArabicColor = ReadColor(store, app, kArabic, "WarnaHurufArab", d.ArabicColor);
    s.LatinColor = ReadColor(store, app, kLatin, "WarnaHurufLatin", d.LatinColor);
    s.BackgroundColor = ReadColor(store, app, kBackground, "WarnaLatar", d.BackgroundColor);
    s.ArabicFontName = ReadFontName(store, app, kArabic, "JenisHurufArab", d.ArabicFontName);
    s.LatinFontName = ReadFontName(store, app, kLatin, "JenisHurufLatin", d.LatinFontName);
    return s;
}

void SaveAppearanceSettings(const AppearanceSettings& s, dictionary::SettingsStore& store,
                            std::string_view app) {
    // Sizes are written as the decimal text of the int16; colours go through FormatColorValue.
    store.SaveSetting(app, kArabic, "UkuranHurufArab", std::to_string(s.ArabicFontSize));
    store.SaveSetting(app, kArabic, "WarnaHurufArab", FormatColorValue(s.ArabicColor));
    store.SaveSetting(app, kLatin, "UkuranHurufLatin", std::to_string(s.LatinFontSize));
    store.SaveSetting(app, kLatin, "WarnaHurufLatin", FormatColorValue(s.LatinColor));
    store.SaveSetting(app, kBackground, "WarnaLatar", FormatColorValue(s.BackgroundColor));
    store.SaveSetting(app, kArabic, "JenisHurufArab", s.ArabicFontName);
    store.SaveSetting(app, kLatin, "JenisHurufLatin", s.LatinFontName);
}

}  // namespace tervolan::options
