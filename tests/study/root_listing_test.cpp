/*
 * Checks the study module's root tools. VerbForm finds a verb's derived form from its headword and
 * spaced root, and ParseSpacedRoot accepts only single letters separated by spaces. RootRows picks
 * a root's dictionary rows in a fixed order, and RootResult turns them into Fiil and non-Fiil pane
 * texts that RootStatusText summarises. RootsOfPaneLines maps pane lines back to their roots.
 */
#include "study/root_listing.h"

#include <gtest/gtest.h>

#include "dictionary/dictionary.h"
#include "support/temp_data_dir.h"

namespace tervolan::study {
namespace {

using testing::U;

TEST(VerbForm, RecognisesTheTenForms) {
    struct Case {
        const char* headword;
        const char* root;
        int form;
    };
    // Forms 1 to 10 are covered with hamza, doubled and weak root letters. The root settles what
    // the headword leaves open: "آخَذَ" with root أ خ ذ is form 3, while "آمَنَ" with root أ م ن
    // is form 4. A four-letter root and an empty headword both give 0.
    const Case cases[] = {
        {"كَتَبَ – يَكْتُبُ", "ك ت ب", 1},       {"قَالَ – يَقُولُ", "ق و ل", 1},
        {"مَدَّ – يَمُدُّ", "م د د", 1},         {"أَخَذَ – يَأْخُذُ", "أ خ ذ", 1},
        {"تَبِعَ – يَتْبَعُ", "ت ب ع", 1},       {"رَمَى – يَرْمِي", "ر م ي", 1},
        {"كَتَّبَ – يُكَتِّبُ", "ك ت ب", 2},       {"رَبَّى – يُرَبِّي", "ر ب و", 2},
        {"كَاتَبَ – يُكَاتِبُ", "ك ت ب", 3},     {"تَابَعَ – يُتَابِعُ", "ت ب ع", 3},
        {"أَكْرَمَ – يُكْرِمُ", "ك ر م", 4},      {"آمَنَ – يُؤْمِنُ", "أ م ن", 4},
        {"آخَذَ – يُؤَاخِذُ", "أ خ ذ", 3},      {"تَآمَرَ – يَتَآمَرُ", "أ م ر", 6},
        {"آلَ – يَؤُولُ", "أ و ل", 1},        {"أَحَبَّ – يُحِبُّ", "ح ب ب", 4},
        {"تَكَلَّمَ – يَتَكَلَّمُ", "ك ل م", 5},     {"تَتَبَّعَ – يَتَتَبَّعُ", "ت ب ع", 5},
        {"تَكَاتَبَ – يَتَكَاتَبُ", "ك ت ب", 6},   {"تَعَاوَنَ – يَتَعَاوَنُ", "ع و ن", 6},
        {"اِنْكَسَرَ – يَنْكَسِرُ", "ك س ر", 7},    {"اِكْتَتَبَ – يَكْتَتِبُ", "ك ت ب", 8},
        {"اِنْتَظَرَ – يَنْتَظِرُ", "ن ظ ر", 8},    {"اِسْتَمَعَ – يَسْتَمِعُ", "س م ع", 8},
        {"اِتَّصَلَ – يَتَّصِلُ", "و ص ل", 8},      {"اِمْتَدَّ – يَمْتَدُّ", "م د د", 8},
        {"اِصْطَبَرَ – يَصْطَبِرُ", "ص ب ر", 8},    {"اِحْمَرَّ – يَحْمَرُّ", "ح م ر", 9},
        {"اِسْتَكْتَبَ – يَسْتَكْتِبُ", "ك ت ب", 10}, {"اِسْتَقَامَ – يَسْتَقِيمُ", "ق و م", 10},
        {"تَرْجَمَ – يُتَرْجِمُ", "ت ر ج م", 0},   {"", "ك ت ب", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.headword);
        EXPECT_EQ(VerbForm(U(c.headword), U(c.root)), c.form);
    }
}

TEST(ParseSpacedRoot, AcceptsLettersApartOnly) {
    struct Case {
        const char* typed;
        const char* root;  // nullptr: not a root
    };
    // Extra spaces are trimmed and collapsed, and four letters are allowed. Joined letters, a lone
    // letter, Latin words, vowel marks and empty text are not a root.
    const Case cases[] = {
        {"ك ت ب", "ك ت ب"}, {" ك  ت ب ", "ك ت ب"}, {"ز ل ز ل", "ز ل ز ل"},
        {"كتب", nullptr},   {"ك", nullptr},        {"ك ت ب makan", nullptr},
        {"كَ ت ب", nullptr}, {"ك تب", nullptr},     {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto root = ParseSpacedRoot(U(c.typed));
        if (c.root) {
            ASSERT_TRUE(root);
            EXPECT_EQ(*root, U(c.root));
        } else {
            EXPECT_FALSE(root);
        }
    }
}

// A vocabulary of two roots, its verbs out of form order and a noun between them.
class Roots : public ::testing::Test {
  protected:
    void SetUp() override {
        // Row 0 is left empty. Later rows hold "kind\tmeaning\tArabic" with kind 1 for verbs, and
        // RootList keeps each row's root at the same index.
        Add("", "");
        Add("1\tmeminta menulis\tاِسْتَكْتَبَ – يَسْتَكْتِبُ", "ك ت ب");
        Add("0\tbuku\tكِتَابٌ ج كُتُبٌ", "ك ت ب");
        Add("1\tmenulis\tكَتَبَ – يَكْتُبُ", "ك ت ب");
        Add("0\tperpustakaan\tمَكْتَبَةٌ", "ك ت ب");
        Add("1\tmakan\tأَكَلَ – يَأْكُلُ", "أ ك ل");
        Add("1\tberkirim surat\tكَاتَبَ – يُكَاتِبُ", "ك ت ب");
        Add("0\tdan\tوَ", "-");
    }
    // Pushing to both lists together keeps them the same length, so an index names the same row in
    // each.
    void Add(const std::string& entry, const std::string& root) {
        dict.EntryList.push_back(U(entry));
        dict.RootList.push_back(U(root));
    }
    dictionary::Dictionary dict;
};

TEST_F(Roots, VerbsByFormThenTheRest) {
    // Verbs come first by form: row 3 (form 1), row 6 (form 3), then row 1 (form 10). The
    // non-verbs follow in row order (2, 4).
    EXPECT_EQ(RootRows(dict, U("ك ت ب")), (std::vector<std::int32_t>{3, 6, 1, 2, 4}));
    // The root typed with a bare alif still finds row 5, stored under the hamza root.
    EXPECT_EQ(RootRows(dict, U("ا ك ل")), (std::vector<std::int32_t>{5}));
    EXPECT_TRUE(RootRows(dict, U("ق و ل")).empty());
    // The "-" root of row 7 matches nothing.
    EXPECT_TRUE(RootRows(dict, u"-").empty());
}

TEST_F(Roots, ResultFillsThePanesAndTheStatusNamesTheRoot) {
    const auto r = RootResult(dict, U("ك ت ب"));
    EXPECT_TRUE(r.Found);
    // Each pane line is "meaning  =  Arabic" ending in CRLF, in RootRows order, and the status
    // counts the rows of each kind.
    EXPECT_EQ(r.FiilText, U("menulis  =  كَتَبَ – يَكْتُبُ\r\nberkirim surat  =  كَاتَبَ – "
                            "يُكَاتِبُ\r\nmeminta menulis  =  اِسْتَكْتَبَ – يَسْتَكْتِبُ\r\n"));
    EXPECT_EQ(r.IsimText, U("buku  =  كِتَابٌ ج كُتُبٌ\r\nperpustakaan  =  مَكْتَبَةٌ\r\n"));
    EXPECT_EQ(RootStatusText(U("ك ت ب"), r),
              U("Akar ك ت ب: 5 mufrodat: 3 Fiil, 2 Ghair Fiil (Isim atau Haraf)."));
    const auto none = RootResult(dict, U("ق و ل"));
    EXPECT_FALSE(none.Found);
    EXPECT_EQ(RootStatusText(U("ق و ل"), none), U("Akar ق و ل tidak ditemukan."));
}

TEST_F(Roots, PaneLinesLeadBackToTheirRoots) {
    // Each line is looked up in the dictionary. The وَ line has root "-" and "tidak ada" finds
    // nothing, so both are dropped. كَتَبَ repeats buku's root, so each root appears once in order
    // of first appearance, and the last line needs no line end.
    const auto roots =
        RootsOfPaneLines(dict, U("makan  =  أَكَلَ – يَأْكُلُ\r\nbuku  =  كِتَابٌ ج كُتُبٌ\r\ndan  =  وَ\r\n"
                                 "tidak ada\r\nmenulis  =  كَتَبَ – يَكْتُبُ"));
    EXPECT_EQ(roots, (std::vector<std::u16string>{U("أ ك ل"), U("ك ت ب")}));
    EXPECT_TRUE(RootsOfPaneLines(dict, u"").empty());
}

}  // namespace
}  // namespace tervolan::study
