/*
 * Checks the window alpha helpers, the fade-in, the event-processing pause and the splash window
 * built on them. SetWindowAlpha clamps into 0..255, and WindowAlpha reads the value back exactly.
 * FadeWindowIn takes the alpha up in 15 steps of 17 and calls the supplied pause after each step,
 * with queued events handled before the next change. PauseSeconds waits by processing events
 * rather than by spinning. The splash starts at alpha 1, fades in, and closes only when the
 * program calls close().
 */
#include <gtest/gtest.h>

#include <QtTest/qtestspontaneevent.h>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <ctime>
#include <limits>

#include "shell/screen.h"
#include "shell/splash.h"

using namespace tervolan::shell;

namespace {

// Each of the 256 values must round-trip exactly; out-of-range input is clamped, so -40 reads back
// as 0 and 1000 as 255.
TEST(SetWindowAlpha, EveryAlphaIsKeptExactlyAndOutOfRangeIsClamped) {
    QWidget w;
    for (int alpha = 0; alpha <= 255; ++alpha) {
        SetWindowAlpha(&w, alpha);
        ASSERT_EQ(WindowAlpha(&w), alpha);
    }
    SetWindowAlpha(&w, -40);
    EXPECT_EQ(WindowAlpha(&w), 0);
    SetWindowAlpha(&w, 1000);
    EXPECT_EQ(WindowAlpha(&w), 255);
}

// A null window is ignored, and reading its alpha reports 255, fully opaque.
TEST(SetWindowAlpha, NullWindowIsLeftAlone) {
    SetWindowAlpha(nullptr, 0);
    SetWindowAlpha(nullptr, 128);
    EXPECT_EQ(WindowAlpha(nullptr), 255);
}

// Starting from alpha 1, the pause callback sees 17, 34, and so on up to 15 × 17 = 255, and each
// pause asks for 0.1 s.
TEST(FadeWindowIn, FifteenStepsOfSeventeenWithEventsBetween) {
    QWidget w;
    SetWindowAlpha(&w, 1);
    std::vector<int> alphas;
    std::vector<float> pauses;
    int eventsHandled = 0;
    std::vector<int> eventsAtPause;
    // Queued before the fade starts, so the first step must handle it before raising alpha: step i
    // then sees i events handled.
    QTimer::singleShot(0, [&] { ++eventsHandled; });
    FadeWindowIn(&w, [&](float seconds) {
        alphas.push_back(WindowAlpha(&w));
        pauses.push_back(seconds);
        eventsAtPause.push_back(eventsHandled);
        // Arrives during this pause; the next step must handle it before changing alpha.
        QTimer::singleShot(0, [&] { ++eventsHandled; });
    });
    std::vector<int> expected;
    for (int i = 1; i <= 15; ++i) expected.push_back(17 * i);
    EXPECT_EQ(alphas, expected);
    EXPECT_EQ(pauses, std::vector<float>(15, 0.1f));
    for (int i = 0; i < 15; ++i) EXPECT_EQ(eventsAtPause[i], i + 1) << "step " << i + 1;
    EXPECT_EQ(WindowAlpha(&w), 255);
}

TEST(FadeWindowIn, NullWindowStillPausesEachStepWithoutHarm) {
    int pauses = 0;
    // Even with no window, all 15 steps still call the pause.
    FadeWindowIn(nullptr, [&](float) { ++pauses; });
    EXPECT_EQ(pauses, 15);
}

TEST(PauseSeconds, LastsTheTimeHandlesEventsAndDoesNotSpin) {
    bool fired = false;
    // The 20 ms timer falls inside the 0.3 s pause and must fire during it, so the pause handles
    // events while it waits.
    QTimer::singleShot(20, [&] { fired = true; });
    QElapsedTimer wall;
    wall.start();
    const std::clock_t cpuStart = std::clock();
    PauseSeconds(0.3f);
    const double cpuSeconds = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    EXPECT_GE(wall.elapsed(), 300);
    EXPECT_TRUE(fired);
    // A busy wait would burn about the whole 0.3 s of processor time.
    EXPECT_LT(cpuSeconds, 0.1);
}

TEST(PauseSeconds, NothingToWaitForReturnsAtOnce) {
    // Each of these would hang or wait for ages if taken at face value.
    for (float s :
         {0.0f, -1.0f, -std::numeric_limits<float>::infinity(),
          std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        QElapsedTimer wall;
        wall.start();
        PauseSeconds(s);
        EXPECT_LT(wall.elapsed(), 1000) << s;
    }
}

QColor Background(QWidget* w) {
    return w->palette().color(QPalette::Window);
}
QColor Foreground(QWidget* w) {
    return w->palette().color(QPalette::WindowText);
}

// The splash is 398 × 93 and frameless, with the SplashScreen window type, no close button and an
// empty title. The panel fills the whole window.
TEST(Splash, FramelessTitleWindowOfTheDesignedSize) {
    frmSplash splash;
    EXPECT_EQ(splash.size(), QSize(398, 93));
    const Qt::WindowFlags flags = splash.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::SplashScreen);  // no task-bar button
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(splash.windowTitle().isEmpty());

    auto* title = splash.findChild<QLabel*>("Label1");
    auto* credit = splash.findChild<QLabel*>("Label2");
    auto* panel = splash.findChild<QFrame*>("Picture1");
    ASSERT_TRUE(title && credit && panel);
    EXPECT_EQ(title->text(), QStringLiteral("TERVOLAN    v2.0"));
    EXPECT_EQ(Foreground(title), QColor(0, 0, 0xFF));
    EXPECT_TRUE(title->font().bold());
    EXPECT_FALSE(credit->text().isEmpty());
    EXPECT_EQ(Foreground(credit), QColor(0, 0, 0xC0));
    EXPECT_EQ(Background(panel), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_EQ(panel->geometry(), splash.rect());
    // Everything written stays inside the window.
    for (QLabel* l : {title, credit})
        EXPECT_TRUE(splash.rect().contains(l->geometry())) << l->text().toStdString();
}

// Records the window's alpha at the moment it is first shown.
class ShowWatcher : public QObject {
  public:
    int alphaAtShow = -1;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && alphaAtShow < 0)
            alphaAtShow = WindowAlpha(static_cast<QWidget*>(o));
        return false;
    }
};

TEST(Splash, ShowsNearlyTransparentThenFadesToOpaque) {
    frmSplash splash;
    ShowWatcher watcher;
    splash.installEventFilter(&watcher);
    int steps = 0;
    splash.ShowAndFadeIn([&](float) { ++steps; });
    // The window must already be nearly transparent when it first shows, then reach 255 after 15
    // fade steps.
    EXPECT_EQ(watcher.alphaAtShow, 1);
    EXPECT_EQ(steps, 15);
    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(WindowAlpha(&splash), 255);
}

TEST(Splash, OnlyTheProgramCanCloseIt) {
    frmSplash splash;
    splash.ShowAndFadeIn([](float) {});
    QCloseEvent byUser;
    // A spontaneous close event looks like one from the window system; the splash must ignore it
    // and stay visible.
    QSpontaneKeyEvent::setSpontaneous(&byUser);
    qApp->notify(&splash, &byUser);  // sendEvent would clear the spontaneous mark
    EXPECT_FALSE(byUser.isAccepted());
    EXPECT_TRUE(splash.isVisible());

    // Escape must not close it either, while the program's own close() must succeed.
    QTest::keyClick(&splash, Qt::Key_Escape);
    EXPECT_TRUE(splash.isVisible());

    EXPECT_TRUE(splash.close());
    EXPECT_FALSE(splash.isVisible());
}

}  // namespace
