#include "context_help.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QWhatsThis>
#include <QWidget>

#include "help_ids.h"
#include "help_system.h"
#include "whats_this_ids.h"

namespace tervolan::help {
namespace {

constexpr char kApplicationTitle[] = "Nuravel";

void ShowMessageBox(QWidget* owner, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, owner);
    box.exec();
}

}  // namespace

ContextHelp::ContextHelp(HelpSystem& help, QWidget* window, std::function<int()> focusHelpContext,
                         QObject* parent)
    : QObject(parent),
      help_(help),
      window_(window),
      focusHelpContext_(std::move(focusHelpContext)),
      messageBox_(ShowMessageBox) {
    // The window sees every key before its focused control does; the application filter is
    // the one place that sees keys sent to any control of the window.
    qApp->installEventFilter(this);
}

ContextHelp::~ContextHelp() {
    if (qApp) qApp->removeEventFilter(this);
}

int ContextHelp::WindowHelpContextId() const {
    return window_ ? window_->property(kHelpContextIdProperty).toInt() : 0;
}

void ContextHelp::Report(const HelpError& error) {
    messageBox_(window_, QString::fromLatin1(kApplicationTitle), HelpErrorText(error));
}

void ContextHelp::HelpContents() {
    const auto error = help_.showContents();
    if (window_) window_->setProperty(kHelpContextIdProperty, kContextContents);
    if (error) Report(*error);
}

void ContextHelp::Index() {
    const auto error = help_.showIndex();
    if (window_) window_->setProperty(kHelpContextIdProperty, kContextIndex);
    if (error) Report(*error);
}

// Search, Donasi and History tell the user what failed too, rather than doing nothing.
void ContextHelp::Search() {
    if (const auto error = help_.showSearch()) Report(*error);
}

void ContextHelp::Donasi() {
    if (const auto error = help_.showTopic(kContextDonasi)) Report(*error);
}

void ContextHelp::History() {
    if (const auto error = help_.showTopic(kContextHistory)) Report(*error);
}

void ContextHelp::HideWhatsThisIds() {
    help::HideWhatsThisIds(ControlsWithWhatsThisIds(window_));
}

void ContextHelp::WhatsThis() {
    RestoreWhatsThisIds(ControlsWithWhatsThisIds(window_),
                        [this](int id) { return help_.whatsThisText(id); });
    if (!QWhatsThis::inWhatsThisMode()) QWhatsThis::enterWhatsThisMode();
}

void ContextHelp::F1() {
    ClearWhatsThisIds(ControlsWithWhatsThisIds(window_));
    help_.showTopic(focusHelpContext_ ? focusHelpContext_() : kContextNone);
}

bool ContextHelp::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !window_) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1) return false;
    if (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    // Once per key: an ignored key travels on to the parents of the control it was sent to.
    QWidget* focus = QApplication::focusWidget();
    QWidget* target = focus && (focus == window_ || window_->isAncestorOf(focus)) ? focus : window_;
    if (watched != target) return false;
    F1();
    return false;  // the focused control still gets the key
}

}  // namespace tervolan::help
