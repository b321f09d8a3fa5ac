// imgSplitter: an invisible bar between the panes that takes the mouse (north-south arrow)
// and reports press, move (pointer y inside the bar, pixels) and release.
#pragma once

#include <QWidget>

namespace tervolan::mainwindow {

class SplitterBar : public QWidget {
    Q_OBJECT
  public:
    explicit SplitterBar(QWidget* parent = nullptr);

  signals:
    void MouseDown();
    void MouseMove(int y);
    void MouseUp();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace tervolan::mainwindow
