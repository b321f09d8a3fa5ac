/*
 * Checks the two helpers a lookup goes through. ViewModeFor turns which kinds of entry were found
 * into a view number. RunLookup looks text up in a dictionary, records it in a SearchHistory
 * unless a flag forbids it, and returns the outcome. One small vocabulary backs every case, and
 * each case checks the recording, the view and the status text together.
 */
#include "mainwindow/lookup_command.h"

#include <gtest/gtest.h>

#include "mainwindow/history_list.h"
#include "support/temp_data_dir.h"

namespace tervolan::mainwindow {
namespace {

using testing::LoadedDictionary;
using testing::Record;
using testing::U;
using testing::U8;

// The first argument alone gives 1 and the second alone gives 2; both or neither give 0. The
// RunLookup cases show the first stands for Fiil entries found and the second for the others.
TEST(ViewModeFor, FollowsTheKindsFound) {
    EXPECT_EQ(ViewModeFor(false, false), 0);
    EXPECT_EQ(ViewModeFor(true, false), 1);
    EXPECT_EQ(ViewModeFor(false, true), 2);
    EXPECT_EQ(ViewModeFor(true, true), 0);
}

const LoadedDictionary& Vocabulary() {
    // A static local, so the dictionary is built on the first call and shared by every case.
    // Entries whose first value is 1 are the ones counted under Fiil in the status.
    static const LoadedDictionary ld({
        Record(1, "menulis", "كَتَبَ", "كتب يكتب"),
        Record(0, "buku", "كِتَابٌ", "كتاب كتب"),
        Record(1, "makan", "أَكَلَ", "اكل ياكل"),
        Record(0, "api", "نَارٌ", "نار"),
    });
    return ld;
}

struct Case {
    const char* typed;
    int view;
    const char* status;
};

class RunLookupCase : public ::testing::TestWithParam<Case> {};

TEST_P(RunLookupCase, RecordsAsTypedAndChoosesTheView) {
    const Case& c = GetParam();
    SearchHistory h;
    // An earlier non-empty entry makes the typed text, even when empty, get appended, so back() is
    // always the lookup under test.
    h.RecordSearch(u"sebelumnya");
    const LookupOutcome out = RunLookup(h, Vocabulary().dict, U(c.typed));
    EXPECT_TRUE(out.Recorded);
    EXPECT_EQ(h.HistoryList.back(), U(c.typed));
    EXPECT_EQ(out.ViewMode, c.view);
    EXPECT_EQ(U8(out.Status), c.status);
}

// "كتب" finds one entry of each kind, so the view is 0. " نَارٌ" still finds its entry despite the
// leading space. "api" is found through its first text field. Unmatched, blank and empty text are
// still recorded, with view 0 and zero counts.
INSTANTIATE_TEST_SUITE_P(
    Words, RunLookupCase,
    ::testing::Values(Case{"كتب", 0, "2 mufrodat: 1 Fiil, 1 Ghair Fiil (Isim atau Haraf)."},
                      Case{"أَكَلَ", 1, "1 mufrodat: 1 Fiil, 0 Ghair Fiil (Isim atau Haraf)."},
                      Case{" نَارٌ", 2, "1 mufrodat: 0 Fiil, 1 Ghair Fiil (Isim atau Haraf)."},
                      Case{"api", 2, "1 mufrodat: 0 Fiil, 1 Ghair Fiil (Isim atau Haraf)."},
                      Case{"سيارة", 0, "0 mufrodat: 0 Fiil, 0 Ghair Fiil (Isim atau Haraf)."},
                      Case{"   ", 0, "0 mufrodat: 0 Fiil, 0 Ghair Fiil (Isim atau Haraf)."},
                      Case{"", 0, "0 mufrodat: 0 Fiil, 0 Ghair Fiil (Isim atau Haraf)."}));

// Each flag is tried alone. Recording is skipped either way, yet the lookup still fills IsimText
// with the one matching line, ended by CR LF.
TEST(RunLookup, FlagsStopTheRecordingButNotTheLookup) {
    for (bool picking : {false, true}) {
        SearchHistory h;
        h.RecordSearch(u"a");
        h.PickingFromList = picking;
        h.Navigating = !picking;
        const LookupOutcome out = RunLookup(h, Vocabulary().dict, U("كتاب"));
        EXPECT_FALSE(out.Recorded);
        EXPECT_EQ(h.HistoryList, std::vector<std::u16string>{u"a"});
        EXPECT_EQ(U8(out.Result.IsimText), "buku  =  كِتَابٌ\r\n");
    }
}

}  // namespace
}  // namespace tervolan::mainwindow
