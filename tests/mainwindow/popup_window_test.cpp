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

QString Q(const char* utf8) {
    return QString::fromUtf8(utf8);
}

class PopupWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::CopyStagedData(dir);
        dict = std::make_unique<dictionary::Dictionary>(dir.path());
        w = std::make_unique<frmMain>(*dict, store, "tervolan", appearance);
    }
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
    Copy(Q(" والكتاب،"));  // leading space kept, the Arabic comma removed by the Change step
    EXPECT_EQ(w->cmbCari->currentText(), Q(" والكتاب"));
    EXPECT_TRUE(w->txtTerjemah_Isim->toPlainText().contains(Q("كِتَابٌ")));
    EXPECT_FALSE(w->isMinimized());
    EXPECT_EQ(w->HistoryList.back(), Q(" والكتاب").toStdU16String());

    const QString before = w->cmbCari->currentText();
    Copy(QStringLiteral("English text"));
    Copy(Q("كتاب كتاب كتاب كتاب كتاب كتاب"));  // 29 characters: accepted
    EXPECT_EQ(w->cmbCari->currentText(), Q("كتاب كتاب كتاب كتاب كتاب كتاب"));
    Copy(Q("كتاب كتاب كتاب كتاب كتاب كتابا"));  // 30: ignored
    EXPECT_EQ(w->cmbCari->currentText(), Q("كتاب كتاب كتاب كتاب كتاب كتاب"));
    EXPECT_NE(before, w->cmbCari->currentText());
}

TEST_F(PopupWindowTest, DisableInTheTrayMenuStopsTheWatcherUntilUnchecked) {
    ASSERT_EQ(w->Form_Load(), dictionary::LoadOutcome::Loaded);
    ASSERT_NE(w->NotifyIcon1, nullptr);
    QAction* disable = w->NotifyIcon1->mnuDisable();
    EXPECT_FALSE(disable->isChecked());
    disable->trigger();
    EXPECT_TRUE(disable->isChecked());
    Copy(Q("قلم"));
    EXPECT_NE(w->cmbCari->currentText(), Q("قلم"));
    disable->trigger();  // on again: the waiting text is taken at once
    EXPECT_EQ(w->cmbCari->currentText(), Q("قلم"));
}

TEST_F(PopupWindowTest, ExitInTheTrayMenuSavesThePlacementLikeTheCloseBox) {
    ASSERT_EQ(w->Form_Load(), dictionary::LoadOutcome::Loaded);
    w->show();
    w->showMinimized();
    QCoreApplication::processEvents();
    w->NotifyIcon1->mnuExit()->trigger();
    EXPECT_NE(store.GetSetting("frmMain", "Width", "Width", ""), "");
    EXPECT_NE(store.GetSetting("frmMain", "Size", "Size", ""), "");
    EXPECT_NE(store.GetSetting("frmMain", "Splitter", "Splitter", ""), "");
}

}  // namespace
}  // namespace tervolan::mainwindow
