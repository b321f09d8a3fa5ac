/*
 * Exercises LeitnerSchedule and the code around it. Each known answer lifts a card one box up to
 * box five, and a miss drops it to box one. Box b comes due every 2^(b-1) sessions, and DueCards
 * orders what a session asks. The schedule serializes to tab-separated text that Parse reads back,
 * dropping lines it cannot use. PracticeSession runs one round, asking each missed card once more
 * before Finish records the session. ScheduleFile picks where the text lives, and SaveSchedule and
 * LoadSchedule return a falsy result on success.
 */
#include "study/leitner_schedule.h"

#include <gtest/gtest.h>

#include "support/temp_data_dir.h"

namespace tervolan::study {
namespace {

using testing::TempDataDir;
using testing::U;

TEST(LeitnerSchedule, AnswersMoveCardsBetweenTheFiveBoxes) {
    struct Case {
        const char* answers;  // k known, n not yet
        int box;
    };
    // Each case replays answers on one card. An unseen card sits in box 1, and each known answer
    // lifts it one box up to a ceiling of 5, so "kkkkkk" stays at 5. A single miss sends it back
    // to box 1 from any box, so "kkkn" ends at 1 and "nk" climbs from 1 to 2.
    const Case cases[] = {{"", 1}, {"k", 2}, {"kkkk", 5}, {"kkkkkk", 5}, {"kkkn", 1}, {"nk", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers);
        // A fresh schedule per case keeps answers from one case out of the next.
        LeitnerSchedule schedule;
        for (const char* a = c.answers; *a; ++a) schedule.Answer(u"kartu", *a == 'k');
        EXPECT_EQ(schedule.Box(u"kartu"), c.box);
    }
}

TEST(LeitnerSchedule, HigherBoxesComeUpLessOften) {
    // Boxes due in sessions 1..17: box b every 2^(b-1) sessions.
    const char* expected[] = {"12345", "1",  "12", "1",   "123", "1",  "12", "1",    "1234",
                              "1",     "12", "1",  "123", "1",   "12", "1",  "12345"};
    LeitnerSchedule schedule;
    for (int session = 1; session <= 17; ++session) {
        std::string due;
        // Worked example for session 9: 9-1=8 is a multiple of 1, 2, 4 and 8 but not 16, so boxes
        // 1 to 4 are due and box 5 waits for session 17.
        for (int box = 1; box <= kBoxCount; ++box)
            if (schedule.IsDue(box, session)) due += static_cast<char>('0' + box);
        EXPECT_EQ(due, expected[session - 1]) << "session " << session;
    }
}

TEST(LeitnerSchedule, DueCardsGoLowestBoxFirstAndNeverNone) {
    const std::vector<std::u16string> cards{u"a", u"b", u"c", u"d"};
    LeitnerSchedule schedule;
    schedule.Answer(u"a", true);  // box 2
    schedule.Answer(u"c", true);
    schedule.Answer(u"c", true);                                                  // box 3
    // Cards now sit as a in box 2, b and d in box 1, and c in box 3. Every box is due in session
    // 1, so box 1 comes first (b, d), then a, then c, with list order kept inside a box, giving 1,
    // 3, 0, 2.
    EXPECT_EQ(schedule.DueCards(cards), (std::vector<std::size_t>{1, 3, 0, 2}));  // session 1
    // FinishSession moves to session 2, where only box 1 is due, so just b and d (1, 3) come back.
    schedule.FinishSession();
    EXPECT_EQ(schedule.DueCards(cards), (std::vector<std::size_t>{1, 3}));  // session 2: box 1
    // These known answers lift b and d from box 1 into box 2, so a, b and d now share box 2.
    schedule.Answer(u"b", true);
    schedule.Answer(u"d", true);
    // Session 2 again with box 1 empty: the lowest box that holds cards.
    EXPECT_EQ(schedule.DueCards(cards), (std::vector<std::size_t>{0, 1, 3}));
    // An empty card list is the one input that yields no due cards.
    EXPECT_TRUE(schedule.DueCards({}).empty());
}

TEST(LeitnerSchedule, FileRoundTripsAndSkipsLinesItCannotRead) {
    LeitnerSchedule schedule;
    // Text with double spaces, an equals sign and Arabic, and a text holding a tab, must both come
    // back unchanged through Serialize and Parse.
    schedule.Answer(U("makan  =  أَكَلَ"), true);
    schedule.Answer(u"x\ty", true);
    schedule.FinishSession();
    const std::string text = schedule.Serialize();
    const auto again = LeitnerSchedule::Parse(text);
    EXPECT_EQ(again.Serialize(), text);
    EXPECT_EQ(again.Box(U("makan  =  أَكَلَ")), 2);

    // Only "2\tbaik" survives, and its "\r" is not kept in the text. The lines with boxes 9 and 0,
    // the non-numeric box, the line without a tab, the empty text, the line of raw bytes and the
    // second session line are all left out, and the session count ends at 0.
    const auto odd = LeitnerSchedule::Parse(
        "sesi\t-4\r\n9\tjauh\n0\tnol\nx\tbukan\n3\n\t\n2\tbaik\r\n3\t\xFF\xFE\nsesi\tdua\n");
    EXPECT_EQ(odd.Sessions(), 0);
    EXPECT_EQ(odd.Serialize(), "sesi\t0\n2\tbaik\n");
}

TEST(LeitnerSchedule, PracticeAsksAgainOnceAndSummarizes) {
    LeitnerSchedule schedule;
    PracticeSession session(schedule, {u"a", u"b", u"c"});
    std::vector<std::u16string> shown;
    // Order of answers: a known, b and c not yet, then b missed again and c known on their second
    // showing. The session is Done after these five even though b is still unknown, so a missed
    // card comes back only once.
    const bool answers[] = {true, false, false, false, true};
    for (bool known : answers) {
        ASSERT_FALSE(session.Done());
        shown.push_back(session.Current());
        session.Answer(known);
    }
    EXPECT_TRUE(session.Done());
    EXPECT_EQ(shown, (std::vector<std::u16string>{u"a", u"b", u"c", u"b", u"c"}));
    // Known counts a and c's second answer, and NotYet counts b twice and c once. Boxes tallies
    // where the cards now sit: b in box 1, a and c in box 2.
    const auto summary = session.Finish();
    EXPECT_EQ(summary.Known, 2);
    EXPECT_EQ(summary.NotYet, 3);
    EXPECT_EQ(summary.Boxes, (std::array<int, kBoxCount>{1, 2, 0, 0, 0}));
    // A second Finish leaves the session count at 1, so one practice is never counted twice.
    session.Finish();
    EXPECT_EQ(schedule.Sessions(), 1);
}

TEST(ScheduleFile, BesideTheListUnlessItsFolderCannotTakeFiles) {
    // The schedule goes beside the list when the list's folder accepts a new file.
    TempDataDir list, user;
    EXPECT_EQ(ScheduleFile(list.path() / "Hafalan.txt", user.path()),
              list.path() / kScheduleFileName);
    // When the list's folder does not exist, the result falls back to the user folder given, even
    // a sub folder not yet created.
    EXPECT_EQ(ScheduleFile(list.path() / "gone" / "Hafalan.txt", user.path() / "sub"),
              user.path() / "sub" / kScheduleFileName);
    EXPECT_TRUE(std::filesystem::is_empty(list.path()));  // the probe is gone again
    testing::ReadOnlyFolder readOnly(list.path());
    // When neither chmod nor chattr makes the folder refuse a file, the read-only case cannot be
    // shown and the test is skipped.
    if (!readOnly.Refuses()) GTEST_SKIP() << "this file system cannot refuse files";
    EXPECT_EQ(ScheduleFile(list.path() / "Hafalan.txt", user.path()),
              user.path() / kScheduleFileName);
}

TEST(ScheduleFile, SavesIntoANewFolderAndLoadsBack) {
    TempDataDir user;
    const auto file = user.path() / "baru" / kScheduleFileName;
    LeitnerSchedule schedule;
    schedule.Answer(u"a", true);
    // SaveSchedule creates the missing "baru" folder before writing.
    ASSERT_FALSE(SaveSchedule(file, schedule));
    LeitnerSchedule loaded;
    ASSERT_FALSE(LoadSchedule(file, loaded));
    EXPECT_EQ(loaded.Box(u"a"), 2);
    // A file that does not exist also loads without error, but leaves the schedule empty, so the
    // card that was in box 2 reads as box 1 again.
    ASSERT_FALSE(LoadSchedule(user.path() / "none", loaded));
    EXPECT_EQ(loaded.Box(u"a"), 1);
    // A folder standing at the file's path makes the save return an error.
    std::filesystem::create_directories(user.path() / "dir" / kScheduleFileName);
    EXPECT_TRUE(SaveSchedule(user.path() / "dir" / kScheduleFileName, schedule));
}

}  // namespace
}  // namespace tervolan::study
