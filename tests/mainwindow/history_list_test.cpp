/*
 * Checks SearchHistory, the list of searched words and its position behind the previous and next
 * commands. A table of sessions, written in a small step language, is replayed through Apply, and
 * then the list, the position and both Can-go answers are compared. Apply sets and clears
 * Navigating and PickingFromList around RecordSearch, so those flags decide whether a lookup gets
 * recorded. Separate tests cover text kept as typed, Reset, AddToHistory on its own, stepping at
 * the ends, and the cap on length, where FullHistory fills the list to kMaxEntries before each
 * test.
 */
#include "mainwindow/history_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tervolan::mainwindow {
namespace {

// One step of a session: "+w" searches w, "<" previous, ">" next, "p:w" a pick of w from
// the list (looked up, not recorded), "n:w" a lookup while Navigating is still set.
void Apply(SearchHistory& h, const std::string& step) {
    // Each char is widened to one UTF-16 unit, so steps must be ASCII: "p:w1" and "+w1" both give
    // w1, while "+" or "<" give an empty word.
    const std::u16string word(step.begin() + (step.size() > 1 && step[1] == ':' ? 2 : 1),
                              step.end());
    switch (step[0]) {
        case '+':
            h.Navigating = false;  // Enter clears the flag before the lookup
            h.RecordSearch(word);
            break;
        case '<':
            // After a step the window looks the reached entry up again. The sequences show that
            // this lookup is not recorded: "+w1", "+w2", "<" leaves {w1, w2}.
            ASSERT_TRUE(h.StepPrevious());
            h.RecordSearch(h.HistoryList[h.HistoryPos]);
            break;
        case '>':
            ASSERT_TRUE(h.StepNext());
            h.RecordSearch(h.HistoryList[h.HistoryPos]);
            break;
        case 'p':
            // The flag is set only around this one lookup and is cleared after it, so a following
            // "+" step records normally.
            h.PickingFromList = true;
            h.Navigating = false;
            h.RecordSearch(word);
            h.PickingFromList = false;
            break;
        case 'n':
            // The flags stay as the previous step left them, so after "<" Navigating is still set
            // and nothing is recorded.
            h.RecordSearch(word);
            break;
        default:
            FAIL() << step;
    }
}

// The name becomes the test name, and steps are replayed in order. The other fields are the
// expected list, position, CanGoPrevious and CanGoNext after the last step.
struct Sequence {
    const char* name;
    std::vector<std::string> steps;
    std::vector<std::u16string> list;
    int pos;
    bool previous;
    bool next;
};

class HistorySequence : public ::testing::TestWithParam<Sequence> {};

TEST_P(HistorySequence, EndsWithTheListPositionAndCommands) {
    const Sequence& s = GetParam();
    SearchHistory h;
    // One history carries through all steps, so each step sees the state the earlier ones left.
    for (const std::string& step : s.steps) Apply(h, step);
    EXPECT_EQ(h.HistoryList, s.list);
    EXPECT_EQ(h.HistoryPos, s.pos);
    EXPECT_EQ(h.CanGoPrevious(), s.previous);
    EXPECT_EQ(h.CanGoNext(), s.next);
}

// Worked trace for SearchAfterSteppingBack: three searches give [w1, w2, w3] at position 2. Two
// "<" reach position 0. Then +w4 goes in after the current entry, giving [w1, w4, w2, w3] at
// position 1, with both directions open.
INSTANTIATE_TEST_SUITE_P(
    Sessions, HistorySequence,
    ::testing::Values(
        Sequence{"StartUp", {}, {u""}, 0, false, false},
        Sequence{"FirstSearchFillsTheEmptyElement", {"+w1"}, {u"w1"}, 0, false, false},
        Sequence{"SecondSearchAppends", {"+w1", "+w2"}, {u"w1", u"w2"}, 1, true, false},
        Sequence{"SearchAfterSteppingBackIsInsertedAfterTheCurrentEntry",
                 {"+w1", "+w2", "+w3", "<", "<", "+w4"},
                 {u"w1", u"w4", u"w2", u"w3"},
                 1,
                 true,
                 true},
        Sequence{"SameWordTwiceIsRecordedTwice", {"+w1", "+w1"}, {u"w1", u"w1"}, 1, true, false},
        Sequence{"EmptyFirstSearchStillCountsAsEmpty", {"+", "+w1"}, {u"w1"}, 0, false, false},
        Sequence{"EmptySecondSearchIsRecorded", {"+w1", "+"}, {u"w1", u""}, 1, true, false},
        Sequence{"PickIsNotRecorded", {"+w1", "+w2", "p:w1"}, {u"w1", u"w2"}, 1, true, false},
        Sequence{"LookupsWhileNavigatingAreNotRecorded",
                 {"+w1", "+w2", "<", "n:clip", "n:board"},
                 {u"w1", u"w2"},
                 0,
                 false,
                 true},
        Sequence{"EnterAfterNavigatingRecordsAgain",
                 {"+w1", "+w2", "<", ">", "+w3"},
                 {u"w1", u"w2", u"w3"},
                 2,
                 true,
                 false},
        Sequence{"BackAndForthKeepsTheList",
                 {"+a", "+b", "+c", "<", "<", ">"},
                 {u"a", u"b", u"c"},
                 1,
                 true,
                 true},
        Sequence{"SearchAtTheStartAfterStepping",
                 {"+a", "+b", "<", "+c"},
                 {u"a", u"c", u"b"},
                 1,
                 true,
                 true}),
    [](const auto& info) { return std::string(info.param.name); });

// Leading spaces, the trailing space and the vowel marks all survive, so RecordSearch neither
// trims nor normalises.
TEST(SearchHistory, VowelledTextIsRecordedAsTyped) {
    SearchHistory h;
    h.RecordSearch(u"  كَتَبَ ");
    h.RecordSearch(u"أكل");
    EXPECT_EQ(h.HistoryList, (std::vector<std::u16string>{u"  كَتَبَ ", u"أكل"}));
}

// Only an empty single element is overwritten (compare FirstSearchFillsTheEmptyElement). A
// non-empty one is kept, and the new word goes at position 1.
TEST(SearchHistory, OneNonEmptyElementGrowsToTwo) {
    SearchHistory h;
    h.HistoryList = {u"lama"};
    h.RecordSearch(u"baru");
    EXPECT_EQ(h.HistoryList, (std::vector<std::u16string>{u"lama", u"baru"}));
    EXPECT_EQ(h.HistoryPos, 1);
}

// AddToHistory only writes into room made beforehand; RecordSearch makes the room and then adds.
TEST(SearchHistory, AddToHistoryWithoutGrowthChangesNothing) {
    SearchHistory h;
    h.HistoryList = {u"a", u"b"};
    h.HistoryPos = 1;
    h.AddToHistory(u"c");  // the caller forgot to grow the list
    EXPECT_EQ(h.HistoryList, (std::vector<std::u16string>{u"a", u"b"}));
    EXPECT_EQ(h.HistoryPos, 1);
}

// With one entry both steps fail, and a failed step neither sets Navigating nor moves the
// position.
TEST(SearchHistory, StepsStopAtTheEnds) {
    SearchHistory h;
    h.RecordSearch(u"a");
    EXPECT_FALSE(h.StepPrevious());
    EXPECT_FALSE(h.StepNext());
    EXPECT_FALSE(h.Navigating);
    EXPECT_EQ(h.HistoryPos, 0);
}

// Reset returns to the start-up state shown by the StartUp sequence: one empty element at position
// 0, with Navigating cleared.
TEST(SearchHistory, ResetForgetsEverything) {
    SearchHistory h;
    h.RecordSearch(u"a");
    h.RecordSearch(u"b");
    h.Navigating = true;
    h.Reset();
    EXPECT_EQ(h.HistoryList, std::vector<std::u16string>{u""});
    EXPECT_EQ(h.HistoryPos, 0);
    EXPECT_FALSE(h.Navigating);
}

// The position is 16-bit: a full list drops its oldest entry so the position never wraps.
class FullHistory : public ::testing::Test {
  protected:
    // The list is cleared first because a fresh history already holds one empty element. It then
    // holds w0 to w(kMaxEntries-1), with the position on the last entry.
    void SetUp() override {
        h.HistoryList.clear();
        for (std::size_t i = 0; i < SearchHistory::kMaxEntries; ++i)
            h.HistoryList.push_back(u"w" + Num(i));
        h.HistoryPos = static_cast<std::int16_t>(SearchHistory::kMaxEntries - 1);
    }
    // Digits are ASCII, so widening byte by byte gives the same text in UTF-16.
    static std::u16string Num(std::size_t i) {
        const std::string s = std::to_string(i);
        return std::u16string(s.begin(), s.end());
    }
    SearchHistory h;
};

// The list stays at kMaxEntries and the position points at back(), so the last index kMaxEntries-1
// is 32766; that makes the cap 32767, the largest int16_t. The new word is appended, w0 is
// dropped, and the position keeps pointing at the newest entry.
TEST_F(FullHistory, SearchAtTheEndDropsTheOldestEntry) {
    h.RecordSearch(u"new");
    ASSERT_EQ(h.HistoryList.size(), SearchHistory::kMaxEntries);
    EXPECT_EQ(h.HistoryList.front(), u"w1");
    EXPECT_EQ(h.HistoryList.back(), u"new");
    EXPECT_EQ(h.HistoryPos, 32766);
    EXPECT_EQ(h.HistoryList[h.HistoryPos], u"new");
    h.RecordSearch(u"newer");
    EXPECT_EQ(h.HistoryPos, 32766);
    EXPECT_EQ(h.HistoryList[h.HistoryPos - 1], u"new");
    EXPECT_FALSE(h.CanGoNext());
}

// Inserting after index 100 and then dropping w0 shifts the older part down by one. So w100 moves
// to 99, "new" sits at 100 (the position), and w101 stays at 101.
TEST_F(FullHistory, SearchInTheMiddleKeepsTheCurrentEntryAndOrder) {
    h.HistoryPos = 100;
    h.RecordSearch(u"new");
    ASSERT_EQ(h.HistoryList.size(), SearchHistory::kMaxEntries);
    EXPECT_EQ(h.HistoryPos, 100);
    EXPECT_EQ(h.HistoryList[99], u"w100");
    EXPECT_EQ(h.HistoryList[100], u"new");
    EXPECT_EQ(h.HistoryList[101], u"w101");
    EXPECT_EQ(h.HistoryList.back(), u"w32766");
}

// Dropping the oldest entry here would remove the current entry w0, so the last entry (w32766)
// goes instead. "new" lands at 1 and the position follows it.
TEST_F(FullHistory, SearchAtTheOldestEntryDropsTheLastOne) {
    h.HistoryPos = 0;
    h.RecordSearch(u"new");
    ASSERT_EQ(h.HistoryList.size(), SearchHistory::kMaxEntries);
    EXPECT_EQ(h.HistoryPos, 1);
    EXPECT_EQ(h.HistoryList[0], u"w0");
    EXPECT_EQ(h.HistoryList[1], u"new");
    EXPECT_EQ(h.HistoryList.back(), u"w32765");
}

}  // namespace
}  // namespace tervolan::mainwindow
