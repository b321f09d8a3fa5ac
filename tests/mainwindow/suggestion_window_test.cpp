// Finding the word in the real main window: the suggestions the empty result area offers
// when a lookup finds nothing, and the completions below the search box while typing.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "dictionary/settings_store.h"
#include "lookup/find_entries.h"
#include "mainwindow/completion_list.h"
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
    void Type(const char* utf8) {
        w->cmbCari->lineEdit()->selectAll();
        for (QChar c : Q(utf8))
            QTest::sendKeyEvent(QTest::Click, w->cmbCari, Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
    }
    void Search(const char* utf8) {
        Type(utf8);
        QTest::keyClick(w->cmbCari, Qt::Key_Return);
    }
    bool Recorded(const QString& text) const {
        return std::find(w->HistoryList.begin(), w->HistoryList.end(), text.toStdU16String()) !=
               w->HistoryList.end();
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
    QTest::keyClick(w->cmbCari, Qt::Key_Tab);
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

TEST_F(SuggestionWindowTest, CompletionsFollowTheTypingFromTwoLetters) {
    const struct {
        const char* typed;
        const char* offered;  // "" when the list must stay closed
    } cases[] = {
        {"مدر", "مدرسة"},     {"مَدْرَ", "مدرسة"},  // marks typed along do not matter
        {"sekol", "sekolah"}, {"م", ""},         // one letter is not enough
        {"zqxw", ""},
    };
    const int historyRows = w->cmbCari->count();
    for (const auto& c : cases) {
        Type(c.typed);
        const QStringList words = w->lstLengkap->Words();
        EXPECT_EQ(w->lstLengkap->isVisible(), *c.offered != '\0') << c.typed;
        if (*c.offered) {
            EXPECT_TRUE(words.contains(Q(c.offered))) << c.typed;
        }
        EXPECT_LE(words.size(), 15);
        // Typing stays in the box, and the list leaves the history alone.
        EXPECT_TRUE(QApplication::focusWidget() == w->cmbCari ||
                    QApplication::focusWidget() == w->cmbCari->lineEdit())
            << c.typed;
        EXPECT_EQ(w->cmbCari->count(), historyRows);
    }
    Type("sekol");
    QTest::keyClick(w->cmbCari, Qt::Key_Escape);
    EXPECT_FALSE(w->lstLengkap->isVisible());
    EXPECT_EQ(w->cmbCari->currentText(), "sekol");
}

TEST_F(SuggestionWindowTest, EnterLooksUpWhatWasTypedUnlessAWordWasPicked) {
    // Enter with nothing highlighted: exactly the typed text is looked up.
    Type("sekol");
    ASSERT_TRUE(w->lstLengkap->isVisible());
    QTest::keyClick(w->cmbCari, Qt::Key_Return);
    EXPECT_FALSE(w->lstLengkap->isVisible());
    EXPECT_TRUE(Recorded("sekol"));

    // Down highlights the first word; Enter looks that word up.
    Type("sekol");
    const QString first = w->lstLengkap->Words().front();
    QTest::keyClick(w->cmbCari, Qt::Key_Down);
    QTest::keyClick(w->cmbCari, Qt::Key_Return);
    EXPECT_EQ(w->cmbCari->currentText(), first);
    EXPECT_TRUE(Recorded(first));
    EXPECT_FALSE(w->lstLengkap->isVisible());

    // A click picks too.
    Type("مدر");
    const int row = static_cast<int>(w->lstLengkap->Words().indexOf(Q("مدرسة")));
    ASSERT_GE(row, 0);
    QListWidget* list = w->lstLengkap;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(list->item(row)).center());
    EXPECT_EQ(w->cmbCari->currentText(), Q("مدرسة"));
    EXPECT_FALSE(w->SB->Text().startsWith("0 mufrodat")) << w->SB->Text().toStdString();
}

}  // namespace
}  // namespace tervolan::mainwindow
