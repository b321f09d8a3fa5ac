// The search box cmbCari: the Change step that deletes the Dict.txt strings as they are
// typed, the history drop-down list, and the box's events (Enter, a pick).
// CleanSearchText(u"abXYc", 5, {u"XY"}) -> {u"abc", 3}.
#pragma once

#include <QObject>
#include <string>
#include <string_view>
#include <vector>

class QComboBox;

namespace tervolan::mainwindow {

class SearchHistory;

struct CleanedSearchText {
    std::u16string Text;
    int Caret = 0;
};

// Removes every dictLines string, in order, until none is left (removing one string can
// join the pieces of another). The caret keeps its place among the characters that stay.
CleanedSearchText CleanSearchText(std::u16string text, int caret,
                                  const std::vector<std::u16string>& dictLines);

// What a double-click puts into the search box: a selection of at most 10 characters once
// vowel marks are left out, trimmed of spaces, else the box's previous text; then every TAB goes.
std::u16string PickedSearchText(std::u16string_view selected, std::u16string_view previous);

class SearchBox : public QObject {
    Q_OBJECT
  public:
    // Takes over the events of `box`; `dictLines` must outlive this object.
    SearchBox(QComboBox* box, const std::vector<std::u16string>& dictLines,
              QObject* parent = nullptr);

    QString Text() const;
    void SetText(const QString& text);
    void SelectAll();

    // The Change step run on the present text; the box's own changes run it already.
    void ApplyChange();
    // Latin text sits at the left edge, Arabic (and an empty box) at the right.
    void AlignByDirection();

    // Rebuilds the drop-down list from the history, except while the user picks from it.
    // Clearing the list empties the box's text too; callers that want it keep it aside.
    void FillHistoryCombo(const SearchHistory& history);
    // FillHistoryCombo with the box's text kept and selected whole again.
    void FillHistoryComboKeepingText(const SearchHistory& history);

  signals:
    void EnterPressed();
    void Picked();  // a row of the list was chosen, by the mouse or the arrow keys

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QComboBox* box_;
    const std::vector<std::u16string>& dictLines_;
    bool changing_ = false;
};

}  // namespace tervolan::mainwindow
