// Draws a memorization record as the result panes draw its line: meaning in the Latin face,
// a red "=", the Arabic in the Arabic face and size, right-aligned. The item's plain text
// stays what screen readers and tests read.
#pragma once

#include <QStyledItemDelegate>
#include <cstdint>
#include <functional>

#include "lookup/pane_format.h"

class QTextDocument;

namespace tervolan::study {

// Colour values of the appearance settings (0x00BBGGRR or a system colour) as QColor.
using ColorResolver = std::function<QColor(std::uint32_t)>;

class PaneLineDelegate : public QStyledItemDelegate {
  public:
    explicit PaneLineDelegate(QObject* parent = nullptr);
    void SetLook(lookup::PaneStyles styles, ColorResolver color);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  private:
    void Layout(QTextDocument& doc, const QString& text, const QStyleOptionViewItem& option) const;

    lookup::PaneStyles styles_;
    ColorResolver color_;
};

}  // namespace tervolan::study
