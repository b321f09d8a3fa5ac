// The clipboard pop-up and the tray menu wired into the real main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include "dictionary/settings_store.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/result_pane.h"
#include "mainwindow/status_panels.h"
#include "options/appearance_settings.h"
#include "popup/clipboard_watcher.h"
#include "popup/tray_icon.h"
#include "staged_data.h"

namespace tervolan::mainwindow {
namespace {

// The Arabic literals are UTF-8, so they go through fromUtf8 to compare equal with widget text.
QString Q(const char* utf8) {
    return QString::fromUtf8(utf8);
}

class PopupWindowTest : public ::testing::Test {
  protected:
    // Each test gets fresh dictionary files and an in-memory settings store. Form_Load is left for
    // each test to call. w is declared after dict, so it is destroyed first.
    void SetUp() override {
        testing::CopyStagedData(dir);
        dict = std::make_unique<dictionary::Dictionary>(dir.path());
        w = std::make_unique<frmMain>(*dict, store, "tervolan", appearance);
    }
    // processEvents lets the clipboard change reach the watcher before the caller checks the
    // window.
    void Copy(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        QCoreApplication::processEvents();
    }

    testing::TempDataDir dir;
    dictionary::MemorySettingsStore store;
    options::AppearanceSettings appearance;
    std::unique_ptr<dictionary::Dictionary> dict;
    std::unique_ptr<frmMain> w;
};

TEST_F(PopupWindowTest, ArabicCopiedBeforeLoadIsLookedUpAtLoad) {
    // Text on the clipboard before Form_Load is looked up during the load itself.
    Copy(Q("كتاب"));
    ASSERT_EQ(w->Form_Load(), dictionary::LoadOutcome::Loaded);
    EXPECT_EQ(w->cmbCari->currentText(), Q("كتاب"));
    EXPECT_TRUE(w->txtTerjemah_Isim->toPlainText().contains(Q("كِتَابٌ")));
    EXPECT_TRUE(w->isVisible());  // brought to the front, shown
}

TEST_F(PopupWindowTest, CopiesAreLookedUpRecordedAndRaiseTheMinimizedWindow) {
    ASSERT_EQ(w->Form_Load(), dictionary::LoadOutcome::Loaded);
    w->showMinimized();
    QCoreApplication::processEvents();
    // Copied from a line: white space at the ends goes, the Arabic comma goes in the box.
    Copy(Q(" والكتاب،\r\n"));
    EXPECT_EQ(w->cmbCari->currentText(), Q("والكتاب"));
    EXPECT_TRUE(w->txtTerjemah_Isim->toPlainText().contains(Q("كِتَابٌ")));
    EXPECT_FALSE(w->isMinimized());
    // The looked-up word, trimmed and without the comma, is appended at the end of HistoryList.
    EXPECT_EQ(w->HistoryList.back(), Q("والكتاب").toStdU16String());

    const QString before = w->cmbCari->currentText();
    Copy(QStringLiteral("English text"));
    Copy(Q("كتاب كتاب كتاب كتاب كتاب كتاب"));  // 29 characters: accepted
    EXPECT_EQ(w->cmbCari->currentText(), Q("كتاب كتاب كتاب كتاب كتاب كتاب"));
    Copy(Q("كتاب كتاب كتاب كتاب كتاب كتابا"));  // 30: ignored
    EXPECT_EQ(w->cmbCari->currentText(), Q("كتاب كتاب كتاب كتاب كتاب كتاب"));
    // before held the earlier lookup, so the accepted 29-character copy replaced it.
    EXPECT_NE(before, w->cmbCari->currentText());
}

TEST_F(PopupWindowTest, DisableInTheTrayMenuStopsTheWatcherUntilUnchecked) {
    ASSERT_EQ(w->Form_Load(), dictionary::LoadOutcome::Loaded);
    ASSERT_NE(w->NotifyIcon1, nullptr);
    QAction* disable = w->NotifyIcon1->mnuDisable();
    // The tray's disable action starts unchecked after the load.
    EXPECT_FALSE(disable->isChecked());
    disable->trigger();
    EXPECT_TRUE(disable->isChecked());
    Copy(Q("قلم"));
    EXPECT_NE(w->cmbCari->currentText(), Q("قلم"));
    disable->trigger();  // on again: the waiting text is taken at once
    EXPECT_EQ(w->cmbCari->currentText(), Q("قلم"));
}

// Without a tray the Tool menu is the switch's home; both items show one state.
TEST_F(PopupWindowTest, TheToolMenuSwitchAndTheTrayDisableAreOneState) {
    ASSERT_EQ(w->Form_Load(), dictionary::LoadOutcome::Loaded);
    QAction* tool = w->Menus().mnuPopUpOff;
    QAction* tray = w->NotifyIcon1->mnuDisable();
    ASSERT_TRUE(tool->isCheckable());
    EXPECT_EQ(tool->text(), "Matikan &Pop-Up Clipboard");
    // Each item toggles one shared state, and the other item's check mark follows in both
    // directions.
    tool->trigger();
    EXPECT_TRUE(tool->isChecked());
    EXPECT_TRUE(tray->isChecked());
    Copy(Q("بيت"));
    EXPECT_NE(w->cmbCari->currentText(), Q("بيت"));
    tray->trigger();  // switched back on from the tray
    EXPECT_FALSE(tool->isChecked());
    EXPECT_EQ(w->cmbCari->currentText(), Q("بيت"));
    tray->trigger();
    EXPECT_TRUE(tool->isChecked());
    tool->trigger();
    EXPECT_FALSE(tray->isChecked());
}

TEST_F(PopupWindowTest, ExitInTheTrayMenuSavesThePlacementLikeTheCloseBox) {
    ASSERT_EQ(w->Form_Load(), dictionary::LoadOutcome::Loaded);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    w->resize(640, 480);
    w->move(20, 30);
    w->SizeControls(2700);
    QTest::qWait(20);
    const QRect outer = w->frameGeometry();
    w->showMinimized();
    QCoreApplication::processEvents();
    // Exit is triggered while minimized, yet the placement saved is the normal one measured before
    // minimizing.
    w->NotifyIcon1->mnuExit()->trigger();
    // Minimized, the window's normal placement is what a next start must come back to.
    EXPECT_EQ(store.GetSetting("frmMain", "Width", "Width", ""),
              std::to_string(outer.width() * 15));
    EXPECT_EQ(store.GetSetting("frmMain", "Height", "Height", ""),
              std::to_string(outer.height() * 15));
    EXPECT_EQ(store.GetSetting("frmMain", "Left", "Left", ""), std::to_string(outer.x() * 15));
    EXPECT_EQ(store.GetSetting("frmMain", "Top", "Top", ""), std::to_string(outer.y() * 15));
    EXPECT_EQ(store.GetSetting("frmMain", "Splitter", "Splitter", ""), "2700");
}

}  // namespace
}  // namespace tervolan::mainwindow
