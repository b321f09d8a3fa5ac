/*
 * A read-only QTextEdit showing lookup results. LoadStyledText rebuilds the document in one edit
 * block, inserting each style run's text with its character format and turning every CR LF, lone
 * CR or lone LF into a new right-aligned block. SetRightAligned, SetBaseFontSize and
 * SetBackgroundColor set the rest of the look. Point sizes pass through PanePointSize, clamped to
 * 1..400.
 */
#include "result_pane.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "options/system_colors.h"

namespace tervolan::mainwindow {
namespace {

// Reinterprets char16_t as QChar, both UTF-16 code units; QString copies the data.
QString Q(std::u16string_view s) {
    return QString(reinterpret_cast<const QChar*>(s.data()), static_cast<qsizetype>(s.size()));
}

QTextBlockFormat RightAligned() {
    QTextBlockFormat f;
    // The meaning is written first, the Arabic word last, on a left-to-right line.
    f.setLayoutDirection(Qt::LeftToRight);
    // AlignAbsolute makes right mean the right edge whatever the layout direction.
    f.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    return f;
}

QTextCharFormat ToFormat(const lookup::CharStyle& style) {
    QTextCharFormat f;
    f.setFontFamilies(QStringList{Q(style.Face)});
    f.setFontPointSize(PanePointSize(style.Size));
    // Every run is bold, whatever its style.
    f.setFontWeight(QFont::Bold);
    f.setFontUnderline(style.Mark);
    // A style with no color keeps the pane's foreground.
    if (style.Color) f.setForeground(options::ResolveColor(*style.Color));
    return f;
}

}  // namespace

int PanePointSize(int size) {
    // 0 becomes 1; 500 becomes 400.
    return std::clamp(size, 1, kMaxPaneFontSize);
}

ResultPane::ResultPane(const QString& name, const QString& accessibleName, QWidget* parent)
    : QTextEdit(parent) {
    setObjectName(name);
    setAccessibleName(accessibleName);
    setAccessibleDescription(name);
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setUndoRedoEnabled(false);
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setFont(BaseFont(20));
}

QFont ResultPane::BaseFont(int pointSize) const {
    QFont f(QString(Q(lookup::kPaneFontName)));
    f.setBold(true);
    f.setPointSize(PanePointSize(pointSize));
    return f;
}

void ResultPane::SetBackgroundColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::Base, color);
    // Both background roles are set, so the text area and the frame around it match.
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

QColor ResultPane::BackgroundColor() const {
    return palette().color(QPalette::Base);
}

void ResultPane::SetRightAligned() {
    QTextCursor c(document());
    c.select(QTextCursor::Document);
    c.mergeBlockFormat(RightAligned());
    setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
}

void ResultPane::SetBaseFontSize(int pointSize) {
    setFont(BaseFont(pointSize));
    // The document's default font is set too; text inserted without its own family or size takes
    // it.
    document()->setDefaultFont(BaseFont(pointSize));
}

void ResultPane::LoadStyledText(std::u16string_view text,
                                const std::vector<lookup::StyleRun>& runs) {
    QTextDocument* doc = document();
    // The old content goes first; the fresh first block then gets the right-aligned format.
    doc->clear();
    const QTextBlockFormat block = RightAligned();
    QTextCursor c(doc);
    c.beginEditBlock();
    c.setBlockFormat(block);
    const auto n = static_cast<std::int32_t>(text.size());
    for (const lookup::StyleRun& run : runs) {
        const QTextCharFormat f = ToFormat(run.Style);
        // A run past the text's end is cut at the end; one starting at or past it inserts nothing.
        const std::int32_t end = std::min(run.Start + run.Length, n);
        std::int32_t pieceStart = run.Start;
        for (std::int32_t i = run.Start; i < end; ++i) {
            char16_t ch = text[i];
            // For "a\r\nb" in one run: "a" is inserted at the CR, the CR only skips ahead, the LF
            // inserts one block, then "b" follows after the loop.
            if (ch != u'\r' && ch != u'\n') continue;
            if (i > pieceStart) c.insertText(Q(text.substr(pieceStart, i - pieceStart)), f);
            pieceStart = i + 1;
            // CR LF is one line break; a lone CR or LF is one too.
            if (ch == u'\r' && i + 1 < n && text[i + 1] == u'\n') continue;
            c.insertBlock(block, f);
        }
        if (end > pieceStart) c.insertText(Q(text.substr(pieceStart, end - pieceStart)), f);
    }
    c.endEditBlock();
}

}  // namespace tervolan::mainwindow
