// The mouse events of the two result panes, reported as the window's handlers want them: a
// double-click, and every mouse-up with its button. At most one pane holds a selection: the
// other's is cleared (its text kept) when a pane gets the focus.
#pragma once

#include <QObject>
#include <string>

class QTextEdit;
class QWidget;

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

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QTextEdit* PaneOf(QObject* watched) const;

    QTextEdit* fiil_;
    QTextEdit* isim_;
    QWidget* fiilViewport_;
    QWidget* isimViewport_;
};

}  // namespace tervolan::mainwindow
