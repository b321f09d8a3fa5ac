/*
 * Reports a control's help context id to a callback whenever that control gains the focus. It does
 * this by filtering the events of each listed control, and it never consumes them.
 */
#include "focus_context.h"

#include <QEvent>
#include <QWidget>

namespace tervolan::help {

FocusContextTracker::FocusContextTracker(const QList<Control>& controls,
                                         std::function<void(int)> changed, QObject* parent)
    : QObject(parent), controls_(controls), changed_(std::move(changed)) {
    for (const Control& c : controls_)
        if (c.first) c.first->installEventFilter(this);
}

bool FocusContextTracker::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && changed_) {
        // A control listed twice reports each of its ids.
        for (const Control& c : controls_)
            if (c.first == watched) changed_(c.second);
    }
    return false;
}

}  // namespace tervolan::help
