/*
 * A frame that starts hidden, holding a caption and a word list. A click on an item, or Enter or
 * Return on the current item, both end in the one Picked signal carrying the word's text.
 * SetSuggestions replaces the rows, makes the first current so Enter works at once, and shows the
 * frame only when words came.
 */
#include "suggestion_panel.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <functional>

namespace tervolan::mainwindow {

namespace {

// Enter and Return pick the current word on every platform; a list's own "activated" follows
// the platform's double-click or single-click habit, which would make the panel behave
// differently by desktop.
class WordList : public QListWidget {
  public:
    using QListWidget::QListWidget;
    // Set by the panel right after construction; keyPressEvent calls it without a check, so it
    // must be set before the list gets key events.
    std::function<void(const QString&)> onPick;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
            onPick(currentItem()->text());
            // Returning without the base handler keeps the Enter from also reaching the list's
            // default key handling.
            return;
        }
        QListWidget::keyPressEvent(event);
    }
};

}  // namespace

SuggestionPanel::SuggestionPanel(QWidget* parent) : QFrame(parent) {
    setObjectName("lstSaranPanel");
    setAccessibleName("Saran kata");
    setAccessibleDescription("lstSaranPanel");
    setFrameStyle(QFrame::StyledPanel);
    setAutoFillBackground(true);
    caption_ = new QLabel(QStringLiteral("Mungkin maksud Anda:"), this);
    caption_->setAccessibleName(caption_->text());
    auto* list = new WordList(this);
    list->onPick = [this](const QString& word) { emit Picked(word); };
    list_ = list;
    list_->setObjectName("lstSaran");
    list_->setAccessibleName("Saran kata");
    list_->setAccessibleDescription("lstSaran");
    list_->setFrameStyle(QFrame::NoFrame);
    caption_->setBuddy(list_);
    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit Picked(item->text()); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(caption_);
    layout->addWidget(list_, 1);
    hide();
}

void SuggestionPanel::SetSuggestions(const QStringList& words) {
    list_->clear();
    list_->addItems(words);
    for (int i = 0; i < list_->count(); ++i)
        list_->item(i)->setData(Qt::AccessibleTextRole, words[i]);
    if (!words.isEmpty()) list_->setCurrentRow(0);
    // An empty list hides the whole frame, caption included.
    setVisible(!words.isEmpty());
}

QStringList SuggestionPanel::Suggestions() const {
    QStringList words;
    for (int i = 0; i < list_->count(); ++i) words << list_->item(i)->text();
    return words;
}

}  // namespace tervolan::mainwindow
