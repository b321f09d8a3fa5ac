#include "screen.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

namespace tervolan::shell {

void SetWindowAlpha(QWidget* window, int alpha) {
    if (!window) return;
    alpha = qBound(0, alpha, 255);
    // Qt keeps the opacity as a truncated byte; the half step makes it keep exactly alpha.
    window->setWindowOpacity((alpha + 0.5) / 255.0);
}

int WindowAlpha(const QWidget* window) {
    if (!window) return 255;
    return qBound(0, static_cast<int>(std::lround(window->windowOpacity() * 255.0)), 255);
}

void PauseSeconds(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0f) return;
    const double limit = static_cast<double>(std::numeric_limits<int>::max());
    const qint64 total = static_cast<qint64>(std::min(limit, std::ceil(seconds * 1000.0)));
    QElapsedTimer clock;
    clock.start();
    if (!QCoreApplication::instance()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(total));
        return;
    }
    // An event loop sleeps until the next event or the timer, so the wait costs no CPU while
    // repaints and input are still handled.
    while (true) {
        const qint64 left = total - clock.elapsed();
        if (left <= 0) break;
        QEventLoop loop;
        QTimer::singleShot(static_cast<int>(left), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

void FadeWindowIn(QWidget* window, const PauseFunction& pause) {
    for (int i = 1; i <= kFadeSteps; ++i) {
        QCoreApplication::processEvents();
        SetWindowAlpha(window, kFadeAlphaStep * i);
        if (pause) pause(kFadeStepSeconds);
    }
}

}  // namespace tervolan::shell
