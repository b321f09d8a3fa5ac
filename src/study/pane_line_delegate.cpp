/*
 * Paints each list item as a rich-text line built by the pane styling passes, and sizes items from
 * that same layout. Layout turns the item's plain text into a QTextDocument of styled runs,
 * right-aligned and wrapped to a width. paint lets the style draw the background, selection and
 * focus with the text blanked, then draws the document over them, and sizeHint measures the same
 * document. SetLook replaces the styles and colour resolver that every later layout uses.
 */
#include "pane_line_delegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace tervolan::study {
namespace {

// Unpacks a 0x00BBGGRR value with the low byte as red, so 0x000000FF gives pure red; the top byte
// is ignored.
QColor PlainColor(std::uint32_t value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

}  // namespace

PaneLineDelegate::PaneLineDelegate(QObject* parent)
    : QStyledItemDelegate(parent), color_(PlainColor) {
    // These styles hold until SetLook is called.
    styles_.Arabic = {0, 20, std::u16string(lookup::kPaneFontName)};
    styles_.Latin = {0, 10, u"Tahoma"};
}

void PaneLineDelegate::SetLook(lookup::PaneStyles styles, ColorResolver color) {
    styles_ = std::move(styles);
    // An empty resolver falls back to PlainColor, so Layout can call color_ without checking it.
    color_ = color ? std::move(color) : ColorResolver(PlainColor);
}

void PaneLineDelegate::Layout(QTextDocument& doc, const QString& text,
                              const QStyleOptionViewItem& option) const {
    const std::u16string line = text.toStdU16String();
    // The passes work on whole pane lines, CR LF included.
    const auto runs = lookup::ComputePaneRuns(line + u"\r\n", styles_);
    QTextCursor c(&doc);
    QTextBlockFormat block;
    block.setAlignment(Qt::AlignRight);
    c.setBlockFormat(block);
    const auto n = static_cast<std::int32_t>(line.size());
    for (const lookup::StyleRun& run : runs) {
        // The runs were computed over the line plus CR LF and can reach past the text, so each run
        // is clipped to n. A run starting at or past n is skipped, which keeps the CR LF out of
        // the document.
        const std::int32_t end = std::min(run.Start + run.Length, n);
        if (end <= run.Start) continue;
        QTextCharFormat f;
        f.setFontFamilies({QString::fromStdU16String(run.Style.Face)});
        if (run.Style.Size > 0) f.setFontPointSize(run.Style.Size);
        // The selection colour overrides run colours so the text stays readable on the highlight;
        // runs with no colour use the palette's text colour.
        const bool selected = option.state & QStyle::State_Selected;
        if (selected) {
            f.setForeground(option.palette.highlightedText());
        } else if (run.Style.Color) {
            f.setForeground(color_(*run.Style.Color));
        } else {
            f.setForeground(option.palette.text());
        }
        c.insertText(QString::fromStdU16String(line.substr(run.Start, end - run.Start)), f);
    }
    // sizeHint gets no item rect: lines wrap at the width of the list's viewport then.
    int width = option.rect.width();
    if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
        view && width <= 0)
        width = view->viewport()->width();
    // The floor of 50 stops the document laying out at zero or negative width when neither the
    // item rect nor a view supplies one.
    doc.setTextWidth(std::max(width, 50));
}

void PaneLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem plain = option;
    initStyleOption(&plain, index);
    const QString text = plain.text;
    // The text is blanked so drawControl draws only the background, selection and focus frame, and
    // the document alone draws the text.
    plain.text.clear();
    // Background, selection and focus frame as the style draws them.
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, widget);
    QTextDocument doc;
    Layout(doc, text, option);
    painter->save();
    // The document is drawn from the item's top-left and clipped to the item's size.
    painter->translate(option.rect.topLeft());
    doc.drawContents(painter, QRectF(0, 0, option.rect.width(), option.rect.height()));
    painter->restore();
}

QSize PaneLineDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    QTextDocument doc;
    Layout(doc, index.data(Qt::DisplayRole).toString(), option);
    // Because Layout wraps at the viewport width here, the height grows with the number of wrapped
    // lines a long record takes.
    return QSize(static_cast<int>(doc.idealWidth()), static_cast<int>(doc.size().height()));
}

}  // namespace tervolan::study
