// lstLengkap: the words offered below the search box as the user types (two letters or
// more). Up and Down move through them, a click or Enter on a highlighted word picks it, Esc
// closes the list; Enter with nothing highlighted is left to the box, so exactly what was
// typed is looked up. The list never takes the focus from the box.
#pragma once

#include <QListWidget>

class QComboBox;
class QLineEdit;

namespace tervolan::mainwindow {

class CompletionList : public QListWidget {
    Q_OBJECT
  public:
    // Watches the keys of the editable `box` (which has them while it has the focus) and of
    // its line edit; the list opens below the box, over `owner`'s window.
    CompletionList(QComboBox* box, QWidget* owner);

    // Shows the words below the box with none highlighted; an empty list closes it.
    void SetWords(const QStringList& words);
    QStringList Words() const;

  signals:
    void Picked(const QString& word);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QComboBox* box_;
    QLineEdit* edit_;
};

}  // namespace tervolan::mainwindow
