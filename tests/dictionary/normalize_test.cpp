/*
 * Checks the text clean-up helpers one case list at a time: StripHarakat on marks, alef forms and
 * spaces, NormalizeIndexKey on the article, IsArabicChar on which characters count, and
 * RemoveDictLines on removing strings.
 */
#include "dictionary/normalize.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "support/temp_data_dir.h"

using namespace tervolan::dictionary;
using tervolan::testing::U;
using tervolan::testing::U8;

TEST(StripHarakat, RemovesMarksUnifiesAlefsAndTrimsSpaces) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {" كَتَبَ ", "كتب"}, {"أَكَلَ", "اكل"},     {"إِلَى", "الى"},
        {"آمَنَ", "امن"},   {"كِتَابٌ", "كتاب"},   {"كـتـب", "كـتـب"},      // tatweel stays
        {"هٰذا", "هٰذا"},                                                // superscript alef stays
        {"   ", ""},      {"", ""},           {"\tكتب\t", "\tكتب\t"},  // only U+0020 is trimmed
        {"مُؤْمِنٌ", "مؤمن"},                                              // waw with hamza stays
        {"شَيْءٌ", "شيء"},   {"Makan", "Makan"}, {"ٱلله", "ٱلله"},        // alef wasla is not unified
    };
    // Each case runs through UTF-16 and back to UTF-8 so the results compare as readable text.
    for (const auto& c : cases) EXPECT_EQ(U8(StripHarakat(U(c.in))), c.out) << c.in;
}

// "الله" has four letters and keeps its article; "الذين" has five and loses it. A key starting
// with أ is left as it is, and since marks count toward the length, "الْكِتَاب" loses only the two
// letters of the article.
TEST(NormalizeIndexKey, DropsTheArticleOnlyFromKeysOfFiveOrMore) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"الكتاب", "كتاب"}, {"البيت", "بيت"}, {"الله", "الله"}, {"كتاب", "كتاب"},
        {"أَلْبَيْت", "أَلْبَيْت"}, {"ال", "ال"},     {"", ""},         {"الذين", "ذين"},
        {"الْكِتَاب", "ْكِتَاب"},  // only "ال" goes; the sukun after it stays
    };
    for (const auto& c : cases) EXPECT_EQ(U8(NormalizeIndexKey(U(c.in))), c.out) << c.in;
}

// Characters count by their Windows-1256 byte, so é, U+200F and × count while the Arabic comma,
// Arabic-Indic digits and U+00C0 do not; the case list, not the Unicode block, decides.
TEST(IsArabicChar, FollowsTheWindows1256ByteRange) {
    struct Case {
        char16_t c;
        bool arabic;
    } cases[] = {
        {u'\u0621', true},  {u'\u064A', true},  {u'a', false},      {u'5', false},
        {u'\u060C', false}, {u'\u06D2', false}, {u'\u00E9', true},  {u'\u200F', true},
        {u'\u00D7', true},  {u'\u0660', false}, {u'\u067E', false}, {u'\u0640', true},
        {u'\u00C0', false},  // byte 192
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsArabicChar(std::u16string(1, c.c)), c.arabic) << std::hex << int(c.c);
    EXPECT_TRUE(IsArabicChar(U("كتب")));
    // An empty string has no character to judge and throws instead of giving false.
    EXPECT_THROW(IsArabicChar(u""), std::invalid_argument);
}

TEST(RemoveDictLines, RemovesEveryOccurrenceInOrderAndIgnoresEmptyStrings) {
    std::vector<std::u16string> lines = {U("،"), u"", U("ـ"), u"ab"};
    EXPECT_EQ(U8(RemoveDictLines(U("كـتـب،"), lines)), "كتب");
    // Each string is removed in a single pass, in list order: removing "ab" from "aabb" leaves the
    // "ab" that the removal itself brings together.
    EXPECT_EQ(U8(RemoveDictLines(u"aabb", lines)), "ab");  // one pass per string, not repeated
    EXPECT_EQ(U8(RemoveDictLines(u"", lines)), "");
    EXPECT_EQ(U8(RemoveDictLines(u"xyz", std::vector<std::u16string>{})), "xyz");
}
