// Colour values of the settings (0x00BBGGRR, or 0x80000000 + n for system colour n) turned
// into QColor. System colours follow the desktop through the nearest QPalette role:
// ResolveColor(0x80000018) is the palette's ToolTipBase; ResolveColor(0xFF0000) is blue.
#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>
#include <optional>

namespace tervolan::options {

struct PaletteRef {
    QPalette::ColorGroup Group = QPalette::Active;
    QPalette::ColorRole Role = QPalette::Window;
};

inline constexpr int kSystemColorCount = 31;  // Windows indices 0..30

// The palette entry standing in for Windows system colour `index`; nullopt outside 0..30.
std::optional<PaletteRef> SystemColorRole(int index);

// A plain value gives its RGB (the top byte is ignored); a system colour its palette entry;
// an unknown system index the palette's Window colour.
QColor ResolveColor(std::uint32_t value, const QPalette& palette);
QColor ResolveColor(std::uint32_t value);  // with the application's palette

// The plain 0x00BBGGRR value of a colour, as the Options dialog stores a chosen colour.
std::uint32_t ToColorValue(const QColor& color);

}  // namespace tervolan::options
