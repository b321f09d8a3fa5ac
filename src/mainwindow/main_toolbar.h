// Toolbar1: icon buttons identified by key, each with its tooltip. ButtonClick names the key;
// Click follows any click on the toolbar, on a button or beside one.
// Keys: Sebelum Sesudah Fiil Isim FiilDanIsim | Properties Help "Help What's This" Keyboard
// Tashrif.
#pragma once

#include <QToolBar>

namespace tervolan::mainwindow {

class MainToolbar : public QToolBar {
    Q_OBJECT
  public:
    explicit MainToolbar(QWidget* parent = nullptr);

    // The button of a key; nullptr for an unknown key.
    QAction* Button(const QString& key) const;

  signals:
    void ButtonClick(const QString& key);
    void Click();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace tervolan::mainwindow
