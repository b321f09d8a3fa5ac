// Looking words up in the real main window: typing and Enter, the history commands, picks
// from the list, the Change step, double-clicks and the right button in the panes, copy,
// save and the memorization list.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QUrl>

#include "dialogs/modal_message.h"
#include "dictionary/settings_store.h"
#include "lookup/find_entries.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/main_toolbar.h"
#include "mainwindow/result_pane.h"
#include "mainwindow/status_panels.h"
#include "mainwindow/study_commands.h"
#include "options/appearance_settings.h"
#include "staged_data.h"
#include "study/memorization_window.h"

// Readable failure output for the texts the window shows.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace tervolan::mainwindow {
namespace {

using testing::U;

// Two overloads, so tests can pass history entries (UTF-16) or UTF-8 literals alike.
QString Q(const std::u16string& s) {
    return QString::fromStdU16String(s);
}
QString Q(const char* utf8) {
    return QString::fromUtf8(utf8);
}
// A pane text with CR LF line ends as the pane's plain text shows it.
QString PlainLines(const std::u16string& paneText) {
    // The engine ends lines with CR LF, but toPlainText gives "\n", so expected pane texts go
    // through this first.
    return Q(paneText).replace("\r\n", "\n");
}

class LookupWindowTest : public ::testing::Test {
  protected:
    // Each test gets its own copy of the staged data and an in-memory settings store. The ASSERT
    // stops a test whose window did not load, before it touches widgets.
    void SetUp() override {
        testing::CopyStagedData(dir);
        dict = std::make_unique<dictionary::Dictionary>(dir.path());
        w = std::make_unique<frmMain>(*dict, store, "tervolan", appearance);
        ASSERT_EQ(w->Form_Load(), dictionary::LoadOutcome::Loaded);
    }

    // One character at a time: key clicks cannot carry Arabic text.
    void Type(const char* utf8) {
        // One event per UTF-16 unit, so vowel marks arrive one by one and the box's per-character
        // handling sees each.
        for (QChar c : Q(utf8))
            QTest::sendKeyEvent(QTest::Click, w->cmbCari, Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
    }
    void Enter() { QTest::keyClick(w->cmbCari, Qt::Key_Return); }
    void Search(const char* utf8) {
        // Selecting everything first makes the typed text replace the box's previous text instead
        // of adding to it.
        w->cmbCari->lineEdit()->selectAll();
        Type(utf8);
        Enter();
    }
    void ShowAndActivate() {
        // Tests that depend on focus, real mouse events or minimising need a shown, active window;
        // offscreen windows are not active until this wait succeeds.
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    bool Enabled(const char* key) const { return w->Toolbar1->Button(key)->isEnabled(); }
    void ExpectNavigation(bool previous, bool next) const {
        // The menu items and the toolbar buttons are checked together, so both must follow the
        // history for each direction.
        const MainMenus& m = w->Menus();
        EXPECT_EQ(m.MFSebelum->isEnabled(), previous);
        EXPECT_EQ(Enabled("Sebelum"), previous);
        EXPECT_EQ(m.MFSesudah->isEnabled(), next);
        EXPECT_EQ(Enabled("Sesudah"), next);
    }
    std::vector<QString> ListRows() const {
        std::vector<QString> rows;
        for (int i = 0; i < w->cmbCari->count(); ++i) rows.push_back(w->cmbCari->itemText(i));
        return rows;
    }
    static void Select(QTextEdit& pane, int start, int end) {
        QTextCursor c(pane.document());
        // The anchor goes at start and the position at end, giving a selection over [start, end).
        c.setPosition(start);
        c.setPosition(end, QTextCursor::KeepAnchor);
        pane.setTextCursor(c);
    }
    // Double-clicks the character at `position` of a pane, as the mouse would.
    static void DoubleClickAt(QTextEdit& pane, int position) {
        QTextCursor c(pane.document());
        c.setPosition(position);
        // The caret rectangle sits between characters; shifting 2 pixels right puts the point over
        // a character, not on the boundary.
        const QPoint at = pane.cursorRect(c).center() + QPoint(2, 0);
        // A real double-click ends with a release, which QTest's double-click leaves out.
        QTest::mouseClick(pane.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(pane.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(pane.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    testing::TempDataDir dir;
    dictionary::MemorySettingsStore store;
    options::AppearanceSettings appearance;
    std::unique_ptr<dictionary::Dictionary> dict;
    std::unique_ptr<frmMain> w;
};

// The panes show what the engine finds (the shipped vocabulary grows, so the lines are
// compared with the engine's and checked for the entry each word must bring up).
struct TypedCase {
    const char* typed;
    // An empty string means "must be empty"; otherwise the pane must contain this text. Both panes
    // must also equal the engine's own output for the typed text.
    const char* fiilHas;  // "" when the pane must stay empty
    const char* isimHas;
    int view;
};

class TypedWord : public LookupWindowTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedWord, FillsThePanesTheStatusAndTheView) {
    const TypedCase& c = GetParam();
    Type(c.typed);
    Enter();
    const lookup::LookupResult r = lookup::FindEntries(*dict, U(c.typed));
    const QString fiil = w->txtterjemah_Fiil->toPlainText();
    const QString isim = w->txtTerjemah_Isim->toPlainText();
    EXPECT_EQ(fiil, PlainLines(r.FiilText));
    EXPECT_EQ(isim, PlainLines(r.IsimText));
    // The panes are checked one after the other against their own expected fragment.
    for (const auto& [pane, has] : {std::pair{fiil, c.fiilHas}, std::pair{isim, c.isimHas}}) {
        if (*has == '\0')
            EXPECT_EQ(pane, "");
        else
            EXPECT_TRUE(pane.contains(Q(has))) << pane.toStdString();
    }
    EXPECT_EQ(w->SB->Text(), Q(lookup::StatusText(r)));
    EXPECT_EQ(w->Layout().ViewMode, c.view);
    // The box keeps the text as typed, wholly selected, and the history has it as typed.
    EXPECT_EQ(w->cmbCari->currentText(), Q(c.typed));
    EXPECT_EQ(w->cmbCari->lineEdit()->selectedText(), Q(c.typed));
    EXPECT_EQ(w->HistoryList, std::vector<std::u16string>{U(c.typed)});
    EXPECT_TRUE(w->txtterjemah_Fiil->isVisibleTo(w.get()));
    EXPECT_TRUE(w->txtTerjemah_Isim->isVisibleTo(w.get()));
    // After a lookup the Fiil pane's cursor is back at the start.
    EXPECT_EQ(w->txtterjemah_Fiil->textCursor().position(), 0);
}

// The unvowelled and vowelled forms fill both panes, giving view 0. The next word fills only Fiil
// (view 1) and the one after only Isim (view 2). The unmatched text leaves both panes empty, with
// view 0.
INSTANTIATE_TEST_SUITE_P(
    Words, TypedWord,
    ::testing::Values(TypedCase{"كتب", "  =  كَتَبَ – يَكْتُبُ", "  =  كِتَابٌ ج كُتُبٌ", 0},
                      TypedCase{"كَتَبَ", "  =  كَتَبَ – يَكْتُبُ", "  =  كِتَابٌ ج كُتُبٌ", 0},
                      TypedCase{"أَطْعَمَ", "memberi makan  =  أَطْعَمَ – يُطْعِمُ", "", 1},
                      TypedCase{"مدرسة", "", "  =  مَدْرَسَةٌ ج مَدَارِسُ", 2},
                      TypedCase{"qqqzzz", "", "", 0}));

TEST_F(LookupWindowTest, IndonesianAndWildcardResultsMatchTheEngine) {
    // Best matches first unless Options says vocabulary order; the switch applies at once.
    for (const char* stored : {"", "0", "1"}) {
        // The empty value saves nothing, so the first pass runs with the setting unset. The loop
        // order matters because the store keeps "0" into the "1" pass.
        if (*stored) store.SaveSetting("tervolan", "Options", "Rank Results", stored);
        // Only "0" selects vocabulary order; unset and "1" both give match order.
        const auto order = std::string(stored) == "0" ? lookup::ResultOrder::Vocabulary
                                                      : lookup::ResultOrder::Match;
        // "*" goes through the same comparison, so wildcard output must also equal the engine's.
        for (const char* word : {"makan", "ilmu", "*"}) {
            SCOPED_TRACE(std::string(word) + " / stored '" + stored + "'");
            Search(word);
            const lookup::LookupResult r = lookup::FindEntries(*dict, U(word), order);
            EXPECT_EQ(w->txtterjemah_Fiil->toPlainText(), PlainLines(r.FiilText));
            EXPECT_EQ(w->txtTerjemah_Isim->toPlainText(), PlainLines(r.IsimText));
            EXPECT_EQ(w->SB->Text(), Q(lookup::StatusText(r)));
        }
    }
    // The two orders do differ on the shipped vocabulary.
    EXPECT_NE(lookup::FindEntries(*dict, u"ilmu").IsimText,
              lookup::FindEntries(*dict, u"ilmu", lookup::ResultOrder::Vocabulary).IsimText);
}

TEST_F(LookupWindowTest, UpAndDownInTheBoxStepFromTheCurrentEntry) {
    Search("makan");
    Search("api");
    Search("buku");
    // Three searches leave the box on the last row, matching history position 2.
    EXPECT_EQ(w->cmbCari->currentIndex(), 2);
    QTest::keyClick(w->cmbCari, Qt::Key_Up);
    EXPECT_EQ(w->cmbCari->currentText(), "api");
    EXPECT_TRUE(w->txtTerjemah_Isim->toPlainText().contains("api"));
    QTest::keyClick(w->cmbCari, Qt::Key_Down);
    EXPECT_EQ(w->cmbCari->currentText(), "buku");
    // The last row has nothing below it, so the text stays and no lookup moves anything.
    QTest::keyClick(w->cmbCari, Qt::Key_Down);  // the last entry: nowhere further
    EXPECT_EQ(w->cmbCari->currentText(), "buku");
    EXPECT_EQ(ListRows(), (std::vector<QString>{"makan", "api", "buku"}));
}

TEST_F(LookupWindowTest, PreviousAndNextWalkTheHistoryWithoutRecording) {
    ExpectNavigation(false, false);
    Search("w1");
    ExpectNavigation(false, false);
    Search("w2");
    ExpectNavigation(true, false);
    Search("كتب");
    EXPECT_EQ(w->HistoryPos, 2);

    // The mnu and MF menu actions and the toolbar button are each triggered, so every route to
    // previous and next is exercised.
    w->Menus().mnuSebelum->trigger();
    EXPECT_EQ(w->cmbCari->currentText(), "w2");
    ExpectNavigation(true, true);
    w->Toolbar1->Button("Sebelum")->trigger();
    EXPECT_EQ(w->cmbCari->currentText(), "w1");
    EXPECT_EQ(w->HistoryPos, 0);
    ExpectNavigation(false, true);
    // From position 0, two steps forward reach the third entry. The lookup then refills the panes,
    // but the list stays at three entries.
    w->Menus().MFSesudah->trigger();
    w->Menus().mnuSesudah->trigger();
    EXPECT_EQ(w->cmbCari->currentText(), Q("كتب"));
    EXPECT_TRUE(w->txtterjemah_Fiil->toPlainText().startsWith(Q("menulis; ")));
    ExpectNavigation(true, false);
    EXPECT_EQ(w->HistoryList.size(), 3u);

    // Back twice, then a new search goes in after the current entry.
    w->Menus().MFSebelum->trigger();
    w->Menus().MFSebelum->trigger();
    Search("w4");
    // This is the same insert-after-current rule as SearchHistory: from position 0, w4 goes to
    // index 1.
    EXPECT_EQ(w->HistoryList, (std::vector<std::u16string>{u"w1", u"w4", u"w2", U("كتب")}));
    EXPECT_EQ(w->HistoryPos, 1);
    ExpectNavigation(true, true);
    EXPECT_EQ(ListRows(), (std::vector<QString>{"w1", "w4", "w2", Q("كتب")}));
    EXPECT_EQ(w->cmbCari->currentText(), "w4");  // the list was rebuilt, the text kept
}

TEST_F(LookupWindowTest, LookupsAfterNavigatingAreNotRecordedUntilTheNextEnter) {
    Search("w1");
    Search("w2");
    w->Menus().mnuSebelum->trigger();
    // The clipboard road: text into the box, then a lookup.
    w->cmbCari->setEditText(Q("كتاب"));
    w->LookupWord();
    EXPECT_EQ(w->HistoryList, (std::vector<std::u16string>{u"w1", u"w2"}));
    EXPECT_EQ(w->txtTerjemah_Isim->toPlainText(),
              PlainLines(lookup::FindEntries(*dict, U("كتاب")).IsimText));
    // Enter clears the flag. The current entry is still w1 at position 0, so w3 goes in after it.
    Search("w3");
    EXPECT_EQ(w->HistoryList, (std::vector<std::u16string>{u"w1", u"w3", u"w2"}));
}

TEST_F(LookupWindowTest, APickFromTheListLooksUpWithoutRecordingOrRebuilding) {
    Search("كتب");
    Search("مدرسة");
    ASSERT_EQ(ListRows().size(), 2u);
    // Setting the index to row 1 first means the Up key then moves the box's own selection to row
    // 0.
    w->cmbCari->setCurrentIndex(1);
    QTest::keyClick(w->cmbCari, Qt::Key_Up);  // moving through the list picks row 0
    EXPECT_EQ(w->cmbCari->currentText(), Q("كتب"));
    EXPECT_EQ(w->cmbCari->currentIndex(), 0);
    EXPECT_TRUE(w->txtterjemah_Fiil->toPlainText().startsWith(Q("menulis; ")));
    EXPECT_EQ(w->HistoryList, (std::vector<std::u16string>{U("كتب"), U("مدرسة")}));
    // The pick is looked up but not recorded, and the position stays at 1 even though the box now
    // shows row 0.
    EXPECT_EQ(w->HistoryPos, 1);
    QTest::keyClick(w->cmbCari, Qt::Key_Down);
    // The box's index stays on the row reached; a rebuilt list would have started at 0.
    EXPECT_EQ(w->cmbCari->currentIndex(), 1);  // a rebuilt list would have started at 0
    EXPECT_EQ(w->HistoryList.size(), 2u);
    // The last lookup, of row 1, found only Isim entries, so the view is 2.
    EXPECT_EQ(w->Layout().ViewMode, 2);
}

TEST_F(LookupWindowTest, EnterInTheEmptyBoxAtStartRecordsAnEmptyRow) {
    w->cmbCari->lineEdit()->clear();
    // At start-up the empty text fills the single empty element, so there is one empty row and
    // zero counts.
    Enter();
    EXPECT_EQ(w->HistoryList, std::vector<std::u16string>{u""});
    EXPECT_EQ(ListRows(), std::vector<QString>{""});
    EXPECT_EQ(w->SB->Text(), "0 mufrodat: 0 Fiil, 0 Ghair Fiil (Isim atau Haraf).");
    // The next search overwrites that still-empty element instead of appending, so neither
    // direction opens.
    Search("kitab");
    EXPECT_EQ(w->HistoryList, std::vector<std::u16string>{u"kitab"});
    ExpectNavigation(false, false);
}

TEST_F(LookupWindowTest, DictLinesVanishAsTheyAreTyped) {
    w->cmbCari->lineEdit()->clear();
    // "(" is dropped as it arrives.
    Type("(كتب");
    EXPECT_EQ(w->cmbCari->currentText(), Q("كتب"));
    // "؟" is dropped too.
    Type("؟");
    EXPECT_EQ(w->cmbCari->currentText(), Q("كتب"));
    // "ـ" and "." never reach the box, while "ي" does; the cursor ends after the four letters
    // kept.
    Type("ـي.");
    EXPECT_EQ(w->cmbCari->currentText(), Q("كتبي"));
    EXPECT_EQ(w->cmbCari->lineEdit()->cursorPosition(), 4);
    Enter();
    EXPECT_EQ(w->HistoryList, std::vector<std::u16string>{U("كتبي")});
}

TEST_F(LookupWindowTest, DoubleClickOnAWordLooksItUpAndRecordsIt) {
    ShowAndActivate();
    Search("كتب");
    Search("w2");
    // The double-click must record even though Navigating is set.
    w->Menus().mnuSebelum->trigger();  // navigating: the double-click must still record
    // "buku; kitab; surat  =  كِتَابٌ ..." : double-click inside "kitab".
    DoubleClickAt(*w->txtTerjemah_Isim, 7);
    EXPECT_EQ(w->cmbCari->currentText(), "kitab");
    // The history was at position 0 after the step back, so "kitab" goes in after the first entry.
    EXPECT_EQ(w->HistoryList, (std::vector<std::u16string>{U("كتب"), u"kitab", u"w2"}));
    EXPECT_EQ(w->HistoryPos, 1);
    EXPECT_EQ(ListRows().size(), 3u);
    EXPECT_EQ(w->SB->Text(), Q(lookup::StatusText(lookup::FindEntries(*dict, u"kitab"))));

    Search("كتب");
    const QString line = w->txtTerjemah_Isim->document()->firstBlock().text();
    // The offset of 2 lands inside the vowelled word. The whole word, marks included, reaches the
    // box and is selected there.
    DoubleClickAt(*w->txtTerjemah_Isim, line.indexOf(Q("كِتَابٌ")) + 2);
    EXPECT_EQ(w->cmbCari->currentText(), Q("كِتَابٌ"));
    EXPECT_EQ(w->cmbCari->lineEdit()->selectedText(), Q("كِتَابٌ"));
    EXPECT_EQ(w->txtTerjemah_Isim->toPlainText(),
              PlainLines(lookup::FindEntries(*dict, U("كِتَابٌ")).IsimText));
    EXPECT_EQ(w->Layout().ViewMode, 2);
    // A pick that finds text leaves the window as it was, unlike the empty pick below.
    EXPECT_FALSE(w->isMinimized());
}

TEST_F(LookupWindowTest, ALongSelectionLooksUpThePreviousTextAgain) {
    Search("makan");
    const int before = static_cast<int>(w->HistoryList.size());
    // Selecting 20 characters spans more than one word of the line.
    Select(*w->txtterjemah_Fiil, 0, 20);
    // Handlers are called in the order a real double-click gives: the double-click, then the
    // release.
    w->PaneDblClick();
    w->PaneMouseUp(1, w->txtterjemah_Fiil);
    EXPECT_EQ(w->cmbCari->currentText(), "makan");
    // The box keeps "makan", but one entry is added, so the earlier text is looked up and recorded
    // again.
    EXPECT_EQ(static_cast<int>(w->HistoryList.size()), before + 1);
}

TEST_F(LookupWindowTest, AnEmptyPickMinimizesTheWindowAndLooksNothingUp) {
    ShowAndActivate();
    Search("كتب");
    const QString status = w->SB->Text();
    for (const char* selected : {"", " \t "}) {
        SCOPED_TRACE(selected);
        // The state is reset on each pass, so the second pass is also checked for minimising from
        // a restored window.
        w->setWindowState(Qt::WindowNoState);
        w->txtterjemah_Fiil->setPlainText(Q(selected));
        // The selection covers all of the pane's text; for " \t " strlen is 3.
        Select(*w->txtterjemah_Fiil, 0, static_cast<int>(std::strlen(selected)));
        w->PaneDblClick();
        w->PaneMouseUp(1, w->txtterjemah_Fiil);
        EXPECT_TRUE(w->isMinimized());
        EXPECT_EQ(w->cmbCari->currentText(), "");
        // Status and history keep the earlier search, so nothing was looked up.
        EXPECT_EQ(w->SB->Text(), status);
        EXPECT_EQ(w->HistoryList.size(), 1u);
    }
}

TEST_F(LookupWindowTest, TheRightButtonOpensTheViewMenuTheLeftAloneDoesNothing) {
    ShowAndActivate();
    Search("كتب");
    QTest::mouseClick(w->txtterjemah_Fiil->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(20, 10));
    // A left click alone shows no menu and records nothing.
    EXPECT_FALSE(w->Menus().mnuFiil->isVisible());
    EXPECT_EQ(w->HistoryList.size(), 1u);
    QTest::mouseClick(w->txtTerjemah_Isim->viewport(), Qt::RightButton, Qt::NoModifier,
                      QPoint(20, 10));
    // The right button in the Isim pane opens mnuFiil as a popup, and it is hidden again so it
    // does not stay open.
    EXPECT_TRUE(w->Menus().mnuFiil->isVisible());
    w->Menus().mnuFiil->hide();
}

TEST_F(LookupWindowTest, FocusClearsTheOtherPanesSelectionAndSetsTheHelpContext) {
    ShowAndActivate();
    Search("كتب");
    const QString fiilText = w->txtterjemah_Fiil->toPlainText();
    // FocusHelpContext follows whichever of the two panes or the box has focus.
    w->txtterjemah_Fiil->setFocus();
    Select(*w->txtterjemah_Fiil, 0, 7);
    EXPECT_EQ(w->FocusHelpContext, 90);
    w->txtTerjemah_Isim->setFocus();
    // Focus moving to the other pane clears the first pane's selection, but only the selection.
    EXPECT_FALSE(w->txtterjemah_Fiil->textCursor().hasSelection());
    EXPECT_EQ(w->txtterjemah_Fiil->toPlainText(), fiilText);  // deselected, not deleted
    EXPECT_EQ(w->FocusHelpContext, 100);
    w->cmbCari->setFocus();
    EXPECT_EQ(w->FocusHelpContext, 50);
}

TEST_F(LookupWindowTest, CopyAndSaveTakeThePaneSelection) {
    ShowAndActivate();
    Search("مدرسة");
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    w->Menus().mnuSalin->trigger();  // nothing selected: the clipboard stays as it is
    // The clipboard was cleared, and the copy with nothing selected leaves it empty.
    EXPECT_EQ(clipboard->text(), "");

    w->txtTerjemah_Isim->setFocus();
    const QString line = w->txtTerjemah_Isim->document()->firstBlock().text();
    // One past the line length takes in the paragraph break, which the clipboard receives as "\n".
    Select(*w->txtTerjemah_Isim, 0, static_cast<int>(line.size()) + 1);  // the line and its break
    w->Menus().mnuSalin->trigger();
    EXPECT_EQ(clipboard->text(), line + "\n");
    w->Menus().mnuSimpanKeFile->trigger();
    // Saving twice appends the same record twice.
    w->Menus().mnuSimpanKeFile->trigger();
    const std::string record =
        "sekolah; madrasah; aliran  =  "
        "\xE3\xF3\xCF\xFA\xD1\xF3\xD3\xF3\xC9\xF1 \xCC "
        "\xE3\xF3\xCF\xF3\xC7\xD1\xF6\xD3\xF5\r\n";
    // The file is compared byte for byte. The selected break adds no second line end: each record
    // ends in exactly one CR LF.
    EXPECT_EQ(dir.Read("Hafalan.txt"), record + record);
}

TEST_F(LookupWindowTest, SavingWithoutASelectionAsksForOne) {
    Search("مدرسة");
    // CatchMessageBox returns what the box would have shown, so the save can be checked without a
    // dialog blocking the test.
    const auto shown = testing::CatchMessageBox([&] { w->Menus().mnuSimpanKeFile->trigger(); });
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title, "Kosakata");
    EXPECT_EQ(shown->text, "Kosakata yang akan disimpan belum dipilih (di-blok)");
    // Refusing the save leaves no file behind.
    EXPECT_FALSE(dir.Exists("Hafalan.txt"));
}

// QDesktopServices calls the slot by the name passed to setUrlHandler, so the editor request is
// collected here instead of launching anything.
class UrlCatcher : public QObject {
    Q_OBJECT
  public slots:
    void open(const QUrl& url) { urls.push_back(url); }

  public:
    std::vector<QUrl> urls;
};

TEST_F(LookupWindowTest, HapalanOpensTheListWindowWhichFollowsSavesAndOpensTheEditor) {
    ShowAndActivate();
    Search("مدرسة");
    w->txtTerjemah_Isim->setFocus();
    const QString line = w->txtTerjemah_Isim->document()->firstBlock().text();
    // Here the selection stops at the line's end, and the list row equals the line.
    Select(*w->txtTerjemah_Isim, 0, static_cast<int>(line.size()));
    w->Menus().mnuSimpanKeFile->trigger();
    w->Menus().mnuHapalan->trigger();
    study::MemorizationWindow* list = w->Study()->ListWindow();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->windowTitle(), "Daftar Hafalan");
    ASSERT_EQ(list->lstHafalan->count(), 1);
    EXPECT_EQ(list->lstHafalan->item(0)->text(), line);
    // The open list window picks up a save made after it appeared and shows a second row.
    w->Menus().mnuSimpanKeFile->trigger();  // saved while the window is open
    EXPECT_EQ(list->lstHafalan->count(), 2);

    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    list->cmdEditor->click();
    // The handler is removed at once, because catcher is destroyed when the test ends.
    QDesktopServices::unsetUrlHandler("file");
#ifndef Q_OS_WIN
    ASSERT_EQ(catcher.urls.size(), 1u);
    // Where this check runs, the editor button must ask exactly once, for Hafalan.txt in the data
    // directory.
    EXPECT_EQ(std::filesystem::path(catcher.urls[0].toLocalFile().toStdString()),
              dir.path() / "Hafalan.txt");
#endif
    list->close();
}

TEST_F(LookupWindowTest, AkarListsEveryEntryOfTheRootOfALineOrOfATypedRoot) {
    ASSERT_TRUE(w->Menus().mnuAkar->isEnabled());
    EXPECT_EQ(w->Menus().mnuAkar->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    Search("مكتبة");
    w->txtTerjemah_Isim->setFocus();
    // With the cursor at the start of the Isim pane, the root comes from that pane's first line.
    w->txtTerjemah_Isim->moveCursor(QTextCursor::Start);
    w->Menus().mnuAkar->trigger();
    const QString status = w->SB->Text();
    // The root is wrapped in U+2068 and U+2069, the Unicode first-strong-isolate and
    // pop-directional-isolate marks, so it keeps its own direction inside the status text.
    EXPECT_TRUE(status.startsWith(Q("Akar \u2068ك ت ب\u2069: "))) << status.toStdString();
    EXPECT_EQ(w->cmbCari->currentText(), Q("ك ت ب"));
    EXPECT_TRUE(w->txtterjemah_Fiil->document()->firstBlock().text().endsWith(
        Q("كَتَبَ – يَكْتُبُ – كِتَابَةً، كِتَابًا")));
    EXPECT_TRUE(w->txtTerjemah_Isim->toPlainText().contains(Q("مَكْتَبَةٌ")));
    // The spaced root goes into the box and is recorded like a typed search.
    EXPECT_EQ(w->HistoryList.back(), U("ك ت ب"));

    Search("مدرسة");
    Search("د ر س");  // typed with the letters apart
    EXPECT_TRUE(w->SB->Text().startsWith(Q("Akar \u2068د ر س\u2069: ")))
        << w->SB->Text().toStdString();
    w->Menus().mnuSebelum->trigger();
    w->Menus().mnuSebelum->trigger();
    // The history now ends مكتبة, ك ت ب, مدرسة, د ر س at position 3. Two steps back reach ك ت ب,
    // and replaying it gives the root listing again.
    EXPECT_TRUE(w->SB->Text().startsWith(Q("Akar \u2068ك ت ب\u2069: ")))
        << w->SB->Text().toStdString();
}

TEST(LookupWindowWithoutRoots, AkarIsDisabledAndSaysWhy) {
    testing::TempDataDir dir;
    testing::CopyStagedData(dir);
    // Removing Akar.txt before the dictionary is built is what makes the root command unavailable.
    std::filesystem::remove(dir.path() / "Akar.txt");
    dictionary::Dictionary dict(dir.path());
    dictionary::MemorySettingsStore store;
    options::AppearanceSettings appearance;
    frmMain w(dict, store, "tervolan", appearance);
    ASSERT_EQ(w.Form_Load(), dictionary::LoadOutcome::Loaded);
    EXPECT_FALSE(w.Menus().mnuAkar->isEnabled());
    EXPECT_EQ(w.Menus().mnuAkar->toolTip(), kNoRootsTip);
    w.cmbCari->setEditText(Q("ك ت ب"));
    // Without roots, spaced letters are searched as plain text, so the status must not start with
    // "Akar".
    w.LookupWord();  // an ordinary search then
    EXPECT_FALSE(w.SB->Text().startsWith("Akar")) << w.SB->Text().toStdString();
}

}  // namespace
}  // namespace tervolan::mainwindow

#include "lookup_window_test.moc"
