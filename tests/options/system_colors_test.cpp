/*
 * Tests how a stored 32-bit colour value becomes a QColor. A plain value keeps its colour in the
 * low three bytes, red lowest and blue highest; a top byte of 0x01 still counts as plain.
 * kSystemColorFlag plus an index picks a palette role, and an unknown index falls back to Window.
 * ToColorValue builds the plain form back from a QColor. ResolveColor without a palette uses the
 * application palette.
 */
#include "options/system_colors.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include "options/appearance_settings.h"

namespace tervolan::options {
namespace {

// A palette whose every role has its own colour, so a wrong role cannot pass by chance.
QPalette DistinctPalette() {
    QPalette p;
    // The counter grows by one per group and role, so every entry gets a different red while there
    // are fewer than 256 entries.
    int n = 1;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            p.setColor(group, static_cast<QPalette::ColorRole>(role),
                       QColor::fromRgb(n, n * 3 % 256, 200));
            ++n;
        }
    }
    return p;
}

TEST(SystemColors, PlainValuesAreBlueGreenRed) {
    const QPalette p = DistinctPalette();
    // 0xFF0000 sets the highest of the three colour bytes, which this form reads as blue.
    EXPECT_EQ(ResolveColor(0xFF0000, p), QColor(0, 0, 255));
    EXPECT_EQ(ResolveColor(255, p), QColor(255, 0, 0));
    EXPECT_EQ(ResolveColor(0x00FF00, p), QColor(0, 255, 0));
    EXPECT_EQ(ResolveColor(0x01123456, p), QColor(0x56, 0x34, 0x12));
}

TEST(SystemColors, DefaultBackgroundIsTheToolTipBase) {
    const QPalette p = DistinctPalette();
    // The default background constant resolves to the Active group's ToolTipBase.
    EXPECT_EQ(ResolveColor(kToolTipBackground, p),
              p.color(QPalette::Active, QPalette::ToolTipBase));
    EXPECT_EQ(ResolveColor(kSystemColorFlag + 23, p),
              p.color(QPalette::Active, QPalette::ToolTipText));
    EXPECT_EQ(ResolveColor(kSystemColorFlag + 5, p), p.color(QPalette::Active, QPalette::Base));
    EXPECT_EQ(ResolveColor(kSystemColorFlag + 8, p), p.color(QPalette::Active, QPalette::Text));
    EXPECT_EQ(ResolveColor(kSystemColorFlag + 15, p), p.color(QPalette::Active, QPalette::Button));
    EXPECT_EQ(ResolveColor(kSystemColorFlag + 13, p),
              p.color(QPalette::Active, QPalette::Highlight));
    // Index 17 is the only case here that reads the Disabled group rather than Active.
    EXPECT_EQ(ResolveColor(kSystemColorFlag + 17, p), p.color(QPalette::Disabled, QPalette::Text));
}

TEST(SystemColors, EveryWindowsIndexHasARoleAndOthersFallBackToWindow) {
    const QPalette p = DistinctPalette();
    // Every index from 0 up to kSystemColorCount must map to a role; 31 and -1 are outside that
    // range.
    for (int i = 0; i < kSystemColorCount; ++i) EXPECT_TRUE(SystemColorRole(i).has_value()) << i;
    EXPECT_FALSE(SystemColorRole(31).has_value());
    EXPECT_FALSE(SystemColorRole(-1).has_value());
    // An unmapped flagged index does not fail: it resolves to Window, and so does the value with
    // all bits set.
    EXPECT_EQ(ResolveColor(kSystemColorFlag + 31, p), p.color(QPalette::Active, QPalette::Window));
    EXPECT_EQ(ResolveColor(0xFFFFFFFFu, p), p.color(QPalette::Active, QPalette::Window));
}

TEST(SystemColors, AChosenColourIsStoredAsItsPlainValue) {
    EXPECT_EQ(ToColorValue(QColor(0, 0, 255)), 0xFF0000u);
    // The bytes come out reversed: red 0x12 lands lowest and blue 0x56 highest.
    EXPECT_EQ(ToColorValue(QColor(0x12, 0x34, 0x56)), 0x563412u);
    // Round trip through the overload that uses the application palette.
    EXPECT_EQ(ResolveColor(ToColorValue(QColor(10, 20, 30))), QColor(10, 20, 30));
}

TEST(SystemColors, TheApplicationPaletteIsUsedByDefault) {
    // With no palette passed, the result must match the running application's own palette.
    EXPECT_EQ(ResolveColor(kToolTipBackground),
              QGuiApplication::palette().color(QPalette::Active, QPalette::ToolTipBase));
}

}  // namespace
}  // namespace tervolan::options
