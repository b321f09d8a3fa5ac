// The main window's menus: "&View" (mnuFiil, also the panes' right-click menu), "&Tool",
// "&Help", and the hidden top-level items mnuSebelum / mnuSesudah that carry the previous
// and next commands. Each action's objectName is its given name ("mnuFiilsaja(1)").
#pragma once

#include <array>

class QAction;
class QMenu;
class QMenuBar;

namespace tervolan::mainwindow {

struct MainMenus {
    QMenu* mnuFiil = nullptr;
    std::array<QAction*, 3> mnuFiilsaja{};
    QAction* MFSebelum = nullptr;
    QAction* MFSesudah = nullptr;
    QAction* mnuSimpanKeFile = nullptr;
    QAction* mnuSalin = nullptr;
    QAction* mnuFiilTashrif = nullptr;  // the verb line under the pointer

    QMenu* mnuTool = nullptr;
    QAction* mnuHapalan = nullptr;
    QAction* mnuTashrif = nullptr;   // Ctrl+T: the first verb of the result
    QAction* mnuAkar = nullptr;      // also in mnuFiil, the panes' right-click menu
    QAction* mnuKeyboard = nullptr;  // the on-screen keyboard, as the toolbar's "Keyboard"
    QAction* mnuPopUpOff = nullptr;  // the watcher switch, shared with the tray's Disable
    QAction* mnuOption = nullptr;

    QMenu* mnuHelp = nullptr;
    QAction* mnuNuravelHelp = nullptr;
    QAction* mnuIndex = nullptr;
    QAction* mnuSearch = nullptr;
    QAction* mnuWhatThis = nullptr;
    QAction* mnuDonasi = nullptr;
    QAction* mnuHistory = nullptr;
    QAction* mnuAboutNuravel = nullptr;

    QAction* mnuSebelum = nullptr;
    QAction* mnuSesudah = nullptr;
};

// Fills `bar` in menu order; the menus use "Tahoma" 8.25 points.
MainMenus BuildMainMenus(QMenuBar* bar);

}  // namespace tervolan::mainwindow
