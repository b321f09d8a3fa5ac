// Help for one window: the Help menu commands with their error messages, F1 on the focused
// control and What's This mode over the window's controls. The window hands over itself and
// a way to read its FocusHelpContext; it calls these slots from its menu and toolbar.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace tervolan::help {

class HelpSystem;
struct HelpError;

class ContextHelp : public QObject {
    Q_OBJECT
  public:
    using MessageBoxFn =
        std::function<void(QWidget* owner, const QString& title, const QString& text)>;

    // Watches the keys of `window` (F1) from now on; `help` must outlive this object.
    ContextHelp(HelpSystem& help, QWidget* window, std::function<int()> focusHelpContext,
                QObject* parent = nullptr);
    ~ContextHelp() override;

    // Replaces the modal message box (tests).
    void SetMessageBox(MessageBoxFn fn) { messageBox_ = std::move(fn); }

    // The window's own help context id; 0 until Help Contents or Index ran.
    int WindowHelpContextId() const;

  public slots:
    void HelpContents();  // "&Help Contents...", the toolbar's "Help"
    void Index();         // "&Index..."
    void Search();        // "&Search..."
    void Donasi();        // "&Donasi"
    void History();       // "&History"
    void WhatsThis();     // "What's This?", the toolbar's "Help What's This"
    void HideWhatsThisIds();
    // What F1 without Shift, Ctrl or Alt does: the ids go to 0, the topic of
    // FocusHelpContext opens; failures are silent.
    void F1();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Report(const HelpError& error);

    HelpSystem& help_;
    QWidget* window_;
    std::function<int()> focusHelpContext_;
    MessageBoxFn messageBox_;
};

}  // namespace tervolan::help
