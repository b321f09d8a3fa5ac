// The examples the help book gives, looked up in the shipped vocabulary: when the vocabulary
// or the lookup changes so that a page's example no longer holds, this names the page to fix.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dictionary/dictionary.h"
#include "dictionary/normalize.h"
#include "dictionary/settings_store.h"
#include "lookup/find_entries.h"
#include "support/temp_data_dir.h"

namespace tervolan::help {
namespace {

using testing::U;
using testing::U8;

// The staged data files, loaded from a private copy as two starts would load them.
class ShippedVocabulary : public ::testing::Test {
  protected:
    // Runs once for the whole suite, so every test shares one loaded vocabulary through the two
    // static pointers. Only these three files are copied and inex.txt is not, so the first
    // LoadAtStartup starts without it. The tests then use the second Dictionary, which loads after
    // the first has run over the same folder and sees whatever files it left there.
    static void SetUpTestSuite() {
        dir_ = new testing::TempDataDir;
        for (const char* name : {"mufrodat.txt", "Abjad.txt", "Dict.txt"})
            std::filesystem::copy_file(std::filesystem::path(TERVOLAN_TEST_STAGE_DIR) / name,
                                       dir_->path() / name);
        dictionary::Dictionary first(dir_->path());
        dictionary::LoadAtStartup(first);
        dict_ = new dictionary::Dictionary(dir_->path());
        dictionary::LoadAtStartup(*dict_);
    }
    // The dictionary is deleted before the folder that holds its files, the reverse of the order
    // SetUpTestSuite made them in.
    static void TearDownTestSuite() {
        delete dict_;
        delete dir_;
    }

    // What the window shows for text typed into the search box: both panes' lines.
    static std::string Lookup(const std::string& typed) {
        // DictLines are stripped from the typed text before FindEntries sees it, in the same order
        // the window uses. The Fiil pane's text comes first and the Isim pane's second. Both are
        // turned into UTF-8 so the cases can be written as UTF-8 literals and searched with find.
        const std::u16string text = dictionary::RemoveDictLines(U(typed), dict_->DictLines);
        const lookup::LookupResult r = lookup::FindEntries(*dict_, text);
        return U8(r.FiilText + r.IsimText);
    }

    // Both stay null until SetUpTestSuite runs and are owned only by this fixture. They are raw
    // static pointers because gtest's suite hooks are static functions.
    static inline testing::TempDataDir* dir_ = nullptr;
    static inline dictionary::Dictionary* dict_ = nullptr;
};

// Each case names the help page its example comes from, so a failure message points at the page to
// fix rather than at a table row.
TEST_F(ShippedVocabulary, ArabicExamplesFindWhatThePagesSay) {
    const struct {
        const char* page;
        const char* typed;
        const char* shown;  // a pane line holds this; "" when nothing may be found
    } cases[] = {
        {"index.html", "والكتاب", "buku; kitab; surat  =  كِتَابٌ"},
        {"memulai.html", "كِتَابٌ", "buku; kitab; surat  =  كِتَابٌ ج كُتُبٌ"},
        {"cari-arab.html", "أكل", "أَكَلَ – يَأْكُلُ"},
        {"cari-arab.html", "اكل", "أَكَلَ – يَأْكُلُ"},
        {"cari-arab.html", "كتـاب", "كِتَابٌ"},
        {"cari-arab.html", "مدرسة", "sekolah; madrasah; aliran  =  مَدْرَسَةٌ"},
        {"cari-arab.html", "مدرسه", "guru; pengajar  =  مُدَرِّسٌ"},
        {"cari-arab.html", "مستشفى", "rumah sakit"},
        {"cari-arab.html", "مستشفي", ""},
        {"cari-arab.html", "سؤال", "pertanyaan"},
        {"cari-arab.html", "كتاب جديد", ""},
        {"cari-arab.html", "بالمدرسة", "مَدْرَسَةٌ"},
        {"cari-arab.html", "مدرستها", "مَدْرَسَةٌ"},
        {"cari-arab.html", "للمسلمين", "orang Islam, muslim  =  مُسْلِمٌ"},
        {"cari-arab.html", "سيكتبون", "كَتَبَ – يَكْتُبُ"},
        {"cari-arab.html", "كتبناه", "كَتَبَ – يَكْتُبُ"},
        {"cari-arab.html", "بيوت", "rumah; "},
        {"cari-arab.html", "بيوت", "  =  بَيْتٌ ج بُيُوتٌ"},
        {"cari-arab.html", "البيوت", "بَيْتٌ ج بُيُوتٌ"},
        {"cari-arab.html", "يقول", "قَالَ – يَقُولُ"},
        {"cari-arab.html", "قالوا", "قَالَ – يَقُولُ"},
        {"kotak-pencarian.html", "الكتاب،", "كِتَابٌ"},
        {"imbuhan.html", "المدرسة", "مَدْرَسَةٌ"},
        {"imbuhan.html", "وكتاب", "كِتَابٌ"},
        {"imbuhan.html", "فكتاب", "كِتَابٌ"},
        {"imbuhan.html", "بكتاب", "كِتَابٌ"},
        {"imbuhan.html", "ككتاب", "كِتَابٌ"},
        {"imbuhan.html", "لكتاب", "كِتَابٌ"},
        {"imbuhan.html", "للكتاب", "كِتَابٌ"},
        {"imbuhan.html", "وللكتاب", "كِتَابٌ"},
        {"imbuhan.html", "يكتب", "كَتَبَ – يَكْتُبُ"},
        {"imbuhan.html", "تكتب", "كَتَبَ – يَكْتُبُ"},
        {"imbuhan.html", "نكتب", "كَتَبَ – يَكْتُبُ"},
        {"imbuhan.html", "كتابه", "كِتَابٌ"},
        {"imbuhan.html", "كتابهم", "كِتَابٌ"},
        {"imbuhan.html", "كتابكم", "كِتَابٌ"},
        {"imbuhan.html", "كتابك", "كِتَابٌ"},
        {"imbuhan.html", "كتابنا", "كِتَابٌ"},
        {"imbuhan.html", "كتابان", "كِتَابٌ"},
        {"imbuhan.html", "مسلمين", "مُسْلِمٌ"},
        {"imbuhan.html", "مسلمون", "مُسْلِمٌ"},
        {"imbuhan.html", "كتبت", "كَتَبَ – يَكْتُبُ"},
        {"imbuhan.html", "كتبا", "كَتَبَ – يَكْتُبُ"},
        {"imbuhan.html", "كتبنا", "كَتَبَ – يَكْتُبُ"},
        {"imbuhan.html", "المسلمون", "مُسْلِمٌ"},
        {"imbuhan.html", "والمسلمين", "مُسْلِمٌ"},
        {"imbuhan.html", "تكتبون", "كَتَبَ – يَكْتُبُ"},
        {"imbuhan.html", "وكتبوا", "كَتَبَ – يَكْتُبُ"},
        {"imbuhan.html", "فكتبناه", "كَتَبَ – يَكْتُبُ"},
        {"imbuhan.html", "مدرسته", "مَدْرَسَةٌ"},
        {"imbuhan.html", "مدرستين", "مَدْرَسَةٌ"},
        {"imbuhan.html", "بكتابهم", "كِتَابٌ"},
        {"imbuhan.html", "وبكتبهم", "كِتَابٌ"},
        {"imbuhan.html", "كتابهم", "كِتَابٌ"},
        {"imbuhan.html", "وبالمدرسة", "مَدْرَسَةٌ"},
        {"imbuhan.html", "فسيكتبون", "كَتَبَ – يَكْتُبُ"},
        {"imbuhan.html", "كتبتم", "bertobat; "},
        {"imbuhan.html", "كتبتم", "  =  تَابَ – يَتُوبُ"},
        {"imbuhan.html", "كتبتم", "  =  كَتَبَ – يَكْتُبُ"},
        {"imbuhan.html", "يقل", "  =  قَالَ – يَقُولُ"},
        {"imbuhan.html", "قيل", "  =  قَالَ – يَقُولُ"},
        {"imbuhan.html", "يكن", "  =  كَانَ – يَكُونُ"},
        {"popup.html", "المدرسة", "مَدْرَسَةٌ"},
    };
    // A case passes when its expected text appears anywhere in the combined output, so it pins
    // only part of a line. Where one typed text has several cases, as with "بيوت" or "كتبتم", each
    // case checks a separate piece of what is shown.
    for (const auto& c : cases) {
        const std::string shown = Lookup(c.typed);
        // An empty expectation is handled apart from the others: find("") always succeeds, so only
        // an exact comparison with an empty result proves that nothing was found.
        if (*c.shown == '\0')
            EXPECT_EQ(shown, "") << c.page << ": " << c.typed;
        else
            EXPECT_NE(shown.find(c.shown), std::string::npos)
                << c.page << ": " << c.typed << " shows\n"
                << shown;
    }
}

// These cases cover wildcards ("*", "?", "#", "[...]", "[!...]", "[m-p]") and letter case. Under
// the shown expectations, "Makan" finds nothing while "makan" does.
TEST_F(ShippedVocabulary, IndonesianExamplesFindWhatThePagesSay) {
    const struct {
        const char* page;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"memulai.html", "makan", "makan; memakan"},
        {"cari-indonesia.html", "makan", "memakan"},
        {"cari-indonesia.html", "makan", "rumah makan"},
        {"cari-indonesia.html", "Makan", ""},
        {"cari-indonesia.html", "Sya*ban", "Sya'ban"},
        {"cari-indonesia.html", "Sya?ban", "Sya'ban (bulan ke-8 Hijriah)"},
        {"cari-indonesia.html", "Sya'ban", "Sya'ban (bulan ke-8 Hijriah)"},
        {"cari-indonesia.html", "[!k]aca", "membaca"},
        {"cari-indonesia.html", "b?ku", "buku; kitab"},
        {"cari-indonesia.html", "b?ku", "membeku"},
        {"cari-indonesia.html", "ke-#", "bulan ke-1 Hijriah"},
        {"cari-indonesia.html", "ke-#", "bulan ke-12 Hijriah"},
        {"cari-indonesia.html", "[kb]aca", "kaca  =  "},
        {"cari-indonesia.html", "[kb]aca", "membaca"},
        {"cari-indonesia.html", "[m-p]akan", "makan; memakan"},
        {"cari-indonesia.html", "[m-p]akan", "melupakan"},
    };
    for (const auto& c : cases) {
        const std::string shown = Lookup(c.typed);
        if (*c.shown == '\0')
            EXPECT_EQ(shown, "") << c.page << ": " << c.typed;
        else
            EXPECT_NE(shown.find(c.shown), std::string::npos) << c.page << ": " << c.typed;
    }
    // "!" stays in the search text, so the negated list works.
    EXPECT_EQ(Lookup("[!k]aca").find("kaca  =  "), std::string::npos);
    // A pattern that cannot be read, or one of only "#", lists the whole vocabulary.
    const std::string all = Lookup("[abc");
    // "[z-a]" has a reversed range, so it also cannot be read and must give the same full listing.
    EXPECT_EQ(Lookup("[z-a]"), all);
    EXPECT_EQ(Lookup("#"), all);
    // Without this check, the equalities above would also pass if every one of these lookups
    // showed nothing at all.
    EXPECT_NE(all.find("makan; memakan"), std::string::npos);
}

// Salin copies the selection of whichever pane has one and does not care what the clipboard
// held (tests/mainwindow/memorization_list_test.cpp); no page and no tip may say otherwise.
TEST(BookAndTips, DescribeSalinAsTheProgramDoesIt) {
    // TERVOLAN_SOURCE_DIR points at the source tree, not at the staged copy. The test therefore
    // checks the tips file and help pages as they are written, before staging.
    const std::filesystem::path source(TERVOLAN_SOURCE_DIR);
    std::vector<std::filesystem::path> files{source / "data" / "TIPOFDAY.TXT"};
    // directory_iterator is not recursive, so only .html files directly in src/help/content are
    // searched.
    for (const auto& e : std::filesystem::directory_iterator(source / "src/help/content"))
        if (e.path().extension() == ".html") files.push_back(e.path());
    // Each phrase is matched byte for byte. One holds a line break, so it only matches where the
    // page breaks its line at exactly that spot. Another holds the <b> markup, so it only matches
    // where the page marks up "panel Fiil" in bold.
    const char* wrongClaims[] = {
        "Hanya panel Fiil yang disalin",
        "hanya menyalin\nteks terpilih di panel Fiil",
        "Hanya teks terpilih di panel Fiil yang disalin",
        "Salin hanya bekerja bila clipboard",
        "diblok di panel Fiil ke clipboard",
        "diblok di <b>panel Fiil</b> ke",
    };
    for (const auto& file : files) {
        // The file is searched as raw bytes with no decoding. The phrases are plain ASCII, so they
        // match whichever of UTF-8 or Windows-1256 a file is written in.
        const std::string text = tervolan::testing::TempDataDir::ReadFile(file);
        for (const char* claim : wrongClaims)
            EXPECT_EQ(text.find(claim), std::string::npos) << file << ": " << claim;
    }
}

}  // namespace
}  // namespace tervolan::help
