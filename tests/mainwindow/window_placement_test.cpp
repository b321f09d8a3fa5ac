/*
 * Tests how the main window's placement is read from and written to a settings store, and how a
 * window off every screen is brought back. A recording store captures the order of writes. Absent
 * or unreadable values fall back to the current placement. A table of window rectangles against
 * two screens fixes where each one lands.
 */
#include "mainwindow/window_placement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/settings_store.h"

namespace tervolan::mainwindow {
namespace {

// Remembers the order of writes as "Section/Key=value".
class RecordingStore : public dictionary::MemorySettingsStore {
  public:
    // Logs each write as "app:Section/Key=value", then stores it as usual, so the later read sees
    // the same values.
    void SaveSetting(std::string_view app, std::string_view section, std::string_view key,
                     std::string_view value) override {
        writes.push_back(std::string(app) + ":" + std::string(section) + "/" + std::string(key) +
                         "=" + std::string(value));
        MemorySettingsStore::SaveSetting(app, section, key, value);
    }
    std::vector<std::string> writes;
};

// The fields are in the order splitter, width, height, top, left, as the two tests below show.
const Placement kPresent{4500, 8700, 6090, 1500, 2100};

// Each unreadable value falls back to the matching field of the current placement. Height "lebar"
// does not parse, so 6090 is kept, and Top is absent, so 1500 is kept. Splitter "3000.5" is read
// as a float, and Left "-120" is negative but accepted. A "Width" key stored under another
// application name is ignored.
TEST(WindowPlacement, AbsentOrUnreadableValuesTakeThePresentOnes) {
    dictionary::MemorySettingsStore store;
    EXPECT_EQ(ReadPlacement(store, kPresent), kPresent);
    store.SaveSetting("frmMain", "Width", "Width", "10500");
    store.SaveSetting("frmMain", "Height", "Height", "lebar");
    store.SaveSetting("frmMain", "Splitter", "Splitter", "3000.5");
    store.SaveSetting("frmMain", "Left", "Left", "-120");
    store.SaveSetting("Width", "Width", "Width", "1");  // another application name
    EXPECT_EQ(ReadPlacement(store, kPresent), (Placement{3000.5f, 10500, 6090, 1500, -120}));
}

// The writes go out as Width, Height, Top, Left and then Splitter. Reading them back restores all
// five values.
TEST(WindowPlacement, ShutDownSavesInItsOrder) {
    RecordingStore store;
    SaveShutdownSettings(store, {3590, 10500, 7500, 2955, 5250});
    const std::vector<std::string> expected{
        "frmMain:Width/Width=10500", "frmMain:Height/Height=7500",     "frmMain:Top/Top=2955",
        "frmMain:Left/Left=5250",    "frmMain:Splitter/Splitter=3590",
    };
    EXPECT_EQ(store.writes, expected);
    EXPECT_EQ(ReadPlacement(store, kPresent), (Placement{3590, 10500, 7500, 2955, 5250}));
}

// The first screen spans x 0 to 1280 and the second 1280 to 3200. A window far to the right ends
// at 3200, so its left edge is 3200 - 580 = 2620. One below the first screen rests on its bottom
// edge at y 800 - 406 = 394. A window that is only partly visible is left unchanged.
TEST(WindowPlacement, OnlyAWindowOffEveryScreenIsPulledBack) {
    const QVector<QRect> screens{QRect(0, 0, 1280, 800), QRect(1280, 0, 1920, 1080)};
    const struct {
        const char* name;
        QRect window;
        QRect expected;
    } cases[] = {
        {"inside", {100, 100, 580, 406}, {100, 100, 580, 406}},
        {"partly visible", {-500, -300, 580, 406}, {-500, -300, 580, 406}},
        {"on the second screen", {2000, 500, 580, 406}, {2000, 500, 580, 406}},
        {"far left", {-6000, 200, 580, 406}, {0, 200, 580, 406}},
        {"far right, nearest the second screen", {9000, 300, 580, 406}, {2620, 300, 580, 406}},
        {"below the first screen", {100, 1500, 580, 406}, {100, 394, 580, 406}},
        {"far below, nearest the second screen", {100, 5000, 580, 406}, {1280, 674, 580, 406}},
        {"above and left", {-6667, -6667, 580, 406}, {0, 0, 580, 406}},
        {"bigger than the screen", {-5000, 0, 3000, 2000}, {0, 0, 3000, 2000}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PullOntoScreen(c.window, screens), c.expected) << c.name;
    }
    // With no screens given, the rectangle comes back unchanged.
    EXPECT_EQ(PullOntoScreen(QRect(-9000, 0, 10, 10), {}), QRect(-9000, 0, 10, 10));
}

}  // namespace
}  // namespace tervolan::mainwindow
