/*
 * Tests frmTip, the tip-of-the-day dialog. Each test writes a tips file into a temporary folder
 * and builds the dialog on that folder with an integer third argument. Tests click the button
 * named cmdNextTip and read TipText, TipList and CurrentTipIndex. CurrentTipIndex is 1-based into
 * TipList. Further tests cover a missing or empty file, case-insensitive file names, plain-text
 * display, closing keys and the widgets' object names.
 */
#include "dialogs/tip_dialog.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "dialogs/tip_file.h"

using namespace tervolan::dialogs;

namespace {

class TipDialogTest : public ::testing::Test {
  protected:
    // Writes the bytes under TIPOFDAY.TXT unless another name is given. A failed open records a
    // fatal failure and returns from this helper only.
    void WriteTips(const QByteArray& bytes, const char* name = "TIPOFDAY.TXT") {
        QFile f(QDir(dir.path()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Looks the button up by object name, so it gives null if the dialog names it differently.
    QPushButton* NextTip(frmTip& tip) { return tip.findChild<QPushButton*>("cmdNextTip"); }

    QTemporaryDir dir;
};

// With a single tip, every click must stay on index 1 and keep showing that line.
TEST_F(TipDialogTest, OneLineIsAlwaysTheTipAlsoAfterNextTip) {
    WriteTips("Tekan F1 untuk bantuan.");
    frmTip tip(nullptr, dir.path(), 7);
    EXPECT_EQ(tip.TipText(), QStringLiteral("Tekan F1 untuk bantuan."));
    for (int i = 0; i < 20; ++i) {
        NextTip(tip)->click();
        EXPECT_EQ(tip.CurrentTipIndex(), 1);
        EXPECT_EQ(tip.TipText(), QStringLiteral("Tekan F1 untuk bantuan."));
    }
}

TEST_F(TipDialogTest, NextTipReachesEveryLineIncludingBlankOnes) {
    // The lines end in CR LF, and the blank middle line counts as a tip of its own.
    WriteTips("pertama\r\n\r\nketiga");  // the last line has no ending
    frmTip tip(nullptr, dir.path(), 11);
    ASSERT_EQ(tip.TipList(), QStringList({"pertama", "", "ketiga"}));
    QSet<QString> seen;
    // Each of the 200 clicks must land on an index from 1 to 3 and show that line. The set check
    // then requires all three lines, the blank one included, to have been reached.
    for (int i = 0; i < 200; ++i) {
        NextTip(tip)->click();
        ASSERT_GE(tip.CurrentTipIndex(), 1);
        ASSERT_LE(tip.CurrentTipIndex(), 3);
        EXPECT_EQ(tip.TipText(), tip.TipList().at(tip.CurrentTipIndex() - 1));
        seen.insert(tip.TipText());
    }
    EXPECT_EQ(seen, QSet<QString>({"pertama", "", "ketiga"}));
}

// A folder without the file and an empty folder path both show TipsNotFoundText, and Next Tip
// keeps showing it.
TEST_F(TipDialogTest, MissingFileShowsTheNotFoundText) {
    frmTip tip(nullptr, dir.path(), 1);
    EXPECT_EQ(tip.TipText(), TipsNotFoundText());
    EXPECT_TRUE(tip.TipList().isEmpty());
    NextTip(tip)->click();
    EXPECT_EQ(tip.TipText(), TipsNotFoundText());

    frmTip noDir(nullptr, QString(), 1);
    EXPECT_EQ(noDir.TipText(), TipsNotFoundText());
}

// An empty file counts as found, so the tip is empty text rather than the not-found text.
TEST_F(TipDialogTest, EmptyFileShowsAnEmptyTip) {
    WriteTips({});
    frmTip tip(nullptr, dir.path(), 1);
    EXPECT_EQ(tip.TipText(), QString());
    NextTip(tip)->click();
    EXPECT_EQ(tip.TipText(), QString());
}

// The file on disk is named in lower case, so the lookup must not depend on letter case.
TEST_F(TipDialogTest, FileNameMatchesRegardlessOfCase) {
    WriteTips("kecil", "tipofday.txt");
    frmTip tip(nullptr, dir.path(), 1);
    EXPECT_EQ(tip.TipText(), QStringLiteral("kecil"));
}

// Markup and entities must appear literally, which requires the label to use Qt::PlainText.
TEST_F(TipDialogTest, TipsAreShownAsPlainText) {
    WriteTips("<b>tebal</b> &amp;");
    frmTip tip(nullptr, dir.path(), 1);
    auto* label = tip.findChild<QLabel*>("lblTipText");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text(), QStringLiteral("<b>tebal</b> &amp;"));
}

// A failed LoadTips returns false and switches to the not-found text. A later successful load
// shows one of the file's two lines.
TEST_F(TipDialogTest, LoadTipsReportsWhetherTheFileWasRead) {
    WriteTips("a\r\nb");
    frmTip tip(nullptr, QString(), 1);
    EXPECT_FALSE(tip.LoadTips(QDir(dir.path()).filePath("NONE.TXT")));
    EXPECT_EQ(tip.TipText(), TipsNotFoundText());
    EXPECT_TRUE(tip.LoadTips(QDir(dir.path()).filePath("TIPOFDAY.TXT")));
    EXPECT_TRUE(tip.TipText() == "a" || tip.TipText() == "b");
}

// Each key goes to a fresh, shown dialog. Waiting for exposure makes sure the key reaches a mapped
// window.
TEST_F(TipDialogTest, EnterAndEscBothClose) {
    WriteTips("x");
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        frmTip tip(nullptr, dir.path(), 1);
        tip.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tip));
        QTest::keyClick(&tip, key);
        EXPECT_FALSE(tip.isVisible()) << key;
    }
}

TEST_F(TipDialogTest, WindowAndControlsCarryTheirNames) {
    frmTip tip(nullptr, dir.path(), 1);
    EXPECT_EQ(tip.windowTitle(), QStringLiteral("Tip of the Day"));
    EXPECT_EQ(tip.findChild<QLabel*>("Label1")->text(), QStringLiteral("Tahukah Anda...."));
    auto* ok = tip.findChild<QPushButton*>("cmdOK");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(NextTip(tip)->text(), QStringLiteral("&Next Tip"));
    // Every named control carries its own object name as its accessible description.
    for (const char* name : {"cmdOK", "cmdNextTip", "lblTipText", "Label1", "Picture1"}) {
        auto* w = tip.findChild<QWidget*>(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(w->accessibleDescription(), QString::fromLatin1(name));
    }
}

}  // namespace
