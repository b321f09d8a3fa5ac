#include "lookup/clitic_analysis.h"

#include <gtest/gtest.h>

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
        Record(0, "buku", "كِتَابٌ ج كُتُبٌ", "كتاب كتب"),
        Record(1, "menulis", "كَتَبَ – يَكْتُبُ", "كتب يكتب"),
        Record(0, "tentara", "جَيْشٌ", "جيش"),
        Record(1, "berkumpul", "اِجْتَمَعَ – يَجْتَمِعُ", "اجتمع يجتمع"),
        Record(1, "menguji", "بَلَا – يَبْلُو", "بلا يبلو نبلو"),
        Record(0, "anak panah", "نَبْلٌ", "نبل"),
        Record(1, "memberi minum", "أَسْقَى – يُسْقِي", "اسقى يسقي اسقينا"),
        Record(1, "membantah", "تَمَارَى – يَتَمَارَى", "تمارى يتمارى تمارون"),
        Record(1, "berkeliling", "طَافَ – يَطُوفُ", "طاف يطوف"),
        Record(1, "bertanya", "سَأَلَ – يَسْأَلُ", "سال يسال"),
    });
    return ld;
}

}  // namespace

TEST(PeelClitics, FindsWordsUnderStackedClitics) {
    const struct {
        const char* word;  // as the cascade receives it: no marks, ا for أ
        const char* key;   // "" when nothing is found
    } cases[] = {
        {"وكتابهم", "كتاب"},    // conjunction + pronoun
        {"وبكتبهم", "كتب"},     // two proclitics + pronoun
        {"بجيشه", "جيش"},       // preposition + pronoun
        {"فاجتمعوا", "اجتمع"},  // the stem still needs the cascade (وا)
        {"ولنبلونكم", "نبلو"},  // و ل + emphatic ن + كم; not لنبلون → نبل "arrow"
        {"فاسقيناكموه", "اسقينا"},  // the verb ending كموه
        {"افتمارونه", "تمارون"},    // the question أ, then ف
        {"وليطوفوا", "يطوف"},       // و ل, then the cascade's وا
        {"لتسالن", "سال"},          // ل + emphatic ن, then the cascade's ت
        {"كتبتموها", "كتب"},        // تموها
        {"وقلمهم", ""},             // nothing under any split
        {"افبلجيش", ""},            // three proclitics and a fourth affix are too many
    };
    for (const auto& c : cases) {
        auto key = PeelClitics(Vocabulary().dict, U(c.word));
        EXPECT_EQ(key ? U8(*key) : std::string(), c.key) << c.word;
    }
}

// Only what the cascade cannot place gets the second look; the cascade's answers stay.
TEST(PeelClitics, RunsOnlyWhenTheCascadeFindsNothing) {
    const struct {
        const char* typed;
        const char* searchWord;
        bool found;
    } cases[] = {
        {"وَالْكِتَابُ", "كتاب", true},    // row 16 of the cascade, as before
        {"يكتب", "يكتب", true},       // a form as it stands
        {"وَبِكُتُبِهِمْ", "كتب", true},     // vowelled, then peeled
        {"وقلمهم", "وقلمهم", false},  // the search word stays as typed
    };
    for (const auto& c : cases) {
        const LookupResult r = FindEntries(Vocabulary().dict, U(c.typed));
        EXPECT_EQ(U8(r.SearchWord), c.searchWord) << c.typed;
        EXPECT_EQ(r.Found, c.found) << c.typed;
    }
}

// Text copied from a Qur'an in Uthmani script carries marks no data file can hold.
TEST(FindEntries, ReadsUthmaniSpellingAsEverydaySpelling) {
    const LoadedDictionary ld(
        {Record(0, "Al-Qur'an", "قُرْآنٌ", "قران"), Record(0, "shalat", "صَلَاةٌ", "صلاة صلوة"),
         Record(0, "itu", "ذَلِكَ", "ذلك"), Record(1, "memuji", "حَمِدَ – يَحْمَدُ", "حمد يحمد")});
    const struct {
        const char* typed;
        const char* searchWord;
    } cases[] = {
        {"ٱلْقُرْءَانُ", "قران"},                     // alif wasla, ءا for آ
        {"ٱلصَّلَوٰةَ", "صلوة"},                      // small alif
        {"ذَٰلِكَ", "ذلك"},      {"وَٱلْحَمْدُ", "حمد"},  // and then the cascade and the clitics as usual
        {"ٱلۡحَمۡدُ", "حمد"},                        // the small high sukun of some prints
    };
    for (const auto& c : cases) {
        const LookupResult r = FindEntries(ld.dict, U(c.typed));
        EXPECT_EQ(U8(r.SearchWord), c.searchWord) << c.typed;
        EXPECT_TRUE(r.Found) << c.typed;
    }
    // Everyday spelling is left as it is: a bare hamza before alif is no Uthmani mark.
    EXPECT_EQ(WithoutQuranicMarks(U("قرءان")), U("قران"));
    EXPECT_FALSE(HasQuranicMarks(U("قُرْآنٌ")));
}
