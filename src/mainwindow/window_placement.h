// The main window's placement in the settings store (application "frmMain", section = key,
// decimal text, twips) and the shut-down save order: Width, Height, Top, Left, Splitter.
// A stored value that is not a number reads as the window's present value.
#pragma once

#include <QRect>
#include <QVector>
#include <cstdint>
#include <optional>

namespace tervolan::dictionary {
class SettingsStore;
}

namespace tervolan::mainwindow {

struct Placement {
    float Splitter = 4500;
    float Width = 8700;
    float Height = 6090;
    float Top = 0;
    float Left = 0;
    bool operator==(const Placement&) const = default;
};

// Each value read with the matching value of `present` as its default.
Placement ReadPlacement(const dictionary::SettingsStore& store, const Placement& present);

// The shut-down save. The index's guard lives beside the index, never in the settings, so
// nothing about the vocabulary is saved here.
void SaveShutdownSettings(dictionary::SettingsStore& store, const Placement& placement);

// A window rectangle that meets no screen is moved onto the nearest one (kept whole where
// it fits); one that meets any screen comes back unchanged.
QRect PullOntoScreen(const QRect& window, const QVector<QRect>& screens);

}  // namespace tervolan::mainwindow
