/*
 * Builds the main window's menu bar in a fixed order: the visible menus View, Tool and Help,
 * followed by two hidden bar actions. Every menu and action is created through the bar or a menu
 * and gets its given name as objectName, so other code can find it by name. Icons come from the
 * toolbar's icon set by key. The returned MainMenus only points at these objects, and the bar and
 * its menus keep them.
 */
#include "main_menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "toolbar_icons.h"

namespace tervolan::mainwindow {
namespace {

// The font is set on the bar and again on each menu, so the drop-down menus use it as well as the
// bar.
QFont MenuFont() {
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(8.25);
    return f;
}

QMenu* AddMenu(QMenuBar* bar, const QString& name, const QString& caption) {
    QMenu* m = bar->addMenu(caption);
    m->setObjectName(name);
    // The menu's bar action is given the same name, so a lookup by name also reaches the item
    // shown in the bar.
    m->menuAction()->setObjectName(name);
    m->setFont(MenuFont());
    return m;
}

QAction* AddItem(QMenu* menu, const QString& name, const QString& caption,
                 const QString& iconKey = {}) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    // An empty key leaves the item without an icon, as for Hapalan, Akar and Donasi.
    if (!iconKey.isEmpty()) a->setIcon(ToolbarIcon(iconKey));
    return a;
}

}  // namespace

MainMenus BuildMainMenus(QMenuBar* bar) {
    bar->setFont(MenuFont());
    MainMenus m;

    m.mnuFiil = AddMenu(bar, "mnuFiil", "&View");
    m.mnuFiilsaja[0] =
        AddItem(m.mnuFiil, "mnuFiilsaja(0)", "Tampilkan  Fiil &dan Ghair Fiil", "JST");
    // The arrows move the dividing line, as on the toolbar: down leaves only Fiil, up only
    // Ghair Fiil.
    m.mnuFiilsaja[1] = AddItem(m.mnuFiil, "mnuFiilsaja(1)", "Tampilkan &Fiil", "ARW02DN");
    m.mnuFiilsaja[2] =
        AddItem(m.mnuFiil, "mnuFiilsaja(2)", "Tampilkan &Ghair Fiil (Isim atau Haraf)", "ARW02UP");
    m.mnuFiil->addSeparator();
    m.MFSebelum = AddItem(m.mnuFiil, "MFSebelum", "Seb&elum", "ARW02LT");
    m.MFSesudah = AddItem(m.mnuFiil, "MFSesudah", "Ses&udah", "ARW02RT");
    m.mnuFiil->addSeparator();
    m.mnuSimpanKeFile = AddItem(m.mnuFiil, "mnuSimpanKeFile", "S&impan Ke dalam File", "SAVE");
    m.mnuSalin = AddItem(m.mnuFiil, "mnuSalin", "&Salin", "COPY");
    m.mnuFiil->addSeparator();
    m.mnuFiilTashrif = AddItem(m.mnuFiil, "mnuFiilTashrif", "&Tashrif Fiil Ini", "TASHRIF");

    m.mnuTool = AddMenu(bar, "mnuTool", "&Tool");
    m.mnuHapalan = AddItem(m.mnuTool, "mnuHapalan", "&Hapalan");
    m.mnuTashrif = AddItem(m.mnuTool, "mnuTashrif", "&Tashrif", "TASHRIF");
    m.mnuTashrif->setShortcut(QKeySequence(QStringLiteral("Ctrl+T")));
    m.mnuAkar = AddItem(m.mnuTool, "mnuAkar", "&Akar");
    m.mnuAkar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    // The same action now sits in both Tool and View, so its shortcut, enabled state and handler
    // are shared. In View it comes last, after "&Tashrif Fiil Ini".
    m.mnuFiil->addAction(m.mnuAkar);
    // The disabled command says why through its tooltip.
    m.mnuTool->setToolTipsVisible(true);
    m.mnuFiil->setToolTipsVisible(true);
    m.mnuKeyboard = AddItem(m.mnuTool, "mnuKeyboard", "&Keyboard Arab", "Keyboard");
    // Without a tray on the desktop this is the only way to switch the pop-up off.
    m.mnuPopUpOff = AddItem(m.mnuTool, "mnuPopUpOff", "Matikan &Pop-Up Clipboard");
    // The checked state is the switch itself, and the tray's Disable shares it.
    m.mnuPopUpOff->setCheckable(true);
    m.mnuTool->addSeparator();
    m.mnuOption = AddItem(m.mnuTool, "mnuOption", "&Option....", "PROP");

    m.mnuHelp = AddMenu(bar, "mnuHelp", "&Help");
    m.mnuNuravelHelp = AddItem(m.mnuHelp, "mnuNuravelHelp", "&Help Contents...", "HELP");
    m.mnuIndex = AddItem(m.mnuHelp, "mnuIndex", "&Index...");
    m.mnuSearch = AddItem(m.mnuHelp, "mnuSearch", "&Search...", "SEARCH");
    m.mnuWhatThis = AddItem(m.mnuHelp, "mnuWhatThis", "What's This?", "HELP2");
    // Only this separator is named, which lets it be found among the Help items.
    m.mnuHelp->addSeparator()->setObjectName("mnuSep");
    m.mnuDonasi = AddItem(m.mnuHelp, "mnuDonasi", "&Donasi");
    m.mnuHistory = AddItem(m.mnuHelp, "mnuHistory", "&History");
    m.mnuAboutNuravel = AddItem(m.mnuHelp, "mnuAboutNuravel", "&About Tervolan v1.0");

    // Never shown: they hold the handlers and enabled state of the previous/next commands.
    m.mnuSebelum = bar->addAction("Sebelum");
    m.mnuSebelum->setObjectName("mnuSebelum");
    m.mnuSebelum->setIcon(ToolbarIcon("ARW02LT"));
    m.mnuSebelum->setVisible(false);
    m.mnuSesudah = bar->addAction("Sesudah");
    m.mnuSesudah->setObjectName("mnuSesudah");
    m.mnuSesudah->setIcon(ToolbarIcon("ARW02RT"));
    m.mnuSesudah->setVisible(false);
    return m;
}

}  // namespace tervolan::mainwindow
