// SB, the status bar: panel 1 the current time, panel 2 the current date (both kept up to
// date), panel 3 the counts of the last lookup. Font "Tahoma" 8.25 points.
#pragma once

#include <QWidget>

class QLabel;
class QTimer;

namespace tervolan::mainwindow {

class StatusPanels : public QWidget {
    Q_OBJECT
  public:
    explicit StatusPanels(QWidget* parent = nullptr);

    // Panels are numbered from 1, as the status bar numbers them.
    QLabel* Panel(int index) const;
    void SetText(const QString& text);
    QString Text() const;
    // Brings the time and date up to now.
    void Refresh();

  private:
    QLabel* panels_[3] = {};
    QTimer* clock_ = nullptr;
};

}  // namespace tervolan::mainwindow
