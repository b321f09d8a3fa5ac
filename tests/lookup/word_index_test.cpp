#include "lookup/word_index.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "lookup/find_entries.h"
#include "support/temp_data_dir.h"

using namespace tervolan::lookup;
using tervolan::testing::LoadedDictionary;
using tervolan::testing::Record;
using tervolan::testing::U;
using tervolan::testing::U8;

namespace {

const LoadedDictionary& Vocabulary() {
    static const LoadedDictionary ld({
        Record(0, "buku; kitab", "كِتَابٌ ج كُتُبٌ", "كتاب كتب"),
        Record(1, "menulis", "كَتَبَ – يَكْتُبُ", "كتب يكتب"),
        Record(0, "penulis", "كَاتِبٌ", "كاتب"),
        Record(0, "sekolah", "مَدْرَسَةٌ", "مدرسة المدرسة مدرست"),
        Record(0, "anjing", "كَلْبٌ", "كلب"),
        Record(0, "hati", "قَلْبٌ", "قلب"),
        Record(0, "orang yang bertanggung jawab", "مَسْؤُوْلٌ", "مسؤول"),
        Record(1, "makan", "أَكَلَ – يَأْكُلُ", "اكل ياكل"),
        Record(0, "makanan", "طَعَامٌ", "طعام"),
        Record(0, "makan siang", "غَدَاءٌ", "غداء"),
        Record(0, "ilmu; pengetahuan", "عِلْمٌ", "علم"),
        Record(0, "rumah sakit", "مُسْتَشْفًى", "مستشفى"),
        Record(0, "sakit", "مَرَضٌ", "مرض"),
        Record(0, "Mekah", "مَكَّةُ", "مكة"),
        Record(1, "masak", "طَبَخَ – يَطْبُخُ", "طبخ يطبخ"),
        Record(1, "memohon ampun", "اِسْتَغْفَرَ – يَسْتَغْفِرُ", "استغفر يستغفر"),
        Record(1, "meminta tolong", "اِسْتَغَاثَ – يَسْتَغِيثُ", "استغاث يستغيث يستغث"),
    });
    return ld;
}

const WordIndex& Index() {
    static const WordIndex index(Vocabulary().dict);
    return index;
}

std::vector<std::string> U8s(const std::vector<std::u16string>& words) {
    std::vector<std::string> out;
    for (const auto& w : words) out.push_back(U8(w));
    return out;
}

}  // namespace

TEST(WordIndexSuggest, PutsTheIntendedWordFirst) {
    const struct {
        const char* typed;
        const char* first;
    } cases[] = {
        {"مدرصه", "مدرسة"},    // two confusable letters
        {"المدرصة", "مدرسة"},  // the article, which long keys are stored without
        {"مسئول", "مسؤول"},    // the hamza on another seat
        {"قتاب", "كتاب"},      // ق for ك
        {"كلاب", "كلب"},       // one letter too many
        {"مَدْرَصَة", "مدرسة"},    // marks as typed in the box
        {"mkan", "makan"},     // a dropped letter
        {"Mkan", "makan"},     // capitals are not a misspelling
        {"ilmo", "ilmu"},
        {"skolah", "sekolah"},
        {"rumah sakti", "rumah sakit"},  // a phrase: its unknown word is mended
        {"mekkah", "Mekah"},             // a doubled letter; offered as the meaning writes it
    };
    for (const auto& c : cases) {
        const auto got = U8s(Index().Suggest(U(c.typed)));
        ASSERT_FALSE(got.empty()) << c.typed;
        EXPECT_EQ(got.front(), c.first) << c.typed;
    }
}

TEST(WordIndexSuggest, OrdersByDistanceAndStaysWithinBounds) {
    // كتب is a doubled letter away, كتاب an unrelated letter away.
    const auto near = U8s(Index().Suggest(U("كتتب")));
    ASSERT_GE(near.size(), 2u);
    EXPECT_EQ(near[0], "كتب");
    EXPECT_LE(Index().Suggest(U("ma"), 3).size(), 3u);
    // The open-ت spelling leads where the ة spelling does and is not offered beside it.
    const auto school = U8s(Index().Suggest(U("مدرصة")));
    ASSERT_FALSE(school.empty());
    EXPECT_EQ(school.front(), "مدرسة");
    EXPECT_EQ(std::count(school.begin(), school.end(), "مدرست"), 0);
    EXPECT_LE(Index().Suggest(U("كتا")).size(), kMaxSuggestions);
    for (const char* none : {"", " ", "m", "ك", "mk*n", "ma?an", "zzzzzzzzzz", "ثثثثثثث"})
        EXPECT_TRUE(Index().Suggest(U(none)).empty()) << none;
}

// Every suggestion must itself find entries, or clicking it would lead nowhere.
TEST(WordIndexSuggest, EverySuggestionFindsEntries) {
    for (const char* typed :
         {"مدرصه", "قتاب", "mkan", "skolah", "rumah sakti", "pengetahuab", "mekkah", "Pnulis"}) {
        for (const auto& s : Index().Suggest(U(typed)))
            EXPECT_TRUE(FindEntries(Vocabulary().dict, s).Found) << typed << " → " << U8(s);
    }
}

TEST(WordIndexComplete, ListsWordsStartingWithTheText) {
    const struct {
        const char* typed;
        std::vector<std::string> expected;
    } cases[] = {
        {"mak", {"makan", "makanan"}},  // makan occurs in two meanings
        {"MAK", {"makan", "makanan"}},
        {"pen", {"penulis", "pengetahuan"}},  // equally frequent: shorter first
        {"كت", {"كتب", "كتاب"}},              // كتب is a form of two records
        {"كَت", {"كتب", "كتاب"}},
        {"مسئ", {}},
        {"يستغ", {"يستغفر", "يستغيث", "يستغث"}},  // headwords before the shorter jussive
        {"m", {}},                                // fewer than two letters
        {"", {}},
        {"ma*", {}},
        {"mek", {"Mekah"}},
    };
    for (const auto& c : cases) EXPECT_EQ(U8s(Index().Complete(U(c.typed))), c.expected) << c.typed;
    EXPECT_EQ(Index().Complete(U("ma"), 1).size(), 1u);
}
