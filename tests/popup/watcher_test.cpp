// The watcher on the real (offscreen) clipboard, and the tray menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QWidget>

#include "popup/clipboard_watcher.h"
#include "popup/tray_icon.h"

using namespace tervolan::popup;

TEST(ClipboardWatcher, TicksOnChangesOnStartAndWhenSwitchedBackOn) {
    QClipboard* cb = QGuiApplication::clipboard();
    cb->setText(QString::fromUtf8("كتاب"));
    ClipboardWatcher w;
    QSignalSpy spy(&w, &ClipboardWatcher::textAccepted);
    EXPECT_EQ(w.pollInterval(), 0);  // change notifications: no poll
    w.setEnabled(true);              // text already there is looked up at once
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QString::fromUtf8("كتاب"));

    cb->setText(QString::fromUtf8("قلم"));
    QCoreApplication::processEvents();
    ASSERT_EQ(spy.count(), 2);

    w.setEnabled(false);
    cb->setText(QString::fromUtf8("بيت"));
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 2);  // off: nothing
    w.setEnabled(true);         // on again: the waiting text is taken
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy.at(2).at(0).toString(), QString::fromUtf8("بيت"));

    auto* image = new QMimeData;
    image->setImageData(QImage(2, 2, QImage::Format_RGB32));
    cb->setMimeData(image);
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 3);  // a picture only: nothing
    cb->setText(QString::fromUtf8("بيت"));
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 3);  // the same text as last time
}

TEST(ForceForeground, RestoresAMinimizedWindow) {
    QWidget w;
    w.resize(200, 100);
    w.showMinimized();
    QCoreApplication::processEvents();
    ForceForeground(&w);
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.isMinimized());
    EXPECT_TRUE(w.isVisible());
    ForceForeground(nullptr);  // no window: nothing
}

TEST(TrayIcon, RightButtonOpensTheMenuAndItsItemsSignal) {
    TrayIcon tray{QIcon()};
    QSignalSpy shown(&tray, &TrayIcon::menuShown);
    QSignalSpy disabled(&tray, &TrayIcon::disableToggled);
    QSignalSpy exit(&tray, &TrayIcon::exitRequested);
    tray.trayMouseEvent(1, QPoint(10, 10));
    EXPECT_EQ(shown.count(), 0);
    tray.trayMouseEvent(2, QPoint(10, 10));
    EXPECT_EQ(shown.count(), 1);
    tray.mnuPopUP()->hide();

    QList<QAction*> items = tray.mnuPopUP()->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->text(), "D&isable");
    EXPECT_TRUE(items[0]->isCheckable());
    EXPECT_FALSE(items[0]->isChecked());
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(items[2]->text(), "E&xit");

    tray.mnuDisable()->trigger();
    tray.mnuDisable()->trigger();
    ASSERT_EQ(disabled.count(), 2);
    EXPECT_TRUE(disabled.at(0).at(0).toBool());
    EXPECT_FALSE(disabled.at(1).at(0).toBool());
    tray.mnuExit()->trigger();
    EXPECT_EQ(exit.count(), 1);
    // Without a tray on this desktop the icon is still asked for, so that it appears when a
    // tray starts; the balloon waits for a visible icon.
    tray.setTipText("Tervolan v2.0");
    tray.showIcon();
    auto* icon = tray.findChild<QSystemTrayIcon*>("NotifyIcon1");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->toolTip(), "Tervolan v2.0");
    EXPECT_TRUE(icon->isVisible());
    tray.showBalloon();
    EXPECT_EQ(shown.count(), 1);
}

int main(int argc, char** argv) {
    // Test discovery runs this program outside ctest's environment too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
