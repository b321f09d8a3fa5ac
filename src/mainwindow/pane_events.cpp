#include "pane_events.h"

#include <QMouseEvent>
#include <QTextCursor>
#include <QTextEdit>

namespace tervolan::mainwindow {

std::u16string SelectedPaneText(const QTextEdit& pane) {
    // The document separates lines by U+2029; the panes' text ends its lines in CR LF.
    std::u16string text = pane.textCursor().selectedText().toStdU16String();
    std::u16string out;
    out.reserve(text.size() + 16);
    for (char16_t c : text) {
        if (c == u'\u2029' || c == u'\u2028') {
            out += u"\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

void ClearPaneSelection(QTextEdit& pane) {
    QTextCursor c = pane.textCursor();
    if (!c.hasSelection()) return;
    c.clearSelection();
    pane.setTextCursor(c);
}

PaneEvents::PaneEvents(QTextEdit* fiil, QTextEdit* isim, QObject* parent)
    : QObject(parent),
      fiil_(fiil),
      isim_(isim),
      fiilViewport_(fiil->viewport()),
      isimViewport_(isim->viewport()) {
    for (QTextEdit* pane : {fiil_, isim_}) {
        // The right button opens the window's View menu on release instead.
        pane->setContextMenuPolicy(Qt::PreventContextMenu);
        pane->installEventFilter(this);
        pane->viewport()->installEventFilter(this);
    }
}

QTextEdit* PaneEvents::PaneOf(QObject* watched) const {
    // Pointers only: while a pane is being destroyed, it still sends events (a child
    // removed) but is no longer a QTextEdit, so none of its members may be called.
    if (watched == fiil_ || watched == fiilViewport_) return fiil_;
    if (watched == isim_ || watched == isimViewport_) return isim_;
    return nullptr;
}

bool PaneEvents::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::FocusIn && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseButtonRelease)
        return QObject::eventFilter(watched, event);
    QTextEdit* pane = PaneOf(watched);
    if (!pane) return QObject::eventFilter(watched, event);
    const bool onViewport = watched == fiilViewport_ || watched == isimViewport_;
    switch (type) {
        case QEvent::FocusIn:
            if (watched == pane) ClearPaneSelection(pane == fiil_ ? *isim_ : *fiil_);
            break;
        case QEvent::MouseButtonDblClick:
            if (onViewport) emit DblClick(pane);
            break;
        case QEvent::MouseButtonRelease:
            if (onViewport) {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                const int button = mouse->button() == Qt::LeftButton    ? kLeftButton
                                   : mouse->button() == Qt::RightButton ? kRightButton
                                                                        : 0;
                emit MouseUp(button, pane);
            }
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tervolan::mainwindow
