/*
 * Checks the search box's handling of an editable combo box, first through two pure helpers and
 * then through a live widget. CleanSearchText deletes every occurrence of the configured strings
 * and moves the caret back to match. PickedSearchText turns a selection into the text to put in
 * the box. The fixture attaches a SearchBox to a bare QComboBox and drives it with synthetic key
 * events, program calls and history refills. Results are read back from the line edit, the list
 * rows and the signals the box emits.
 */
#include "mainwindow/search_box.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "mainwindow/history_list.h"
#include "support/temp_data_dir.h"

namespace tervolan::mainwindow {
namespace {

using testing::U;

// One table row: the input text and caret, the strings to delete, and the text and caret expected
// afterwards.
struct CleanCase {
    const char* name;
    std::u16string text;
    int caret;
    std::vector<std::u16string> lines;
    std::u16string cleaned;
    int caretAfter;
};

class CleanSearchTextCase : public ::testing::TestWithParam<CleanCase> {};

// The caret moves back only by removals that lie wholly before it. In "a..bcd" with the caret at
// 4, two dots precede it, so 4 - 2 = 2. A removed "XY" that straddles caret 3 leaves it at 3.
TEST_P(CleanSearchTextCase, RemovesTheLinesAndKeepsTheCaretInPlace) {
    const CleanCase& c = GetParam();
    const CleanedSearchText out = CleanSearchText(c.text, c.caret, c.lines);
    EXPECT_EQ(out.Text, c.cleaned);
    EXPECT_EQ(out.Caret, c.caretAfter);
}

// Two cases chain. In "acb", removing "c" forms "ab", which also goes, so the result is "" with
// the caret at 0. A caret of 99 on "a.b" is clamped to 3, then one dot before it gives 2.
INSTANTIATE_TEST_SUITE_P(
    Texts, CleanSearchTextCase,
    ::testing::Values(CleanCase{"TypedAtTheEnd", u"كتب؟", 4, {u"؟", u"."}, u"كتب", 3},
                      CleanCase{"EveryOccurrence", u"a.b.c.", 6, {u"."}, u"abc", 3},
                      CleanCase{"LinesInOrder", u"x(y)", 4, {u"(", u")"}, u"xy", 2},
                      CleanCase{"CaretBeforeTheRemoval", u"ab.cd", 1, {u"."}, u"abcd", 1},
                      CleanCase{"CaretAfterAMiddleRemoval", u"a..bcd", 4, {u"."}, u"abcd", 2},
                      CleanCase{"CaretInsideAStraddlingString", u"abXYcd", 3, {u"XY"}, u"abcd", 3},
                      CleanCase{"RemovalThatJoinsAnotherString", u"acb", 3, {u"ab", u"c"}, u"", 0},
                      CleanCase{"CaseSensitive", u"Ab ab", 5, {u"ab"}, u"Ab ", 3},
                      CleanCase{"NoLines", u"a.b", 3, {}, u"a.b", 3},
                      CleanCase{"EmptyLineRemovesNothing", u"a.b", 2, {u""}, u"a.b", 2},
                      CleanCase{"CaretOutOfRangeIsClamped", u"a.b", 99, {u"."}, u"ab", 2},
                      CleanCase{
                          "TatweelAndJoiners", u"كـتـاب\u200c", 7, {u"ـ", u"\u200c"}, u"كتاب", 4}),
    [](const auto& info) { return std::string(info.param.name); });

// The selected text, the text already in the box, and the text the box should end up with.
struct PickCase {
    const char* name;
    std::u16string selected;
    std::u16string previous;
    std::u16string box;
};

class PickedSearchTextCase : public ::testing::TestWithParam<PickCase> {};

// Vowel marks are not counted toward the length limit. Eleven counted characters keep the previous
// text, but with its tabs dropped: "old\t" becomes "old". Both edges are trimmed and tabs are
// removed, so " a\t b " becomes "a b".
TEST_P(PickedSearchTextCase, TrimsShortSelectionsAndDropsTabs) {
    const PickCase& c = GetParam();
    EXPECT_EQ(PickedSearchText(c.selected, c.previous), c.box);
}

INSTANTIATE_TEST_SUITE_P(
    Selections, PickedSearchTextCase,
    ::testing::Values(PickCase{"Word", u"أَكَلَ", u"old", u"أَكَلَ"},
                      PickCase{"SpacesAtTheEnds", u"  makan ", u"old", u"makan"},
                      PickCase{"TenCharacters", u"0123456789", u"old", u"0123456789"},
                      PickCase{"ElevenCharactersKeepThePreviousText", u"0123456789a", u"old\t",
                               u"old"},
                      PickCase{"VowelMarksDoNotCount", u"إِيَّاكُمَا", u"old", u"إِيَّاكُمَا"},
                      PickCase{"ElevenLettersWithMarks", u"وَاسْتِغْفَارُهُمَا", u"old", u"old"},
                      PickCase{"TabsGo", u"\tarab\t", u"old", u"arab"},
                      PickCase{"SpacesAroundTabsStay", u" a\t b ", u"old", u"a b"},
                      PickCase{"OnlyBlanks", u" \t ", u"old", u""},
                      PickCase{"Nothing", u"", u"old", u""}),
    [](const auto& info) { return std::string(info.param.name); });

// A bare combo box with the search box's handling attached.
class SearchBoxTest : public ::testing::Test {
  protected:
    // The members are built in declaration order, lines then box then search. So both box.get()
    // and lines are ready before SearchBox is constructed, and search is destroyed before the
    // combo box it uses.
    SearchBoxTest() : box(MakeBox()), search(box.get(), lines) {}
    static std::unique_ptr<QComboBox> MakeBox() {
        auto b = std::make_unique<QComboBox>();
        b->setEditable(true);
        return b;
    }
    // Sends each UTF-16 unit as a separate key click carrying text but no key code, so cleaning
    // runs once per typed character.
    void Type(const std::u16string& text) {
        for (char16_t c : text)
            QTest::sendKeyEvent(QTest::Click, box->lineEdit(), Qt::Key_unknown, QString(QChar(c)),
                                Qt::NoModifier);
    }
    QString Text() const { return box->lineEdit()->text(); }

    // Two Arabic punctuation marks plus "ab" and "c", so typing "acb" can make one removal form
    // another.
    std::vector<std::u16string> lines{u"؟", u"،", u"ab", u"c"};
    std::unique_ptr<QComboBox> box;
    SearchBox search;
};

// The "؟" is dropped as soon as it is typed, and the caret stays at the end, at 3. The next "،"
// also vanishes while "ي" is kept.
TEST_F(SearchBoxTest, TypedDictLinesVanishAtOnce) {
    Type(u"كتب؟");
    EXPECT_EQ(Text(), QString::fromStdU16String(u"كتب"));
    EXPECT_EQ(box->lineEdit()->cursorPosition(), 3);
    Type(u"،ي");
    EXPECT_EQ(Text(), QString::fromStdU16String(u"كتبي"));
}

// With the caret at 1, the "،" is deleted and "q" lands at position 1. The caret then sits right
// after it, at 2.
TEST_F(SearchBoxTest, TypingInTheMiddleKeepsTheCaretThere) {
    Type(u"xyz");
    box->lineEdit()->setCursorPosition(1);
    Type(u"،q");
    EXPECT_EQ(Text(), "xqyz");
    EXPECT_EQ(box->lineEdit()->cursorPosition(), 2);
}

// Counting editTextChanged puts a bound on re-cleaning the text. A cleanup that kept triggering
// itself would exceed 10.
TEST_F(SearchBoxTest, ARemovalThatFormsAnotherStringEndsWithoutLooping) {
    QSignalSpy changes(box.get(), &QComboBox::editTextChanged);
    Type(u"acb");  // "ac" loses "c"; then "ab" forms and goes too
    EXPECT_EQ(Text(), "");
    EXPECT_LT(changes.count(), 10);
}

TEST_F(SearchBoxTest, TextSetByTheProgramIsCleanedToo) {
    search.SetText(QString::fromStdU16String(u"؟نار؟"));
    EXPECT_EQ(Text(), QString::fromStdU16String(u"نار"));
}

// Even with "kitab" in the history, typing "ki" must not be extended, and no completer may be
// installed.
TEST_F(SearchBoxTest, NoInlineCompletionFromTheHistory) {
    SearchHistory h;
    h.RecordSearch(u"kitab");
    search.FillHistoryCombo(h);
    search.SetText("");
    Type(u"ki");
    EXPECT_EQ(Text(), "ki");
    EXPECT_EQ(box->completer(), nullptr);
}

// Each expected alignment includes Qt::AlignAbsolute, so left and right are not mirrored by the
// layout direction. Empty text sits at the right. "7 hari" and "b?ku" sit at the left, since their
// first letter is Latin.
TEST_F(SearchBoxTest, TextSitsAtTheEdgeItsOwnDirectionStartsFrom) {
    box->resize(300, 30);
    QLineEdit* edit = box->lineEdit();
    struct Case {
        const char16_t* text;
        Qt::Alignment side;
    } cases[] = {{u"makan", Qt::AlignLeft},
                 {u"كتاب", Qt::AlignRight},
                 {u"", Qt::AlignRight},
                 {u"7 hari", Qt::AlignLeft},
                 {u"b?ku", Qt::AlignLeft}};
    for (const auto& c : cases) {
        search.SetText(QString::fromStdU16String(c.text));
        EXPECT_EQ(edit->alignment() & Qt::AlignHorizontal_Mask, c.side | Qt::AlignAbsolute)
            << QString::fromStdU16String(c.text).toStdString();
    }
    // Drawn, not just flagged: a Latin word starts near the left edge of the box.
    search.SetText("makan");
    edit->setCursorPosition(0);
    // Checks the drawn position: with the caret at 0, the cursor rectangle must fall within the
    // left quarter of the edit.
    EXPECT_LT(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), edit->width() / 4);
}

// While PickingFromList is set, a refill leaves the rows alone, so the recorded "w3" does not
// appear and the count stays 2.
TEST_F(SearchBoxTest, FillHistoryComboListsTheHistoryUnlessPicking) {
    SearchHistory h;
    h.RecordSearch(u"w1");
    h.RecordSearch(u"w2");
    search.FillHistoryCombo(h);
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemText(0), "w1");
    EXPECT_EQ(box->itemText(1), "w2");
    h.RecordSearch(u"w3");
    h.PickingFromList = true;
    search.FillHistoryCombo(h);
    EXPECT_EQ(box->count(), 2);
}

// The text "w2" matches a listed row other than the current one. Moving focus away must neither
// emit Picked nor change the text.
TEST_F(SearchBoxTest, LeavingTheBoxWithAListedTextIsNoPick) {
    QSignalSpy picked(&search, &SearchBox::Picked);
    QWidget window;
    auto* other = new QLineEdit(&window);
    box->setParent(&window);
    other->move(0, 60);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box->addItems({"w1", "w2"});
    box->setCurrentIndex(0);
    search.SetText("w2");
    box->setFocus();
    other->setFocus();
    EXPECT_EQ(picked.count(), 0);
    EXPECT_EQ(Text(), "w2");
    // The window is a local that would delete its child box when destroyed, while the unique_ptr
    // deletes it too. Detaching the box first leaves the unique_ptr as its only owner.
    box->setParent(nullptr);
}

// The refill replaces the rows but restores the typed text and leaves it fully selected.
TEST_F(SearchBoxTest, RefillingCanKeepTheTextSelected) {
    SearchHistory h;
    h.RecordSearch(u"w1");
    h.RecordSearch(u"w2");
    search.SetText("tersimpan");
    search.FillHistoryComboKeepingText(h);
    EXPECT_EQ(box->count(), 2);
    EXPECT_EQ(Text(), "tersimpan");
    EXPECT_EQ(box->lineEdit()->selectedText(), "tersimpan");
}

// Return on the line edit and Enter on the combo box each emit EnterPressed exactly once. Down
// moves the current index from 0 to 1, which counts as a pick and shows "w2".
TEST_F(SearchBoxTest, EnterAndPickAreReported) {
    QSignalSpy enter(&search, &SearchBox::EnterPressed);
    QSignalSpy picked(&search, &SearchBox::Picked);
    box->addItems({"w1", "w2"});
    box->show();
    box->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(box.get()));
    box->setFocus();
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);  // passed on to the box as well
    EXPECT_EQ(enter.count(), 1);
    QTest::keyClick(box.get(), Qt::Key_Enter);
    EXPECT_EQ(enter.count(), 2);
    box->setCurrentIndex(0);
    QTest::keyClick(box.get(), Qt::Key_Down);  // moving through the list picks
    EXPECT_EQ(picked.count(), 1);
    EXPECT_EQ(Text(), "w2");
}

// Only the changed rows are rebuilt; the box must still show the history exactly, whether a
// search adds a row at the end, in the middle after stepping back, or the list is reset.
TEST_F(SearchBoxTest, FillHistoryComboFollowsEveryChangeOfTheHistory) {
    // After every change, expectSame compares the rows one by one with HistoryList and the current
    // index with HistoryPos. It covers three records, a record made after two steps back, and a
    // reset.
    SearchHistory h;
    auto expectSame = [&](const char* when) {
        ASSERT_EQ(box->count(), static_cast<int>(h.HistoryList.size())) << when;
        for (int i = 0; i < box->count(); ++i)
            EXPECT_EQ(box->itemText(i), QString::fromStdU16String(h.HistoryList[i])) << when;
        EXPECT_EQ(box->currentIndex(), h.HistoryPos) << when;
    };
    for (const char16_t* w : {u"w1", u"w2", u"w3"}) {
        h.RecordSearch(w);
        search.FillHistoryCombo(h);
    }
    expectSame("appended");
    h.StepPrevious();
    h.StepPrevious();
    h.Navigating = false;
    h.RecordSearch(u"x");
    search.FillHistoryCombo(h);
    expectSame("inserted after stepping back");
    h.Reset();
    h.RecordSearch(u"y");
    search.FillHistoryCombo(h);
    expectSame("reset");
    EXPECT_EQ(Text(), "y");
}

}  // namespace
}  // namespace tervolan::mainwindow
