/*
 * Checks the 77-row affix table and FindDictionaryForm. FindDictionaryForm rewrites a word in
 * place into a dictionary key by trying the table's rows in order. It returns the number of the
 * row it ends on, or -1 with the word unchanged. Each test builds a small dictionary through
 * LoadedDictionary from records whose forms field lists the keys a lookup can find. CheckKosakata
 * is the single-row step: given one row's affixes, it changes the word only when stripping them
 * leaves a key.
 */
#include "lookup/affix_rules.h"

#include <gtest/gtest.h>

#include "support/temp_data_dir.h"

using namespace tervolan::lookup;
using tervolan::testing::LoadedDictionary;
using tervolan::testing::Record;
using tervolan::testing::U;
using tervolan::testing::U8;

TEST(AffixRules, TableKeepsItsShapeAndTheRowsThatDifferFromTheRest) {
    // Row 0 is empty on all four sides: it is the row that answers when the word is already a key,
    // as in the first FindDictionaryForm case.
    ASSERT_EQ(AffixRules.size(), 77u);
    const AffixRule& r0 = AffixRules[0];
    EXPECT_TRUE(r0.sAwal.empty() && r0.sAkhir.empty() && r0.TambahAwal.empty() &&
                r0.TambahAkhir.empty());
    // Every row after 0 sets text on both sides, using "4" where there is nothing to strip.
    for (int r = 1; r < 77; ++r) {
        EXPECT_FALSE(AffixRules[r].sAwal.empty()) << r;  // "4" stands for "no prefix"
        EXPECT_FALSE(AffixRules[r].sAkhir.empty()) << r;
    }
    // These rows are the ones that behave unlike their neighbours. Row 45 adds text at the front,
    // row 58 adds nothing where row 57 adds an ending, and row 67 strips the same text at both
    // ends.
    EXPECT_EQ(AffixRules[1].sAwal, u"\u0627\u0644");
    EXPECT_EQ(AffixRules[1].sAkhir, u"4");
    EXPECT_EQ(AffixRules[43].TambahAkhir, u"\u0629");
    EXPECT_EQ(AffixRules[45].sAwal, u"\u0646");
    EXPECT_EQ(AffixRules[45].TambahAwal, u"\u0627");
    EXPECT_EQ(AffixRules[57].TambahAkhir, u"\u0629");
    EXPECT_EQ(AffixRules[58].TambahAkhir, u"");
    EXPECT_EQ(AffixRules[67].sAwal, AffixRules[67].sAkhir);
    EXPECT_EQ(AffixRules[70].TambahAkhir, u"\u064A\u0621");
    EXPECT_EQ(AffixRules[71].sAkhir, u"\u0627\u0644");
    EXPECT_EQ(AffixRules[71].TambahAkhir, u"\u064A\u0646");
    EXPECT_EQ(AffixRules[76].sAwal, u"\u0644");
    EXPECT_EQ(AffixRules[76].sAkhir, u"\u062A\u0647");
    // Counts the rows that add the same ending as row 43; adding or dropping such a row changes
    // the count of 8.
    int restorers = 0;
    for (const auto& r : AffixRules) restorers += r.TambahAkhir == u"\u0629";
    EXPECT_EQ(restorers, 8);  // rows 43, 46, 57, 59, 73, 74, 75, 76
}

namespace {
// One record whose forms field holds the given space-separated keys; the other fields are fixed,
// since only the keys matter here.
std::string Forms(const std::string& forms) {
    return Record(0, "m", "a", forms);
}
}  // namespace

TEST(FindDictionaryForm, ReducesInflectedWordsByTheFirstRowThatHits) {
    LoadedDictionary ld({Forms("الكتاب"), Forms("مدرسة"), Forms("شيء"), Forms("يقول"),
                         Forms("اكتبا اكتبى"), Forms("انتظارا انتظارى"), Forms("مسلم")});
    // form is what the word becomes and row is the returned row; -1 means no row hit and the word
    // stays as typed.
    struct Case {
        const char* word;
        const char* form;
        int row;
    } cases[] = {
        {"كتاب", "كتاب", 0},      // a key as it stands
        {"الكتاب", "كتاب", 1},    // the index dropped the article
        {"والكتاب", "كتاب", 16},  // row 4 tries الكتاب first, which is no key
        {"كتابه", "كتاب", 26},    // row 19 tries تابه first
        {"مدرسته", "مدرسة", 43},  // ته becomes ة again
        {"مدرستها", "مدرسة", 46},   {"شيئا", "شيء", 70},  {"يقولون", "يقول", 34},
        {"المسلمون", "مسلم", 50},   {"كتاب4", "كتاب", 1},  // "4" is a real suffix for row 1
        {"نكتبا", "اكتبى", 47},      // row 45 finds a short key; row 47 then changes it
        {"ننتظارا", "انتظارا", 45},  // a key longer than 6 ends the cascade at row 45
        {"ال", "ال", -1},            // the empty candidate is not found
        {"قلم", "قلم", -1},         {"", "", -1},
    };
    // The dictionary is shared by every case, and w is rewritten in place to the key found.
    for (const auto& c : cases) {
        std::u16string w = U(c.word);
        int row = FindDictionaryForm(ld.dict, w);
        EXPECT_EQ(U8(w), c.form) << c.word;
        EXPECT_EQ(row, c.row) << c.word;
    }
}

// Every row decides one word of its own: with the row's key in the index (and, where a later
// row would make another key from the same word, that key too), the row's position and key
// come back. Moving, dropping or changing any row breaks its line here.
TEST(FindDictionaryForm, EachRowDecidesItsOwnWordAheadOfTheRowsAfterIt) {
    const struct {
        int row;
        const char* word;
        const char* key;
        const char* later;  // a key a later row makes from the word; "" when none does
    } cases[] = {
        {0, "درس", "درس", ""},
        {1, "الدرس", "درس", "لدرس"},
        {2, "درسا", "درس", "درسى"},
        {3, "لدرس", "درس", ""},
        {4, "ودرس", "درس", ""},
        {5, "فدرس", "درس", ""},
        {6, "درسك", "درس", ""},
        {7, "فيدرس", "درس", "ادرس"},
        {8, "ندرس", "درس", "ادرس"},
        {9, "يدرس", "درس", "ادرس"},
        {10, "درسي", "درس", ""},
        {11, "تدرس", "درس", ""},
        {12, "درست", "درس", ""},
        {13, "ادرس", "درس", ""},
        {14, "درسات", "درس", "درسة"},
        {15, "درسنا", "درس", "درسنى"},
        {16, "والدرس", "درس", "لدرس"},
        {17, "ولدرس", "درس", ""},
        {18, "كالدرس", "درس", ""},
        {19, "كدرس", "درس", ""},
        {20, "بالدرس", "درس", ""},
        {21, "درسى", "درس", ""},
        {22, "درسني", "درس", ""},
        {23, "للدرس", "درس", ""},
        {24, "فالدرس", "درس", ""},
        {25, "وللدرس", "درس", ""},
        {26, "درسه", "درس", ""},
        {27, "درسين", "درس", ""},
        {28, "درسهما", "درس", "درسهمى"},
        {29, "درسكم", "درس", ""},
        {30, "درسيه", "درس", ""},
        {31, "درسان", "درس", ""},
        {32, "درسها", "درس", "درسهى"},
        {33, "درسهم", "درس", ""},
        {34, "درسون", "درس", ""},
        {35, "درسوا", "درس", "درسوى"},
        {36, "بدرس", "درس", ""},
        {37, "درسناه", "درس", ""},
        {38, "درسناها", "درس", "درسناهى"},
        {39, "درسناهم", "درس", ""},
        {40, "درسناكم", "درس", ""},
        {41, "درسة", "درس", ""},
        {42, "فبدرس", "درس", ""},
        {43, "درسته", "درسة", ""},
        {44, "ويدرس", "ادرس", ""},
        {45, "ندرسان", "ادرسان", ""},
        {46, "درستها", "درسة", "درستهى"},
        {47, "درسا", "درسى", ""},
        {48, "الدرسة", "درس", ""},
        {49, "يدرسون", "درس", "ادرسون"},
        {50, "الدرسون", "درس", ""},
        {51, "الدرسين", "درس", ""},
        {52, "للدرسين", "درس", ""},
        {53, "لدرسون", "درس", ""},
        {54, "لدرسها", "درس", ""},
        {55, "يدرس", "ادرس", ""},
        {56, "تدرسون", "درس", ""},
        {57, "والدرسات", "درسة", "درس"},
        {58, "والدرسات", "درس", "والدرسة"},
        {59, "فالدرسات", "درسة", "درس"},
        {60, "فالدرسات", "درس", ""},
        {61, "سيدرسون", "درس", ""},
        {62, "بالدرسين", "درس", ""},
        {63, "فدرسناه", "درس", ""},
        {64, "فيدرسون", "ادرس", ""},
        {65, "والدرسون", "درس", "لدرسون"},
        {66, "والدرسين", "درس", "لدرسين"},
        {67, "وادرسوا", "درس", "ادرس"},
        {68, "ودرسوا", "درس", "درسو"},
        {69, "ودرسا", "درس", ""},
        {70, "درسيئا", "درسيء", ""},
        {71, "درسال", "درسين", ""},
        {72, "يدرسوا", "درس", ""},
        {73, "درساته", "درسة", ""},
        {74, "درساتها", "درسة", ""},
        {75, "درستين", "درسة", ""},
        {76, "لدرسته", "درسة", ""},
    };
    // One case per row, so a row added to the table without a case here stops the test at once.
    ASSERT_EQ(std::size(cases), static_cast<size_t>(kAffixRuleCount));
    for (const auto& c : cases) {
        // A fresh dictionary per case holds only this row's key, plus the later row's key when
        // given. No earlier row can hit, and this row must win over the later one.
        LoadedDictionary ld({Forms(*c.later ? std::string(c.key) + " " + c.later : c.key)});
        std::u16string w = U(c.word);
        EXPECT_EQ(FindDictionaryForm(ld.dict, w), c.row) << c.word;
        EXPECT_EQ(U8(w), c.key) << "row " << c.row << ": " << c.word;
    }
}

// With only row 45's key in the dictionary, the search ends on row 45 and keeps that key, unlike
// the نكتبا case, where row 47 takes over.
TEST(FindDictionaryForm, ShortKeyFromRow45StaysWhenNoLaterRowHits) {
    LoadedDictionary ld({Forms("اخذ")});
    std::u16string w = U("نخذ");
    EXPECT_EQ(FindDictionaryForm(ld.dict, w), 45);
    EXPECT_EQ(U8(w), "اخذ");
}

TEST(CheckKosakata, EitherAffixMakesACandidate) {
    LoadedDictionary ld({Forms("مدرس")});
    // Row 48 sets both a prefix and a suffix; each word below carries one or both, and each strips
    // to the same key.
    const AffixRule& r48 = AffixRules[48];
    for (const char* word : {"المدرسة", "المدرس", "مدرسة"}) {
        std::u16string w = U(word);
        EXPECT_TRUE(
            CheckKosakata(ld.dict, w, r48.sAwal, r48.sAkhir, r48.TambahAwal, r48.TambahAkhir))
            << word;
        EXPECT_EQ(U8(w), "مدرس");
    }
    // A word with neither of row 48's affixes returns false.
    std::u16string other = U("كتاب");
    EXPECT_FALSE(
        CheckKosakata(ld.dict, other, r48.sAwal, r48.sAkhir, r48.TambahAwal, r48.TambahAkhir));
    EXPECT_EQ(U8(other), "كتاب");  // unchanged when no affix matched
}
