// The suggestions the empty result area offers in the real main window: shown only when a
// lookup finds nothing, picked by click or by keyboard, and gone once a word is found.
#include <gtest/gtest.h>

#include <algorithm>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "dictionary/settings_store.h"
#include "lookup/find_entries.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/result_pane.h"
#include "mainwindow/status_panels.h"
#include "mainwindow/suggestion_panel.h"
#include "options/appearance_settings.h"
#include "staged_data.h"

namespace tervolan::mainwindow {
namespace {

QString Q(const char* utf8) {
    return QString::fromUtf8(utf8);
}

class SuggestionWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::CopyStagedData(dir);
        dict = std::make_unique<dictionary::Dictionary>(dir.path());
        w = std::make_unique<frmMain>(*dict, store, "tervolan", appearance);
        ASSERT_EQ(w->Form_Load(), dictionary::LoadOutcome::Loaded);
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    void Search(const char* utf8) {
        w->cmbCari->lineEdit()->selectAll();
        for (QChar c : Q(utf8))
            QTest::sendKeyEvent(QTest::Click, w->cmbCari, Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
        QTest::keyClick(w->cmbCari, Qt::Key_Return);
    }
    QListWidget* List() const { return w->lstSaran->List(); }

    testing::TempDataDir dir;
    dictionary::MemorySettingsStore store;
    options::AppearanceSettings appearance;
    std::unique_ptr<dictionary::Dictionary> dict;
    std::unique_ptr<frmMain> w;
};

TEST_F(SuggestionWindowTest, OffersTheIntendedWordOnlyWhenNothingIsFound) {
    const struct {
        const char* typed;
        const char* offered;  // "" when the panel must stay hidden
    } cases[] = {
        {"مدرصه", "مدرسة"}, {"skolah", "sekolah"}, {"mdrasah", "madrasah"},
        {"مدرسة", ""},  // found: no panel
        {"zqxw", ""},   // nothing near enough: no panel either
    };
    for (const auto& c : cases) {
        Search(c.typed);
        const QStringList offered = w->lstSaran->Suggestions();
        if (*c.offered) {
            EXPECT_TRUE(w->lstSaran->isVisible()) << c.typed;
            EXPECT_TRUE(offered.contains(Q(c.offered)))
                << c.typed << ": " << offered.join(' ').toStdString();
            EXPECT_LE(offered.size(), 8);
            // The status line still tells what this search found: nothing.
            EXPECT_TRUE(w->SB->Text().startsWith("0 mufrodat")) << c.typed;
        } else {
            EXPECT_FALSE(w->lstSaran->isVisible()) << c.typed;
        }
    }
}

TEST_F(SuggestionWindowTest, ClickOrEnterLooksTheWordUp) {
    Search("مدرصه");
    ASSERT_TRUE(w->lstSaran->isVisible());
    const QString first = w->lstSaran->Suggestions().front();
    // Tab from the search box reaches the list; Enter there looks the current word up.
    w->cmbCari->setFocus();
    QTest::keyClick(w->cmbCari->lineEdit(), Qt::Key_Tab);
    ASSERT_TRUE(List()->hasFocus());
    QTest::keyClick(List(), Qt::Key_Return);
    EXPECT_EQ(w->cmbCari->currentText(), first);
    EXPECT_FALSE(w->lstSaran->isVisible());
    EXPECT_FALSE(w->txtTerjemah_Isim->toPlainText().isEmpty() &&
                 w->txtterjemah_Fiil->toPlainText().isEmpty());
    // Recorded as a search of its own, so Back returns to it.
    EXPECT_NE(std::find(w->HistoryList.begin(), w->HistoryList.end(), first.toStdU16String()),
              w->HistoryList.end());

    Search("mkanan");
    const int row = static_cast<int>(w->lstSaran->Suggestions().indexOf("makan"));
    ASSERT_GE(row, 0);
    QListWidgetItem* item = List()->item(row);
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      List()->visualItemRect(item).center());
    EXPECT_EQ(w->cmbCari->currentText(), "makan");
    EXPECT_FALSE(w->lstSaran->isVisible());
    EXPECT_FALSE(w->SB->Text().startsWith("0 mufrodat")) << w->SB->Text().toStdString();
}

}  // namespace
}  // namespace tervolan::mainwindow
