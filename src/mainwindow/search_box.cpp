#include "search_box.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

#include "dictionary/normalize.h"
#include "history_list.h"

namespace tervolan::mainwindow {
namespace {

// Each pass only removes characters, so the loop ends after at most text.size() passes.
std::u16string RemoveUntilClean(std::u16string text, const std::vector<std::u16string>& lines) {
    for (;;) {
        std::u16string next = dictionary::RemoveDictLines(text, lines);
        if (next == text) return text;
        text = std::move(next);
    }
}

}  // namespace

CleanedSearchText CleanSearchText(std::u16string text, int caret,
                                  const std::vector<std::u16string>& dictLines) {
    const int size = static_cast<int>(text.size());
    caret = std::clamp(caret, 0, size);
    CleanedSearchText out;
    out.Text = RemoveUntilClean(text, dictLines);
    if (out.Text.size() == text.size()) {
        out.Caret = caret;
        return out;
    }
    // The caret follows what stays of the text before it: typing the last letter of a
    // removed string leaves the caret where the string began.
    const auto before = RemoveUntilClean(text.substr(0, caret), dictLines).size();
    out.Caret = static_cast<int>(std::min(before, out.Text.size()));
    return out;
}

std::u16string PickedSearchText(std::u16string_view selected, std::u16string_view previous) {
    // Vowel marks do not count: a fully vowelled إِيَّاكُمَا is a six-letter word.
    const bool shortWord = dictionary::StripHarakat(selected).size() <= 10;
    std::u16string text(shortWord ? dictionary::TrimSpaces(selected) : previous);
    std::erase(text, u'\t');
    return text;
}

SearchBox::SearchBox(QComboBox* box, const std::vector<std::u16string>& dictLines, QObject* parent)
    : QObject(parent), box_(box), dictLines_(dictLines) {
    // The box offers its history only through the drop-down list; inline completion would
    // change what the user typed before Enter.
    box_->setCompleter(nullptr);
    box_->setInsertPolicy(QComboBox::NoInsert);
    box_->installEventFilter(this);
    // Qt treats leaving the box with a text that matches a row as a pick of that row; only a
    // choice from the list, by mouse or arrow keys, is a pick here.
    if (QLineEdit* edit = box_->lineEdit())
        QObject::disconnect(edit, &QLineEdit::editingFinished, box_, nullptr);
    connect(box_, &QComboBox::editTextChanged, this, &SearchBox::ApplyChange);
    connect(box_, &QComboBox::editTextChanged, this, &SearchBox::AlignByDirection);
    AlignByDirection();
    connect(box_, &QComboBox::activated, this, &SearchBox::Picked);
}

QString SearchBox::Text() const {
    return box_->currentText();
}

void SearchBox::SetText(const QString& text) {
    box_->setEditText(text);
}

void SearchBox::SelectAll() {
    if (QLineEdit* edit = box_->lineEdit()) edit->selectAll();
}

void SearchBox::ApplyChange() {
    // Setting the cleaned text raises the change signal again; the guard stops it there.
    if (changing_) return;
    QLineEdit* edit = box_->lineEdit();
    if (!edit) return;
    const std::u16string text = edit->text().toStdU16String();
    CleanedSearchText cleaned = CleanSearchText(text, edit->cursorPosition(), dictLines_);
    if (cleaned.Text == text) return;
    changing_ = true;
    edit->setText(QString::fromStdU16String(cleaned.Text));
    edit->setCursorPosition(cleaned.Caret);
    changing_ = false;
}

void SearchBox::AlignByDirection() {
    QLineEdit* edit = box_->lineEdit();
    if (!edit) return;
    // The box is right-to-left for Arabic; an Indonesian word starts at the left like any
    // Latin text. An empty box waits on the right for Arabic.
    const QString text = edit->text();
    const bool latin = !text.isEmpty() && !text.isRightToLeft();
    edit->setAlignment((latin ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignAbsolute |
                       Qt::AlignVCenter);
}

void SearchBox::FillHistoryCombo(const SearchHistory& history) {
    if (history.PickingFromList) return;
    // Only the rows from the first change on are replaced: a search usually adds one row to
    // a list that may hold thousands, and rebuilding them all at every search costs time
    // and memory that grows with the list.
    const auto& list = history.HistoryList;
    const int wanted = static_cast<int>(list.size());
    int same = 0;
    while (same < box_->count() && same < wanted &&
           box_->itemText(same) ==
               QStringView(list[same].data(), static_cast<qsizetype>(list[same].size())))
        ++same;
    for (int row = box_->count() - 1; row >= same; --row) box_->removeItem(row);
    QStringList rows;
    rows.reserve(wanted - same);
    for (int row = same; row < wanted; ++row) rows.push_back(QString::fromStdU16String(list[row]));
    box_->addItems(rows);
    // Up and Down in the box step from the current entry, not from the first row.
    if (history.HistoryPos >= 0 && history.HistoryPos < box_->count()) {
        box_->setCurrentIndex(history.HistoryPos);
        box_->setEditText(box_->itemText(history.HistoryPos));
    }
}

void SearchBox::FillHistoryComboKeepingText(const SearchHistory& history) {
    const QString kept = Text();
    FillHistoryCombo(history);
    SetText(kept);
    SelectAll();
}

bool SearchBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched != box_) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        // Enter reaches the box once from the keyboard, and once more when the line edit
        // passes it on; taking it here makes one Enter one lookup.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit EnterPressed();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tervolan::mainwindow
