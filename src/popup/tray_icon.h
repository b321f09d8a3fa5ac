// The notification-area icon and its pop-up menu mnuPopUP ("D&isable", separator, "E&xit").
// A right click opens the menu at the pointer; other clicks do nothing. Where the desktop has
// no tray yet, the icon appears when one starts; until then the program runs without one.
#pragma once

#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QString>

class QAction;
class QMenu;
class QSystemTrayIcon;

namespace tervolan::popup {

class TrayIcon : public QObject {
    Q_OBJECT
  public:
    explicit TrayIcon(const QIcon& icon, QObject* parent = nullptr);
    ~TrayIcon() override;

    void setTipText(const QString& text);
    void showIcon();
    void setBalloonTitle(const QString& title) { balloonTitle_ = title; }
    void setBalloonText(const QString& text) { balloonText_ = text; }
    void showBalloon();

    bool isTrayAvailable() const;
    QMenu* mnuPopUP() const { return menu_; }
    QAction* mnuDisable() const { return disable_; }
    QAction* mnuExit() const { return exit_; }

    // What a mouse button on the icon does: 2 (right) opens the menu at `at`.
    void trayMouseEvent(int button, const QPoint& at);

  signals:
    // The watcher is to be off (true) or on (false).
    void disableToggled(bool disabled);
    void exitRequested();
    void menuShown(const QPoint& at);

  private:
    QSystemTrayIcon* tray_ = nullptr;
    QMenu* menu_ = nullptr;
    QAction* disable_ = nullptr;
    QAction* exit_ = nullptr;
    QString balloonTitle_;
    QString balloonText_;
};

}  // namespace tervolan::popup
