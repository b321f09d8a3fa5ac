// A result pane (txtterjemah_Fiil, txtTerjemah_Isim): a read-only rich-text view that takes
// the formatter's style runs in one pass, right-aligned, on a background of its own.
#pragma once

#include <QColor>
#include <QFont>
#include <QTextEdit>
#include <string>
#include <vector>

#include "lookup/pane_format.h"

namespace tervolan::mainwindow {

// The largest point size the panes render; larger stored sizes are drawn at this size.
inline constexpr int kMaxPaneFontSize = 400;

class ResultPane : public QTextEdit {
    Q_OBJECT
  public:
    ResultPane(const QString& name, const QString& accessibleName, QWidget* parent = nullptr);

    void SetBackgroundColor(const QColor& color);
    QColor BackgroundColor() const;
    // Right-aligns every paragraph, present and future.
    void SetRightAligned();
    // The pane's base look: "Traditional Arabic", bold, at `pointSize`.
    void SetBaseFontSize(int pointSize);

    // Replaces the content with `text` (lines ending in CR LF) styled by `runs`.
    void LoadStyledText(std::u16string_view text, const std::vector<lookup::StyleRun>& runs);

  private:
    QFont BaseFont(int pointSize) const;
};

// Clamps a stored point size to what the panes can draw.
int PanePointSize(int size);

}  // namespace tervolan::mainwindow
