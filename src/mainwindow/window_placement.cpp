/*
 * Reads and writes the five placement values of the main window through the settings store, each
 * stored under its own name, and moves a window rectangle that meets no screen back onto the
 * nearest one.
 */
#include "window_placement.h"

#include <algorithm>
#include <limits>
#include <string>

#include "dictionary/settings_store.h"
#include "options/setting_values.h"

namespace tervolan::mainwindow {
namespace {

using dictionary::kMainWindowApp;

float Read(const dictionary::SettingsStore& store, std::string_view key, float present) {
    // The key serves as both section and entry name; present is the default handed to ReadSingle.
    return options::ReadSingle(store, kMainWindowApp, key, key, present);
}

void Save(dictionary::SettingsStore& store, std::string_view key, float value) {
    store.SaveSetting(kMainWindowApp, key, key, options::FormatSingle(value));
}

// Squared distance between a point and a rectangle (0 inside).
double DistanceSquared(const QPoint& p, const QRect& r) {
    // Each axis gives zero when the point lies within the rectangle's span, else the gap to the
    // nearer edge; a point 5 left of and 3 above a rectangle gives 25 + 9 = 34.
    double dx = std::max({r.left() - p.x(), 0, p.x() - r.right()});
    double dy = std::max({r.top() - p.y(), 0, p.y() - r.bottom()});
    return dx * dx + dy * dy;
}

}  // namespace

Placement ReadPlacement(const dictionary::SettingsStore& store, const Placement& present) {
    Placement p;
    p.Splitter = Read(store, "Splitter", present.Splitter);
    p.Width = Read(store, "Width", present.Width);
    p.Height = Read(store, "Height", present.Height);
    p.Top = Read(store, "Top", present.Top);
    p.Left = Read(store, "Left", present.Left);
    return p;
}

void SaveShutdownSettings(dictionary::SettingsStore& store, const Placement& placement) {
    Save(store, "Width", placement.Width);
    Save(store, "Height", placement.Height);
    Save(store, "Top", placement.Top);
    Save(store, "Left", placement.Left);
    Save(store, "Splitter", placement.Splitter);
}

QRect PullOntoScreen(const QRect& window, const QVector<QRect>& screens) {
    if (screens.isEmpty()) return window;
    for (const QRect& s : screens) {
        if (s.intersects(window)) return window;
    }
    const QRect* nearest = &screens.front();
    double best = std::numeric_limits<double>::max();
    for (const QRect& s : screens) {
        // Nearness is judged from the window's centre, not its edges.
        double d = DistanceSquared(window.center(), s);
        if (d < best) {
            best = d;
            nearest = &s;
        }
    }
    QRect r = window;
    const QRect& s = *nearest;
    // Clamped so the window lies inside the screen; the max keeps the bound at least s.left(), so
    // a window wider than the screen lands at its left edge. Example: screen x 0..1919, width 800,
    // left 3000 moves to 1120.
    r.moveLeft(std::clamp(r.left(), s.left(), std::max(s.left(), s.right() - r.width() + 1)));
    r.moveTop(std::clamp(r.top(), s.top(), std::max(s.top(), s.bottom() - r.height() + 1)));
    return r;
}

}  // namespace tervolan::mainwindow
