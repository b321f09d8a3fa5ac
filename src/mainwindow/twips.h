// Twips (1/1440 inch) to pixels and back at a screen's logical DPI: 15 twips to a pixel at 96.
#pragma once

#include <QRect>
#include <cmath>

#include "pane_layout.h"

class QWidget;

namespace tervolan::mainwindow {

class TwipsScale {
  public:
    explicit TwipsScale(double dpiX = 96, double dpiY = 96) : dpiX_(dpiX), dpiY_(dpiY) {}

    int XToPx(float twips) const { return static_cast<int>(std::lround(twips * dpiX_ / 1440.0)); }
    int YToPx(float twips) const { return static_cast<int>(std::lround(twips * dpiY_ / 1440.0)); }
    float PxToX(int px) const { return static_cast<float>(px * 1440.0 / dpiX_); }
    float PxToY(int px) const { return static_cast<float>(px * 1440.0 / dpiY_); }
    QRect ToPx(const TwipsRect& r) const {
        return QRect(XToPx(r.Left), YToPx(r.Top), XToPx(r.Width), YToPx(r.Height));
    }

  private:
    double dpiX_;
    double dpiY_;
};

// The scale of the screen the widget is on (the primary screen before it is shown).
TwipsScale ScaleOf(const QWidget* widget);

}  // namespace tervolan::mainwindow
