// The "Daftar Hafalan" window and its practice, offscreen, over a list in a temporary folder.
#include "study/memorization_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <fstream>

#include "dialogs/modal_message.h"
#include "study/practice_dialog.h"
#include "support/temp_data_dir.h"

namespace tervolan::study {
namespace {

using testing::TempDataDir;

// Collects the text of every row in display order for whole-list comparisons.
QStringList Shown(const QListWidget& list) {
    QStringList items;
    for (int i = 0; i < list.count(); ++i) items << list.item(i)->text();
    return items;
}

// Writes a Windows-1256 list with a blank line and an LF end into a temporary folder, then opens
// the window over it with the schedule file beside it. The opener callback records the path it
// gets and returns true.
class ListWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        // A list an earlier version wrote: a blank line from a two-line selection, an LF end.
        dir.Write("Hafalan.txt", "makan  =  أَكَلَ\r\n\r\nminum  =  شَرِبَ\r\napi  =  نَارٌ\n");
        window = std::make_unique<MemorizationWindow>(dir.path() / "Hafalan.txt",
                                                      dir.path() / kScheduleFileName,
                                                      [this](const QString& path) {
                                                          opened = path;
                                                          return true;
                                                      });
    }
    // Expected file contents are written here as UTF-8 and converted to the Windows-1256 bytes the
    // window writes.
    std::string Bytes(const char* utf8) const {
        return dictionary::EncodeCp1256(dictionary::FromUtf8(utf8));
    }

    TempDataDir dir;
    std::unique_ptr<MemorizationWindow> window;
    QString opened;
};

TEST_F(ListWindow, ShowsEveryRecordDecoded) {
    EXPECT_EQ(window->windowTitle(), "Daftar Hafalan");
    // The file's blank line is not a row, so three rows appear and the count reads 3.
    EXPECT_EQ(Shown(*window->lstHafalan),
              (QStringList{QString::fromUtf8("makan  =  أَكَلَ"), QString::fromUtf8("minum  =  شَرِبَ"),
                           QString::fromUtf8("api  =  نَارٌ")}));
    EXPECT_EQ(window->lblJumlah->text(), "3 catatan");
}

TEST_F(ListWindow, DeleteAndMoveRewriteTheFileInItsFormat) {
    // The window is shown and made active so the Alt+Down key press reaches the list.
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->lstHafalan->setFocus();
    window->lstHafalan->setCurrentRow(0);
    // Alt+Down moves the current record one place down, so makan and minum swap slots. The blank
    // second line and the LF on the last line stay put, and the selection follows to row 1.
    QTest::keyClick(window->lstHafalan, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(dir.Read("Hafalan.txt"),
              Bytes("minum  =  شَرِبَ\r\n\r\nmakan  =  أَكَلَ\r\napi  =  نَارٌ\n"));
    EXPECT_EQ(window->lstHafalan->currentRow(), 1);
    // Hapus removes row 1, makan, together with its line end, and api becomes the current row.
    window->cmdHapus->click();
    EXPECT_EQ(dir.Read("Hafalan.txt"), Bytes("minum  =  شَرِبَ\r\n\r\napi  =  نَارٌ\n"));
    EXPECT_EQ(window->lstHafalan->count(), 2);
    window->cmdNaik->click();  // the current record is now "api": it goes up
    EXPECT_EQ(dir.Read("Hafalan.txt"), Bytes("api  =  نَارٌ\r\n\r\nminum  =  شَرِبَ\n"));
    window->lstHafalan->setFocus();
    // Delete on the focused list removes the current record, api, and the blank line, now first,
    // remains.
    QTest::keyClick(window->lstHafalan, Qt::Key_Delete);
    EXPECT_EQ(dir.Read("Hafalan.txt"), Bytes("\r\nminum  =  شَرِبَ\n"));
}

TEST_F(ListWindow, SearchFiltersAndDeletesTheRecordShown) {
    // Typing "API" filters without regard to case, and the count shows the rows shown out of all
    // records.
    QTest::keyClicks(window->txtCari, "API");
    ASSERT_EQ(Shown(*window->lstHafalan), QStringList{QString::fromUtf8("api  =  نَارٌ")});
    EXPECT_EQ(window->lblJumlah->text(), "1 dari 3 catatan");
    window->txtCari->setText(QString::fromUtf8("شرب"));  // without vowel marks
    ASSERT_EQ(window->lstHafalan->count(), 1);
    window->lstHafalan->setCurrentRow(0);
    // Row 0 of the filtered list is minum, record 1 of the file. The deletion must map the shown
    // row back to that record rather than delete makan.
    window->DeleteCurrent();
    EXPECT_EQ(dir.Read("Hafalan.txt"), Bytes("makan  =  أَكَلَ\r\n\r\napi  =  نَارٌ\n"));
    // Nothing matches the search any more, so the list is empty and Hapus is disabled.
    EXPECT_EQ(window->lstHafalan->count(), 0);
    EXPECT_FALSE(window->cmdHapus->isEnabled());
}

TEST_F(ListWindow, RecordsAppendedMeanwhileAppearAndAreNeverLost) {
    std::ofstream(dir.path() / "Hafalan.txt", std::ios::binary | std::ios::app) << "baru\r\n";
    // The watcher reloads the list; a change made before it does is refused, not written.
    window->lstHafalan->setCurrentRow(0);
    // The delete may be refused with a message that must mention reloading. Either way, the test
    // then waits up to 3 seconds for four rows and checks the appended line is still in the file.
    const auto shown = testing::CatchMessageBox([&] { window->DeleteCurrent(); });
    if (shown) {
        EXPECT_TRUE(shown->text.contains("dimuat ulang")) << shown->text.toStdString();
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->lstHafalan->count() == 4; }, 3000));
    EXPECT_NE(dir.Read("Hafalan.txt").find("baru\r\n"), std::string::npos);
}

TEST_F(ListWindow, ExportWritesAnkiCardsAndReportsAFolderItCannotUse) {
    const QString file = QString::fromStdString((dir.path() / "kartu.txt").string());
    // A falsy result means the export succeeded. The Anki line puts the Arabic first, then the
    // meaning, then the tervolan tag.
    EXPECT_FALSE(window->ExportTo(file, ExportFormat::Anki));
    const std::string anki = dir.Read("kartu.txt");
    EXPECT_NE(anki.find("أَكَلَ\tmakan\ttervolan\n"), std::string::npos) << anki;
    // A file inside a folder that does not exist is reported as an error.
    EXPECT_TRUE(window->ExportTo(
        QString::fromStdString((dir.path() / "tidak-ada" / "x.txt").string()), ExportFormat::Text));
}

TEST_F(ListWindow, TheEditorButtonStillOpensTheFile) {
    // The editor button hands the list's path to the opener callback given to the window.
    window->cmdEditor->click();
    EXPECT_EQ(opened.toStdString(), (dir.path() / "Hafalan.txt").string());
}

TEST_F(ListWindow, PracticeWithKeysEndsWithASummaryAndKeepsTheBoxes) {
    // Cards come in list order, so practice starts with makan.
    PracticeDialog* practice = window->StartPractice();
    ASSERT_TRUE(practice);
    EXPECT_EQ(practice->lblSisi->text(), QString::fromUtf8("أَكَلَ"));  // Arabic first
    EXPECT_TRUE(practice->lblJawaban->text().isEmpty());
    QTest::keyClick(practice, Qt::Key_1);  // no answer before the card is turned
    EXPECT_EQ(practice->lblSisi->text(), QString::fromUtf8("أَكَلَ"));
    // Space turns the card to show the meaning; only after that do 1 (known) and 2 (not yet)
    // count.
    QTest::keyClick(practice, Qt::Key_Space);
    EXPECT_EQ(practice->lblJawaban->text(), "makan");
    QTest::keyClick(practice, Qt::Key_1);
    practice->cmbArah->setCurrentIndex(1);  // Indonesian first from here on
    EXPECT_EQ(practice->lblSisi->text(), "minum");
    // Keys: minum turned and marked 2, api turned and marked 1, then minum shown again and marked
    // 1. That makes 3 known and 1 not yet, and all three cards end in box 2, minum climbing from
    // box 1 on its second answer.
    for (int key : {Qt::Key_Space, Qt::Key_2, Qt::Key_Space, Qt::Key_1, Qt::Key_Space, Qt::Key_1})
        QTest::keyClick(practice, key);
    EXPECT_TRUE(practice->Finished());
    EXPECT_EQ(practice->lblSisi->text(), "Latihan selesai: 3 tahu, 1 belum.");
    EXPECT_EQ(practice->lblJawaban->text(), "Kartu per kotak (1: 0, 2: 3, 3: 0, 4: 0, 5: 0)");
    // Finishing saved the schedule beside the list with one session, keyed by the full record
    // text.
    LeitnerSchedule saved;
    ASSERT_FALSE(LoadSchedule(dir.path() / kScheduleFileName, saved));
    EXPECT_EQ(saved.Sessions(), 1);
    EXPECT_EQ(saved.Box(u"makan  =  " + dictionary::FromUtf8("أَكَلَ")), 2);
    practice->close();
}

TEST(ListWindowEmpty, AMissingListIsAnEmptyWindowAndPracticeSaysSo) {
    TempDataDir dir;
    // An empty opener function means no editor can be started.
    MemorizationWindow window(dir.path() / "Hafalan.txt", dir.path() / kScheduleFileName, {});
    EXPECT_EQ(window.lstHafalan->count(), 0);
    EXPECT_FALSE(window.cmdLatihan->isEnabled());
    // Opening the window does not create the missing list; clicking the editor button does, even
    // though it then shows a message.
    EXPECT_FALSE(dir.Exists("Hafalan.txt"));
    const auto shown = testing::CatchMessageBox([&] { window.cmdEditor->click(); });
    ASSERT_TRUE(shown);  // no editor to start
    EXPECT_TRUE(dir.Exists("Hafalan.txt"));
}

}  // namespace
}  // namespace tervolan::study
