// AppearanceSettings: fonts, sizes and colours of the two result panes, one record per
// process, read from and saved to the settings store under the executable's name.
// Colours are 0x00BBGGRR; 0x80000000 + n names system colour n (see system_colors.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tervolan::dictionary {
class SettingsStore;
}

namespace tervolan::options {

inline constexpr std::uint32_t kSystemColorFlag = 0x80000000u;
inline constexpr std::uint32_t kToolTipBackground = kSystemColorFlag + 24;  // -2147483624
// The font sizes, in points, that the panes draw and the font chooser takes.
inline constexpr std::int16_t kMinFontSize = 1;
inline constexpr std::int16_t kMaxFontSize = 512;

struct AppearanceSettings {
    std::int16_t ArabicFontSize = 20;
    std::uint32_t ArabicColor = 0;
    std::uint32_t BackgroundColor = kToolTipBackground;
    std::int16_t LatinFontSize = 10;
    std::uint32_t LatinColor = 0xFF0000;
    std::string ArabicFontName = "Traditional Arabic";  // UTF-8
    std::string LatinFontName = "Traditional Arabic";

    bool operator==(const AppearanceSettings&) const = default;
};

// The one record shared by the main window, the Options dialog and the formatter.
AppearanceSettings& SharedAppearance();

// Reads the seven entries in their order; an absent entry, a size outside kMinFontSize to
// kMaxFontSize, a colour that is not a number in its range, or a blank face name reads as
// the field's default.
AppearanceSettings ReadAppearanceSettings(const dictionary::SettingsStore& store,
                                          std::string_view app);
// Writes the seven entries in their order, numbers as plain signed decimal text.
void SaveAppearanceSettings(const AppearanceSettings& settings, dictionary::SettingsStore& store,
                            std::string_view app);

}  // namespace tervolan::options
