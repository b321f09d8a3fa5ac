/*
 * Shows completions in a frameless tool-tip window below the search box. SetWords fills the window
 * and places it, and an event filter on the box and its line edit handles Up, Down, Esc and Enter
 * while the window is visible. A click on a row, or Enter on a selected row, hides the list and
 * then emits Picked.
 */
#include "completion_list.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace tervolan::mainwindow {

CompletionList::CompletionList(QComboBox* box, QWidget* owner)
    : QListWidget(owner), box_(box), edit_(box->lineEdit()) {
    // A tool-tip window: shown without activation, so typing goes on in the box.
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setObjectName("lstLengkap");
    setAccessibleName(QStringLiteral("Pelengkap kata"));
    setAccessibleDescription("lstLengkap");
    setUniformItemSizes(true);
    // The list is hidden before Picked is emitted, so it is already closed when the slot looks up
    // the word.
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const QString word = item->text();
        hide();
        emit Picked(word);
    });
    // Both are watched because a key press may go to the combo box or to its line edit.
    box_->installEventFilter(this);
    edit_->installEventFilter(this);
}

void CompletionList::SetWords(const QStringList& words) {
    clear();
    if (words.isEmpty()) {
        hide();
        return;
    }
    addItems(words);
    // Row -1 leaves nothing selected, so Enter looks up the typed text until Up or Down moves to a
    // row.
    setCurrentRow(-1);
    setFont(edit_->font());
    const int rowHeight = sizeHintForRow(0) > 0 ? sizeHintForRow(0) : fontMetrics().height();
    // The window is at most 15 rows tall, and a longer list scrolls. Example: rows of 20 px, 4
    // words and a 1 px frame give 4 × 20 + 2 = 82 px.
    const int shown = static_cast<int>(std::min<qsizetype>(words.size(), 15));
    // The list is its own top-level window, so it is placed in global coordinates.
    const QPoint below = box_->mapToGlobal(QPoint(0, box_->height()));
    setGeometry(below.x(), below.y(), box_->width(), rowHeight * shown + 2 * frameWidth());
    show();
    raise();
}

QStringList CompletionList::Words() const {
    QStringList words;
    for (int i = 0; i < count(); ++i) words << item(i)->text();
    return words;
}

bool CompletionList::eventFilter(QObject* watched, QEvent* event) {
    if ((watched != edit_ && watched != box_) || event->type() != QEvent::KeyPress || !isVisible())
        return QListWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    switch (key) {
        case Qt::Key_Down:
            // Down from no row or from the last row goes to the first row. Up from no row or from
            // the first row goes to the last.
            setCurrentRow(currentRow() + 1 < count() ? currentRow() + 1 : 0);
            return true;
        case Qt::Key_Up:
            setCurrentRow(currentRow() > 0 ? currentRow() - 1 : count() - 1);
            return true;
        case Qt::Key_Escape:
            hide();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (currentItem() && currentItem()->isSelected()) {
                const QString word = currentItem()->text();
                hide();
                emit Picked(word);
                return true;
            }
            hide();  // the box looks up what was typed
            return false;
        default:
            return false;
    }
}

}  // namespace tervolan::mainwindow
