#include "system_colors.h"

#include <QGuiApplication>
#include <array>

namespace tervolan::options {
namespace {

using P = QPalette;

// Indexed by the Windows system-colour number; each entry is the role that draws the same
// part of a Qt window.
constexpr std::array<PaletteRef, kSystemColorCount> kRoles{{
    {P::Active, P::Button},             // 0 scroll bar track
    {P::Active, P::Dark},               // 1 desktop
    {P::Active, P::Highlight},          // 2 active caption
    {P::Inactive, P::Highlight},        // 3 inactive caption
    {P::Active, P::Window},             // 4 menu background
    {P::Active, P::Base},               // 5 window (edit field) background
    {P::Active, P::Shadow},             // 6 window frame
    {P::Active, P::WindowText},         // 7 menu text
    {P::Active, P::Text},               // 8 window text
    {P::Active, P::HighlightedText},    // 9 caption text
    {P::Active, P::Window},             // 10 active border
    {P::Inactive, P::Window},           // 11 inactive border
    {P::Active, P::Mid},                // 12 application workspace
    {P::Active, P::Highlight},          // 13 highlight
    {P::Active, P::HighlightedText},    // 14 highlighted text
    {P::Active, P::Button},             // 15 button face
    {P::Active, P::Dark},               // 16 button shadow
    {P::Disabled, P::Text},             // 17 grey (disabled) text
    {P::Active, P::ButtonText},         // 18 button text
    {P::Inactive, P::HighlightedText},  // 19 inactive caption text
    {P::Active, P::Light},              // 20 button highlight
    {P::Active, P::Shadow},             // 21 3-D dark shadow
    {P::Active, P::Midlight},           // 22 3-D light
    {P::Active, P::ToolTipText},        // 23 tool-tip text
    {P::Active, P::ToolTipBase},        // 24 tool-tip background
    {P::Active, P::Button},             // 25 unassigned on Windows; a neutral face
    {P::Active, P::Link},               // 26 hot-tracked item
    {P::Active, P::Highlight},          // 27 active caption gradient
    {P::Inactive, P::Highlight},        // 28 inactive caption gradient
    {P::Active, P::Highlight},          // 29 menu highlight
    {P::Active, P::Window},             // 30 menu bar
}};

}  // namespace

std::optional<PaletteRef> SystemColorRole(int index) {
    if (index < 0 || index >= kSystemColorCount) return std::nullopt;
    return kRoles[static_cast<size_t>(index)];
}

QColor ResolveColor(std::uint32_t value, const QPalette& palette) {
    if (value & 0x80000000u) {
        auto ref = SystemColorRole(static_cast<int>(value & 0x7FFFFFFFu));
        if (!ref) return palette.color(P::Active, P::Window);
        return palette.color(ref->Group, ref->Role);
    }
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

QColor ResolveColor(std::uint32_t value) {
    return ResolveColor(value, QGuiApplication::palette());
}

std::uint32_t ToColorValue(const QColor& color) {
    QColor rgb = color.toRgb();
    return static_cast<std::uint32_t>(rgb.red()) | (static_cast<std::uint32_t>(rgb.green()) << 8) |
           (static_cast<std::uint32_t>(rgb.blue()) << 16);
}

}  // namespace tervolan::options
