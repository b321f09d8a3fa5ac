/*
 * Builds the tray icon and its menu: the constructor creates the menu actions and the
 * QSystemTrayIcon, and turns the icon's activation reasons into button numbers that go through
 * trayMouseEvent, where only a right click pops the menu up. The menu has no parent, so the
 * destructor deletes it; the tray icon is a child of this object.
 */
#include "tray_icon.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QSystemTrayIcon>

namespace tervolan::popup {

TrayIcon::TrayIcon(const QIcon& icon, QObject* parent) : QObject(parent) {
    menu_ = new QMenu(QStringLiteral("PopUP"));
    menu_->setObjectName("mnuPopUP");
    menu_->setAccessibleDescription("mnuPopUP");
    disable_ = menu_->addAction(QStringLiteral("D&isable"));
    disable_->setObjectName("mnuDisable");
    disable_->setCheckable(true);
    QAction* separator = menu_->addSeparator();
    separator->setObjectName("mnuPSeparator");
    exit_ = menu_->addAction(QStringLiteral("E&xit"));
    exit_->setObjectName("mnuExit");
    connect(disable_, &QAction::triggered, this,
            [this](bool checked) { emit disableToggled(checked); });
    connect(exit_, &QAction::triggered, this, &TrayIcon::exitRequested);

    tray_ = new QSystemTrayIcon(icon, this);
    tray_->setObjectName("NotifyIcon1");
    connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
        // Context becomes 2, middle click 4, and every other reason, such as a click or double
        // click, 1, so only Context opens the menu.
        const int button = r == QSystemTrayIcon::Context       ? 2
                           : r == QSystemTrayIcon::MiddleClick ? 4
                                                               : 1;
        trayMouseEvent(button, QCursor::pos());
    });
}

TrayIcon::~TrayIcon() {
    delete menu_;
}

bool TrayIcon::isTrayAvailable() const {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayIcon::setTipText(const QString& text) {
    tray_->setToolTip(text);
}

void TrayIcon::showIcon() {
    // Asked for even without a tray: Qt puts the icon in as soon as a tray appears.
    tray_->show();
}

void TrayIcon::showBalloon() {
    // No balloon is shown without a tray or while the icon is hidden.
    if (isTrayAvailable() && tray_->isVisible())
        tray_->showMessage(balloonTitle_, balloonText_, QSystemTrayIcon::Information);
}

void TrayIcon::trayMouseEvent(int button, const QPoint& at) {
    if (button != 2) return;
    emit menuShown(at);
    menu_->popup(at);
}

}  // namespace tervolan::popup
