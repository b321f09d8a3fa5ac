#include "lookup/find_entries.h"

#include <gtest/gtest.h>

#include "support/temp_data_dir.h"

using namespace tervolan::lookup;
using tervolan::testing::LoadedDictionary;
using tervolan::testing::Record;
using tervolan::testing::TempDataDir;
using tervolan::testing::U;
using tervolan::testing::U8;

namespace {
const std::vector<std::string>& Vocabulary() {
    static const std::vector<std::string> v = {
        Record(1, "menulis", "كَتَبَ", "كتب يكتب"),
        Record(0, "buku", "كِتَابٌ", "كتاب كتب"),
        Record(0, "api", "نَارٌ", "نار"),
        Record(0, "asi", "لَبَنُ الأُمِّ", "لبن"),
        Record(1, "makan", "أَكَلَ", "اكل ياكل"),
        Record(0, "tanpa kata arab", " ", "تجربة"),
        Record(1, "kerja tanpa kata", " ", "تجربة"),
        Record(0, "dua kali", "مَرَّتَانِ", "مرة مرة"),
        Record(0, "tangan", "يَدٌ", "يد"),
        Record(0, "hamzah", "ءامن", "ءامن"),
        Record(2, "tahun 1999", "سَنَةٌ", "سنة"),
    };
    return v;
}
}  // namespace

TEST(FindEntries, ArabicWordsGoThroughTheIndexAndSplitIntoPanes) {
    LoadedDictionary ld(Vocabulary());
    LookupResult r = FindEntries(ld.dict, U(" كِتَابٌ "));
    EXPECT_EQ(U8(r.SearchWord), "كتاب");
    EXPECT_EQ(U8(r.IsimText), "buku  =  كِتَابٌ\r\n");
    EXPECT_EQ(r.FiilText, u"");
    EXPECT_EQ(r.MatchCount, 1);
    EXPECT_EQ(r.IsimCount, 1);
    EXPECT_TRUE(r.Found && r.NonVerbSeen && !r.VerbSeen);

    r = FindEntries(ld.dict, U("كتب"));
    EXPECT_EQ(U8(r.FiilText), "menulis  =  كَتَبَ\r\n");
    EXPECT_EQ(U8(r.IsimText), "buku  =  كِتَابٌ\r\n");
    EXPECT_EQ(U8(StatusText(r)), "2 mufrodat: 1 Fiil, 1 Ghair Fiil (Isim atau Haraf).");

    r = FindEntries(ld.dict, U("أَكَلَ"));  // alef with hamza is unified before the lookup
    EXPECT_EQ(U8(r.FiilText), "makan  =  أَكَلَ\r\n");
}

TEST(FindEntries, PaneLinesFollowKindAndTheOneSpaceWord) {
    LoadedDictionary ld(Vocabulary());
    LookupResult r = FindEntries(ld.dict, U("تجربة"));
    EXPECT_EQ(U8(r.IsimText), "tanpa kata arab\t \r\n");      // no "=" for a non-verb
    EXPECT_EQ(U8(r.FiilText), "kerja tanpa kata  =   \r\n");  // a verb always gets "  =  "
    r = FindEntries(ld.dict, U("مرة"));                       // a key listed twice
    EXPECT_EQ(r.MatchCount, 2);
    EXPECT_EQ(r.IsimCount, 2);
    r = FindEntries(ld.dict, U("سنة"));  // any kind but 0 is a verb
    EXPECT_TRUE(r.VerbSeen);
    EXPECT_EQ(U8(r.FiilText), "tahun 1999  =  سَنَةٌ\r\n");
    r = FindEntries(ld.dict, U("يد"));  // ي: stretch to the end
    EXPECT_EQ(r.MatchCount, 1);
}

TEST(FindEntries, OtherTextIsAWildcardScanOfWholeEntries) {
    LoadedDictionary ld(Vocabulary());
    struct Case {
        const char* text;
        int matches;
    } cases[] = {
        {"makan", 1}, {"Makan", 0},  // letter case matters
        {"a?i", 3},                  // api, asi, and "kali" of "dua kali"
        {"0", 7},                    // every non-verb, by its kind digit
        {"1", 4},                    // kind 1 and "1999"
        {"ءامن", 1},              // a bare hamza first: scanned as text, not looked up in the index
        {"*", 12},                // every element, the final empty one too
        {"kata", 2},  {"[", 12},  // an unreadable pattern counts every element
        {"", 0},      {"   ", 0},
        {"é", 0},  // Arabic by code, but no letter group: position 0 only
    };
    for (const auto& c : cases) {
        LookupResult r = FindEntries(ld.dict, U(c.text));
        EXPECT_EQ(r.MatchCount, c.matches) << c.text;
        EXPECT_EQ(r.Found, c.matches > 0) << c.text;
    }
    LookupResult all = FindEntries(ld.dict, u"*");
    EXPECT_EQ(all.IsimCount, 7);  // the empty element makes no line
    LookupResult none = FindEntries(ld.dict, u"");
    EXPECT_TRUE(none.FiilText.empty() && none.IsimText.empty());
    EXPECT_EQ(U8(StatusText(none)), "0 mufrodat: 0 Fiil, 0 Ghair Fiil (Isim atau Haraf).");
}

TEST(FindEntries, StoresAtMost3001MatchesAndCountsTo32767) {
    std::vector<std::string> many;
    for (int i = 0; i < 33000; ++i) many.push_back(Record(0, "kata", "ب", "ب"));
    LoadedDictionary ld(many);
    LookupResult r = FindEntries(ld.dict, u"kata");
    EXPECT_EQ(r.MatchCount, 32767);
    EXPECT_EQ(r.IsimCount, 32767);
    EXPECT_EQ(U8(StatusText(r)), "32767 mufrodat: 0 Fiil, 32767 Ghair Fiil (Isim atau Haraf).");
    r = FindEntries(ld.dict, U("ب"));
    EXPECT_EQ(r.MatchCount, 32767);
    EXPECT_EQ(r.IsimCount, 32767);
}

TEST(FindEntries, CountsVerbsAndNonVerbsAmongAllMatchesNotOnlyTheShownOnes) {
    // 2000 verbs, then 3000 non-verbs: the panes hold the first 3001 lines, the status
    // line counts all 5000; beyond the cap only the first 32767 are counted.
    std::vector<std::string> rows;
    for (int i = 0; i < 2000; ++i) rows.push_back(Record(1, "kata", "ب", "ب"));
    for (int i = 0; i < 3000; ++i) rows.push_back(Record(0, "kata", "ب", "ب"));
    for (int i = 0; i < 30000; ++i) rows.push_back(Record(1, "kata", "ب", "ب"));
    LoadedDictionary ld(rows);
    for (const char* q : {"kata", "ب"}) {
        LookupResult r = FindEntries(ld.dict, U(q));
        EXPECT_EQ(U8(StatusText(r)),
                  "32767 mufrodat: 29767 Fiil, 3000 Ghair Fiil (Isim atau Haraf).")
            << q;
        size_t lines = 0;
        for (char16_t c : r.FiilText + r.IsimText) lines += c == u'\n';
        EXPECT_EQ(lines, 3001u) << q;
    }
}

TEST(FindEntries, SkipsRowsOutsideTheVocabulary) {
    TempDataDir dir;
    dir.WriteAlphabet();
    dir.Write("Dict.txt", "");
    dir.Write("mufrodat.txt", Record(0, "buku", "كِتَابٌ", "كتاب"));
    dir.Write("inex.txt", "\"كتاب\",0\r\n\"كتاب\",99\r\n\"كتاب\",-3\r\n");
    tervolan::dictionary::Dictionary d(dir.path());
    LoadAtStartup(d);
    LookupResult r = FindEntries(d, U("كتاب"));
    EXPECT_EQ(r.MatchCount, 1);
    EXPECT_EQ(U8(r.IsimText), "buku  =  كِتَابٌ\r\n");
}

TEST(MatchRank, WholeSenseThenWholeWordThenWordStartThenAnywhere) {
    const struct {
        const char* meaning;
        const char* searched;
        int rank;
    } cases[] = {
        {"ilmu; pengetahuan", "ilmu", 0},
        {"pengetahuan, ilmu", "ilmu", 0},
        {"(nahwu) ilmu; tata bahasa", "ilmu", 0},  // a sense's remark is left aside
        {"mengambil (cahaya, ilmu)", "ilmu", 1},   // inside a remark: a whole word only
        {"mendalami ilmu", "ilmu", 1},
        {"ilmuwan; sarjana", "ilmu", 2},
        {"berilmu", "ilmu", 3},
        {"rumah sakit", "rumah sakit", 0},
        {"rumah sakit jiwa", "rumah sakit", 1},
        {"Sya'ban (bulan ke-8)", "Sya'ban", 0},
        {"bulan Sya'ban", "Sya'ban", 1},  // the apostrophe belongs to the word
        {"membeku", "b?ku", 3},           // patterns are weighed word by word
        {"buku; kitab", "b?ku", 1},
        {"bukuan", "b?ku", 2},
    };
    for (const auto& c : cases) {
        const std::u16string entry = u"0\t" + U(c.meaning) + u"\t" + U("كَلِمَةٌ");
        EXPECT_EQ(MatchRank(entry, U(c.searched)), c.rank) << c.meaning << " / " << c.searched;
    }
}

TEST(FindEntries, IndonesianResultsPutTheBestLinesFirstUnlessAskedForVocabularyOrder) {
    LoadedDictionary ld(
        {Record(0, "berilmu", "عَالِمٌ", "عالم"), Record(0, "mendalami (ilmu)", "تَبَحُّرٌ", "تبحر"),
         Record(0, "ilmuwan", "عَالِمٌ", "عالم"), Record(0, "ilmu; pengetahuan", "عِلْمٌ", "علم"),
         Record(1, "mengajarkan ilmu", "عَلَّمَ", "علم")});
    LookupResult ranked = FindEntries(ld.dict, u"ilmu");
    EXPECT_EQ(U8(ranked.IsimText),
              "ilmu; pengetahuan  =  عِلْمٌ\r\nmendalami (ilmu)  =  تَبَحُّرٌ\r\n"
              "ilmuwan  =  عَالِمٌ\r\nberilmu  =  عَالِمٌ\r\n");
    LookupResult plain = FindEntries(ld.dict, u"ilmu", ResultOrder::Vocabulary);
    EXPECT_EQ(U8(plain.IsimText),
              "berilmu  =  عَالِمٌ\r\nmendalami (ilmu)  =  تَبَحُّرٌ\r\n"
              "ilmuwan  =  عَالِمٌ\r\nilmu; pengetahuan  =  عِلْمٌ\r\n");
    // The counts are the same either way.
    EXPECT_EQ(ranked.MatchCount, plain.MatchCount);
    EXPECT_EQ(ranked.IsimCount, plain.IsimCount);
    EXPECT_EQ(ranked.FiilText, plain.FiilText);
}
