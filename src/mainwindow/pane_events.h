// The mouse and focus events of the two result panes, reported as the window's handlers want
// them: a double-click, the mouse-up after it (or a right-button release), a pane taking the
// focus. At most one pane holds a selection: the other's is cleared when a pane gets focus.
#pragma once

#include <QObject>
#include <string>

class QTextEdit;

namespace tervolan::mainwindow {

// A pane's selected text as the pane shows it, each line break as CR LF.
std::u16string SelectedPaneText(const QTextEdit& pane);

// Clears the selection and keeps the text.
void ClearPaneSelection(QTextEdit& pane);

class PaneEvents : public QObject {
    Q_OBJECT
  public:
    // Mouse buttons as the handlers number them.
    static constexpr int kLeftButton = 1;
    static constexpr int kRightButton = 2;

    PaneEvents(QTextEdit* fiil, QTextEdit* isim, QObject* parent = nullptr);

  signals:
    void DblClick(QTextEdit* pane);
    void MouseUp(int button, QTextEdit* pane);
    void GotFocus(QTextEdit* pane);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QTextEdit* PaneOf(QObject* watched) const;

    QTextEdit* fiil_;
    QTextEdit* isim_;
};

}  // namespace tervolan::mainwindow
