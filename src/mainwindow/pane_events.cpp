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
    : QObject(parent), fiil_(fiil), isim_(isim) {
    for (QTextEdit* pane : {fiil_, isim_}) {
        // The right button opens the window's View menu on release instead.
        pane->setContextMenuPolicy(Qt::PreventContextMenu);
        pane->installEventFilter(this);
        pane->viewport()->installEventFilter(this);
    }
}

QTextEdit* PaneEvents::PaneOf(QObject* watched) const {
    for (QTextEdit* pane : {fiil_, isim_}) {
        if (watched == pane || watched == pane->viewport()) return pane;
    }
    return nullptr;
}

bool PaneEvents::eventFilter(QObject* watched, QEvent* event) {
    QTextEdit* pane = PaneOf(watched);
    if (!pane) return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::FocusIn:
            if (watched == pane) ClearPaneSelection(pane == fiil_ ? *isim_ : *fiil_);
            break;
        case QEvent::MouseButtonDblClick:
            if (watched == pane->viewport()) emit DblClick(pane);
            break;
        case QEvent::MouseButtonRelease:
            if (watched == pane->viewport()) {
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
