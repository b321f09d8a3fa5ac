// The formatter's style runs, checked one character at a time through a signature:
// L Latin, A Arabic, B the pane's base look, e the red "=" (13 pt) on the Arabic face,
// E the red "=" on the base face, M a mark (red, 20 pt, Arabic face), C the " : " mark
// (25 pt), m a mark on the base face; lower-case l/a/b: that style with the mark attribute.
#include "lookup/pane_format.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_data_dir.h"

namespace tervolan::lookup {
namespace {

using testing::U;

// The Arabic style comes first and the Latin second. All their values differ, so Letter can tell
// each run's origin apart.
const PaneStyles kStyles{{0x000000, 20, u"ArabFace"}, {0xFF0000, 10, u"LatinFace"}};

// Maps a run's style back to a header letter. The Latin and Arabic checks come before the red-mark
// checks, and the base look is the one without a colour. Anything unrecognised gives '?', which
// makes the signature comparison fail.
char Letter(const CharStyle& s) {
    const bool red = s.Color == kMarkColor;
    const bool arabicFace = s.Face == u"ArabFace";
    const bool baseFace = s.Face == kPaneFontName;
    if (s.Color == 0xFF0000u && s.Size == 10 && s.Face == u"LatinFace") return s.Mark ? 'l' : 'L';
    if (s.Color == 0u && s.Size == 20 && arabicFace) return s.Mark ? 'a' : 'A';
    if (!s.Color && s.Size == 20 && baseFace) return s.Mark ? 'b' : 'B';
    if (red && s.Size == 13 && !s.Mark) return arabicFace ? 'e' : baseFace ? 'E' : '?';
    if (red && s.Mark && s.Size == 20) return arabicFace ? 'M' : baseFace ? 'm' : '?';
    if (red && s.Mark && s.Size == 25 && arabicFace) return 'C';
    return '?';
}

// One letter per character. next tracks where the previous run ended, so a gap, an overlap or a
// short cover fails the expectations.
std::string Signature(const std::u16string& text) {
    std::string sig;
    std::int32_t next = 0;
    for (const StyleRun& run : ComputePaneRuns(text, kStyles)) {
        EXPECT_EQ(run.Start, next) << "runs must cover the text without gaps";
        next = run.Start + run.Length;
        sig.append(static_cast<size_t>(run.Length), Letter(run.Style));
    }
    EXPECT_EQ(next, static_cast<std::int32_t>(text.size()));
    return sig;
}

std::string Repeat(char c, size_t n) {
    return std::string(n, c);
}

TEST(PaneFormat, EmptyTextHasNoRuns) {
    EXPECT_TRUE(ComputePaneRuns(u"", kStyles).empty());
}

TEST(PaneFormat, OrdinaryLine) {
    // "makan" + "  =  " + 4-letter Arabic + CR LF.
    const std::u16string text = U("makan  =  أكلت\r\n");
    // "makan  " is 7 Latin characters, then the red "=", then two spaces and the four letters in
    // Arabic. The CR joins the Arabic run and only the final LF keeps the base look.
    EXPECT_EQ(Signature(text),
              "LLLLLLL"
              "e"
              "AA"
              "AAAA"
              "A"
              "B");
}

struct Case {
    const char* name;
    const char* text;  // UTF-8
    std::string signature;
};

TEST(PaneFormat, StyleOfEveryCharacter) {
    // Trace of the first case: "aa  " is LLLL, "=" is e, and "  بب" is AAAA. The CR LF plus "ccc
    // " make seven L's, the last "  دد" plus CR make AAAAA, and the final LF alone is B.
    const Case cases[] = {
        {"later lines: the CR LF before them joins their meaning's Latin run",
         "aa  =  بب\r\nccc  =  دد\r\n",
         "LLLL"
         "e"
         "AAAA"
         "LLLLLLL"
         "e"
         "AAAAA"
         "B"},
        {"exception line between ordinary lines is Latin as a whole",
         "aa  =  بب\r\nxx\t \r\ncc  =  دد\r\n",
         "LLLL"
         "e"
         "AAAA" +
             Repeat('L', 12) +
             "e"
             "AAAAA"
             "B"},
        {"exception line first: Arabic first, then Latin through the next meaning",
         "xx\t \r\naa  =  بب\r\n",
         Repeat('L', 10) + "e"
                           "AAAAA"
                           "B"},
        {"exception line last keeps the base look", "aa  =  بب\r\nxx\t \r\n",
         "LLLL"
         "e"
         "AAAAA"
         "BBBBBBB"},
        {"no \" = \" anywhere: nothing but marks is styled", "xx\t \r\nyy\t \r\n", Repeat('B', 12)},
        {"a mark in such a text stays red on the base face", "ab - cd\t \r\n",
         "BB"
         "mmm"
         "BBBBBB"},
        {"a mark inside a meaning turns Latin again but keeps the attribute", "a - b  =  بب\r\n",
         "L"
         "lll"
         "LLL"
         "e"
         "AAAAA"
         "B"},
        {"an \"=\" inside a meaning turns Latin again", "x=y  =  بب\r\n",
         "LLLLL"
         "e"
         "AAAAA"
         "B"},
        {"\" : \" is 25 points", "a  =  ب : ت\r\n",
         "LLL"
         "e"
         "AAA"
         "CCC"
         "AA"
         "B"},
        {"two \" و \" sharing a space are both marked", "a  =  ب و و ت\r\n",
         "LLL"
         "e"
         "AAA"
         "MMMMM"
         "AA"
         "B"},
        {"a mark at the very first character is passed over", " - a - b\t \r\n",
         "BBBB"
         "mmm"
         "BBBBB"},
        {"text without a final CR LF", "aa  =  بب",
         "BBBB"
         "E"
         "BBBB"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Signature(U(c.text)), c.signature) << c.name;
    }
}

// MarkList must list the marks in exactly this order; the size check first keeps the index loop in
// range. Each mark sits inside a meaning, and its full length, spaces included, takes the mark
// style.
TEST(PaneFormat, EveryAnnotationMarkIsFoundInAnArabicWord) {
    // The marks as the vocabulary writes them; a wrong code point would never match.
    const struct {
        const char* mark;
        char letter;
    } marks[] = {
        {" ـِـ ", 'M'}, {" ـَـ ", 'M'}, {" ـُـ ", 'M'}, {" تْ ", 'M'}, {" و ", 'M'},
        {" أو ", 'M'}, {" : ", 'C'},  {" ج ", 'M'},  {" ه ", 'M'}, {" هُ ", 'M'},
        {" - ", 'M'},  {" م ", 'M'},  {" ـَِـ ", 'M'},
    };
    ASSERT_EQ(std::size(marks), MarkList.size());
    for (size_t i = 0; i < MarkList.size(); ++i) {
        const std::u16string mark = U(marks[i].mark);
        EXPECT_EQ(std::u16string(MarkList[i].Text), mark) << i;
        const std::u16string text = U("a  =  ب") + mark + U("ت\r\n");
        EXPECT_EQ(Signature(text),
                  "LLL"
                  "e"
                  "AAA" +
                      Repeat(marks[i].letter, mark.size()) +
                      "AA"
                      "B")
            << marks[i].mark;
    }
}

TEST(PaneFormat, RunsCarryTheAppearanceValues) {
    // Adjacent characters with equal styles share a run, so these 15 characters give four runs.
    // The third run starts at 8 and covers two spaces, three letters and the CR.
    const auto runs = ComputePaneRuns(U("makan  =  أكل\r\n"), kStyles);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0], (StyleRun{0, 7, CharStyle{0xFF0000u, 10, u"LatinFace", false}}));
    EXPECT_EQ(runs[1], (StyleRun{7, 1, CharStyle{kMarkColor, kEqualsSize, u"ArabFace", false}}));
    EXPECT_EQ(runs[2], (StyleRun{8, 6, CharStyle{0u, 20, u"ArabFace", false}}));
    // The final LF run has no colour of its own and uses the pane's font.
    EXPECT_EQ(runs[3],
              (StyleRun{14, 1, CharStyle{std::nullopt, 20, std::u16string(kPaneFontName), false}}));
}

// Positions count from 1 and 0 means not found. Start 3 skips the match at 2 and finds the one at
// 5, start 6 leaves only "c", start 7 is past the end, and start 0 finds nothing.
TEST(PaneFormat, InStrCountsFromOne) {
    EXPECT_EQ(InStr(1, u"abcabc", u"bc"), 2);
    EXPECT_EQ(InStr(3, u"abcabc", u"bc"), 5);
    EXPECT_EQ(InStr(6, u"abcabc", u"bc"), 0);
    EXPECT_EQ(InStr(7, u"abcabc", u"c"), 0);
    EXPECT_EQ(InStr(0, u"abc", u"a"), 0);
}

}  // namespace
}  // namespace tervolan::lookup
