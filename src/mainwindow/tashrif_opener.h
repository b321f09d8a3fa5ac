// Opens the Tashrif window from the main window: for the first verb of the result (Tool menu,
// toolbar, Ctrl+T) or for the Fiil pane line under the pointer (the pane's right-click menu).
// A pane line reads "meaning  =  headword"; the window is made once and reused.
#pragma once

#include <QFont>
#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>

class QMenu;
class QTextEdit;
class QWidget;

namespace tervolan::dictionary {
class Dictionary;
}
namespace tervolan::tashrif {
class TashrifWindow;
}

namespace tervolan::mainwindow {

// The meaning and headword of a verb pane line; both empty for a line without "  =  ".
struct PaneVerb {
    QString meaning, headword;
};
PaneVerb SplitPaneLine(const QString& line);

class TashrifOpener : public QObject {
    Q_OBJECT
  public:
    // paneMenu: the menu that is both the View menu and the panes' right-click menu.
    TashrifOpener(const dictionary::Dictionary& dict, QTextEdit* fiilPane, QMenu* paneMenu,
                  std::function<QFont()> arabicFont, QWidget* owner);

    // The right-click menu is about to open over `pane` at `globalPos`: its Tashrif item will
    // take the line there. Opening the menu from the menu bar forgets it again.
    void RememberPointer(QTextEdit* pane, QPoint globalPos);
    // The remembered line, or the first verb when there is none.
    void OpenFromMenu();
    void OpenFirstVerb();

    // nullptr until the window was first opened.
    tashrif::TashrifWindow* Window() const { return window_; }

  signals:
    // No verb to conjugate: the status bar says so.
    void NothingToOpen(const QString& message);

  private:
    void Open(const QString& line);

    const dictionary::Dictionary& dict_;
    QTextEdit* fiil_;
    std::function<QFont()> arabicFont_;
    QWidget* owner_;
    tashrif::TashrifWindow* window_ = nullptr;
    QString pointerLine_;
    bool fromPointer_ = false;
};

}  // namespace tervolan::mainwindow
