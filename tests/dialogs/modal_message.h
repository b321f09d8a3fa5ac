// Catches the message box a call shows: records its title, text and icon, then closes it,
// so a test can call code that shows a modal box without hanging.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <optional>

namespace tervolan::testing {

struct ShownMessage {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

inline std::optional<ShownMessage> CatchMessageBox(const std::function<void()>& call) {
    std::optional<ShownMessage> shown;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        shown = ShownMessage{box->windowTitle(), box->text(), box->icon()};
        box->done(QMessageBox::Ok);
    });
    poll.start();
    call();
    poll.stop();
    return shown;
}

}  // namespace tervolan::testing
