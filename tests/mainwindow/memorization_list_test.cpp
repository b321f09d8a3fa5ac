/*
 * Checks the memorization list helpers: appending vocabulary records to a text file, saving or
 * copying a selection from one of two panes, and opening the list in an editor. Records are
 * written as lines ending in CR LF in a single-byte code page. A failed append returns a message
 * and leaves the file as it was. SaveSelectionToList takes the selection from whichever pane holds
 * one and reports through a message box, which CatchMessageBox intercepts. OpenMemorizationList
 * creates the file and its folders before handing the path to a launcher callback;
 * LaunchTextEditor and StartFirstEditor pass that path on as one URL or one argument.
 */
#include "mainwindow/memorization_list.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QUrl>

#include "dialogs/modal_message.h"
#include "support/file_size_limit.h"
#include "support/temp_data_dir.h"

namespace tervolan::mainwindow {
namespace {

using testing::TempDataDir;
using testing::U;

// Only a trailing CR LF counts as a line end. A text already ending in one is returned as it is,
// and anything else, including a lone LF, gets CR LF added, so "a\n" becomes "a\n\r\n".
TEST(MemorizationRecord, RemovesOneFinalLineBreak) {
    EXPECT_EQ(MemorizationRecord(u"a  =  b\r\n"), u"a  =  b\r\n");
    EXPECT_EQ(MemorizationRecord(u"a  =  b"), u"a  =  b\r\n");
    // Trailing blank lines survive: nothing is stripped, and nothing is added because the text
    // already ends in CR LF.
    EXPECT_EQ(MemorizationRecord(u"a\r\nb\r\n\r\n"), u"a\r\nb\r\n\r\n");
    EXPECT_EQ(MemorizationRecord(u"a\n"), u"a\n\r\n");  // only CR LF counts
}

// U turns UTF-8 into UTF-16. The three calls show that the file is appended to, that a duplicate
// record is written again rather than skipped, and that a record without a final CR LF gets one.
TEST(AppendToMemorizationList, AppendsWindows1256RecordsByteForByte) {
    TempDataDir dir;
    const auto file = dir.path() / "Hafalan.txt";
    EXPECT_FALSE(AppendToMemorizationList(file, U("makan  =  أَكَلَ\r\n")));
    EXPECT_FALSE(AppendToMemorizationList(file, U("api  =  نَارٌ")));
    EXPECT_FALSE(AppendToMemorizationList(file, U("api  =  نَارٌ")));
    // The Latin part and the spacing pass through unchanged; only the Arabic letters turn into the
    // file's code page bytes.
    const std::string expected =
        "makan  =  \xC3\xF3\xDF\xF3\xE1\xF3\r\n"
        "api  =  \xE4\xF3\xC7\xD1\xF1\r\n"
        "api  =  \xE4\xF3\xC7\xD1\xF1\r\n";
    EXPECT_EQ(dir.Read("Hafalan.txt"), expected);
}

TEST(AppendToMemorizationList, UnmappableCharactersBecomeQuestionMarks) {
    TempDataDir dir;
    // U+4E2D has no code in the file's code page, so it is written as '?' and the record still
    // gets its CR LF.
    EXPECT_FALSE(AppendToMemorizationList(dir.path() / "Hafalan.txt", u"a\u4E2Db"));
    EXPECT_EQ(dir.Read("Hafalan.txt"), "a?b\r\n");
}

TEST(AppendToMemorizationList, FailuresNameAReasonAndWriteNothing) {
    TempDataDir dir;
    // A directory at the file's path makes the open fail, and the error must carry a non-empty
    // message, not just be present.
    std::filesystem::create_directory(dir.path() / "Hafalan.txt");  // cannot be opened
    const auto error = AppendToMemorizationList(dir.path() / "Hafalan.txt", u"x");
    ASSERT_TRUE(error);
    EXPECT_FALSE(error->isEmpty());
    // A folder that cannot be made (a file stands where it would go).
    dir.WriteBytes("plain", "x");
    // The missing folders cannot be made because "plain" is a regular file, and that file must
    // keep its single byte.
    const auto blocked =
        AppendToMemorizationList(dir.path() / "plain" / "no" / "Hafalan.txt", u"x");
    ASSERT_TRUE(blocked);
    EXPECT_EQ(dir.Read("plain"), "x");
}

TEST(AppendToMemorizationList, MakesTheFolderOfANewList) {
    // Installed, the list lives in the user's data folder, which the first save makes.
    TempDataDir dir;
    // Two missing folder levels are created before the first record is written.
    const auto file = dir.path() / "share" / "tervolan" / "Hafalan.txt";
    EXPECT_FALSE(AppendToMemorizationList(file, u"api"));
    EXPECT_EQ(TempDataDir::ReadFile(file), "api\r\n");
}

TEST(AppendToMemorizationList, AFullDiskIsReported) {
    // Writes to /dev/full fail with a no-space error, so the returned message must mention space.
    // Systems without the device skip the check.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    const auto error = AppendToMemorizationList("/dev/full", u"makan");
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->contains("space")) << error->toStdString();
}

#ifdef __unix__
// A file size limit lets only part of a record reach the disk, as a disk that fills up
// during the write does; the list must be left as it was.
TEST(AppendToMemorizationList, APartlyWrittenRecordIsCutOffAgain) {
    TempDataDir dir;
    dir.WriteBytes("Hafalan.txt", "lama\r\n");
    std::optional<QString> error;
    {
        // With a limit of 10, only 4 of the record's 17 bytes fit after the 6 already there. The
        // function has to cut the file back to its old length. Active must hold, or nothing would
        // be cut short.
        testing::FileSizeLimit limit(10);
        ASSERT_TRUE(limit.Active());
        error = AppendToMemorizationList(dir.path() / "Hafalan.txt", u"makan  =  minum");
    }
    ASSERT_TRUE(error);
    // The limit's scope has ended, so this read is not affected by it.
    EXPECT_EQ(dir.Read("Hafalan.txt"), "lama\r\n");
}
#endif

// Two panes as a lookup leaves them: lines ending in line breaks.
class PaneSelection : public ::testing::Test {
  protected:
    void SetUp() override {
        fiil.setPlainText(QString::fromStdU16String(U("makan  =  أَكَلَ\nminum  =  شَرِبَ\n")));
        isim.setPlainText(QString::fromStdU16String(U("api  =  نَارٌ\n\n")));
    }
    // Anchor at start, cursor at end; passing start == end clears that pane's selection.
    static void Select(QTextEdit& pane, int start, int end) {
        QTextCursor c(pane.document());
        c.setPosition(start);
        c.setPosition(end, QTextCursor::KeepAnchor);
        pane.setTextCursor(c);
    }
    // Runs the save with no parent widget, stores its result in saved, and returns the message box
    // it would have shown, if any.
    std::optional<testing::ShownMessage> Save() {
        return testing::CatchMessageBox(
            [&] { saved = SaveSelectionToList(nullptr, fiil, isim, File()); });
    }
    std::filesystem::path File() const { return dir.path() / "Hafalan.txt"; }

    TempDataDir dir;
    QTextEdit fiil;
    QTextEdit isim;
    bool saved = false;
};

const std::string kMakan = "makan  =  \xC3\xF3\xDF\xF3\xE1\xF3";
const std::string kMinum = "minum  =  \xD4\xF3\xD1\xF6\xC8\xF3";
const std::string kApi = "api  =  \xE4\xF3\xC7\xD1\xF1";

TEST_F(PaneSelection, SavedRecordsMatchTheSelectionByteForByte) {
    struct Case {
        const char* name;
        bool inFiil;
        int start, end;
        std::string record;
    };
    const Case cases[] = {
        {"whole line with its break", true, 0, 17, kMakan + "\r\n"},
        {"line without its break", true, 0, 16, kMakan + "\r\n"},
        {"two lines, one record", true, 0, 33, kMakan + "\r\n" + kMinum + "\r\n"},
        {"part of a line", true, 10, 16, "\xC3\xF3\xDF\xF3\xE1\xF3\r\n"},
        {"non-verb pane", false, 0, 13, kApi + "\r\n"},
        {"two breaks keep one", false, 0, 15, kApi + "\r\n\r\n"},
    };
    // Each case removes the file so the read sees only its own record. It clears both panes so
    // that only the chosen one holds a selection.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(File());
        Select(fiil, 0, 0);
        Select(isim, 0, 0);
        // A selection with or without its line's break yields the same record, and each selected
        // break comes out as CR LF.
        Select(c.inFiil ? fiil : isim, c.start, c.end);
        EXPECT_FALSE(Save());
        EXPECT_TRUE(saved);
        EXPECT_EQ(dir.Read("Hafalan.txt"), c.record);
    }
}

TEST_F(PaneSelection, SavingTwiceAppendsTwoRecords) {
    // Each save appends; nothing is replaced or merged.
    Select(isim, 0, 13);
    Save();
    Save();
    EXPECT_EQ(dir.Read("Hafalan.txt"), kApi + "\r\n" + kApi + "\r\n");
}

TEST_F(PaneSelection, NothingSelectedAsksForASelectionAndWritesNothing) {
    // With no selection in either pane, an information box is shown, saved stays false, and the
    // file is not even created.
    const auto shown = Save();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title, "Kosakata");
    EXPECT_EQ(shown->text, "Kosakata yang akan disimpan belum dipilih (di-blok)");
    EXPECT_EQ(shown->icon, QMessageBox::Information);
    EXPECT_FALSE(saved);
    EXPECT_FALSE(dir.Exists("Hafalan.txt"));
}

TEST_F(PaneSelection, AFailedSaveNamesTheFileAndIsNotReportedAsSaved) {
    // A directory at the list path makes the append fail, so the warning names the file and saved
    // stays false.
    std::filesystem::create_directory(File());
    Select(fiil, 0, 16);
    const auto shown = Save();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->text.contains("Hafalan.txt")) << shown->text.toStdString();
    EXPECT_EQ(shown->icon, QMessageBox::Warning);
    EXPECT_FALSE(saved);
}

TEST_F(PaneSelection, CopyTakesWhicheverPaneHoldsTheSelection) {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();  // copying does not depend on text being there before
    Select(isim, 0, 13);
    // The noun pane's selection is copied even though the verb pane is passed first; 0–13 stops
    // before the break.
    EXPECT_TRUE(CopySelection(fiil, isim));
    EXPECT_EQ(clipboard->text(), QString::fromStdU16String(U("api  =  نَارٌ")));
    Select(isim, 0, 0);
    Select(fiil, 0, 33);
    EXPECT_TRUE(CopySelection(fiil, isim));
    // Copying keeps the plain LF between lines; no CR LF conversion happens here.
    EXPECT_EQ(clipboard->text(), QString::fromStdU16String(U("makan  =  أَكَلَ\nminum  =  شَرِبَ")));
}

TEST_F(PaneSelection, CopyWithoutASelectionLeavesTheClipboardAlone) {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setText("milik pengguna");
    // Without a selection, CopySelection returns false and the user's clipboard text survives.
    EXPECT_FALSE(CopySelection(fiil, isim));
    EXPECT_EQ(clipboard->text(), "milik pengguna");
}

TEST(OpenMemorizationList, StartsTheEditorOnTheExactPathAndCreatesTheFile) {
    TempDataDir dir;
    // Spaces and shell characters in the folder must reach the editor untouched.
    const auto folder = dir.path() / "my words; touch pwned $(id) 'q'";
    std::filesystem::create_directory(folder);
    const auto file = folder / "Hafalan.txt";
    QString launched;
    const auto shown = testing::CatchMessageBox([&] {
        // The callback gets the path and returns whether an editor started; true means no message
        // box is shown.
        OpenMemorizationList(nullptr, file, [&](const QString& path) {
            launched = path;
            return true;
        });
    });
    EXPECT_FALSE(shown);
    EXPECT_EQ(launched, QString::fromStdString(file.string()));
    EXPECT_TRUE(std::filesystem::exists(file));
    // The file is created empty before the launch, so opening writes no record of its own.
    EXPECT_EQ(std::filesystem::file_size(file), 0u);
}

TEST(OpenMemorizationList, MakesTheFolderOfANewList) {
    TempDataDir dir;
    const auto file = dir.path() / "share" / "tervolan" / "Hafalan.txt";
    OpenMemorizationList(nullptr, file, [](const QString&) { return true; });
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
}

TEST(OpenMemorizationList, KeepsAnExistingList) {
    TempDataDir dir;
    dir.WriteBytes("Hafalan.txt", "lama\r\n");
    // An existing list is opened as is and is not truncated.
    OpenMemorizationList(nullptr, dir.path() / "Hafalan.txt", [](const QString&) { return true; });
    EXPECT_EQ(dir.Read("Hafalan.txt"), "lama\r\n");
}

TEST(OpenMemorizationList, AnEditorThatCannotStartIsReported) {
    TempDataDir dir;
    const auto shown = testing::CatchMessageBox([&] {
        // A launcher returning false leads to a message that names the file.
        OpenMemorizationList(nullptr, dir.path() / "Hafalan.txt",
                             [](const QString&) { return false; });
    });
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->text.contains("Hafalan.txt"));
}

// Catches what the desktop would be asked to open, instead of starting an editor.
class UrlCatcher : public QObject {
    Q_OBJECT
  public slots:
    // Slot named in setUrlHandler. QDesktopServices calls it for each file URL instead of passing
    // the URL to the desktop.
    void open(const QUrl& url) { urls.push_back(url); }

  public:
    std::vector<QUrl> urls;
};

#ifndef Q_OS_WIN
TEST(LaunchTextEditor, HandsTheDesktopTheFileAsOneUrl) {
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    const QString path = "/tmp/a b/$(touch x);'q'/Hafalan.txt";
    EXPECT_TRUE(LaunchTextEditor(path));
    // The handler is unset right after the call, so later code reaches the real desktop again.
    QDesktopServices::unsetUrlHandler("file");
    ASSERT_EQ(catcher.urls.size(), 1u);
    // toLocalFile returning the exact path shows that spaces, quotes and $(...) travelled inside
    // one URL without being split or run.
    EXPECT_EQ(catcher.urls[0].toLocalFile(), path);
}
#endif

#ifdef __unix__
// A stand-in editor that writes down the arguments it was started with.
TEST(StartFirstEditor, PassesThePathAsOneArgumentWithoutAShell) {
    TempDataDir dir;
    const auto bin = dir.path() / "bin";
    std::filesystem::create_directory(bin);
    const auto record = dir.path() / "args.txt";
    // The script writes its argument count and first argument to a .tmp file, then renames it, so
    // the polling loop never reads a half-written record.
    dir.WriteBytes("bin/fake-editor", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" +
                                          record.string() + ".tmp\" && mv \"" + record.string() +
                                          ".tmp\" \"" + record.string() + "\"\n");
    // owner_all gives the script the execute bit it needs to be started.
    std::filesystem::permissions(bin / "fake-editor", std::filesystem::perms::owner_all);
    const QString path = QString::fromStdString(
        (dir.path() / "a b; touch pwned $(touch pwned2) `id`" / "Hafalan.txt").string());
    const QStringList searchPaths{QString::fromStdString(bin.string())};
    // Names are looked up only in searchPaths; when no candidate is found, the result is false.
    EXPECT_FALSE(StartFirstEditor(path, {"no-such-editor"}, searchPaths));
    // The missing first name is passed over and the next one is started.
    ASSERT_TRUE(StartFirstEditor(path, {"no-such-editor", "fake-editor"}, searchPaths));
    // The editor runs on its own, so this waits up to 500 × 10 ms for its record to appear.
    for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i) QTest::qWait(10);
    // A count of 1 and the unchanged path show the path arrived as a single argument, with no
    // shell splitting it.
    EXPECT_EQ(TempDataDir::ReadFile(record), "1\n" + path.toStdString() + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "pwned"));
    // $(touch pwned2) would create its file in the current directory, so that is where the check
    // looks.
    EXPECT_FALSE(std::filesystem::exists("pwned2"));
}
#endif

}  // namespace
}  // namespace tervolan::mainwindow

#include "memorization_list_test.moc"
