// lstSaran: what the empty result area offers when a lookup finds nothing, the nearest listed
// words best first under "Mungkin maksud Anda:". A click, or Enter on the current word, picks
// it; the window then looks that word up.
#pragma once

#include <QFrame>
#include <QStringList>

class QLabel;
class QListWidget;

namespace tervolan::mainwindow {

class SuggestionPanel : public QFrame {
    Q_OBJECT
  public:
    explicit SuggestionPanel(QWidget* parent = nullptr);

    // Shows the words, the first one current; an empty list hides the panel.
    void SetSuggestions(const QStringList& words);
    QStringList Suggestions() const;
    QListWidget* List() const { return list_; }

  signals:
    void Picked(const QString& word);

  private:
    QLabel* caption_ = nullptr;
    QListWidget* list_ = nullptr;
};

}  // namespace tervolan::mainwindow
