// Every verb of tashrif_tables.txt conjugated and compared cell by cell with the table.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "morphology/tashrif.h"
#include "support/temp_data_dir.h"

using tervolan::morphology::Conjugate;
using tervolan::morphology::Tashrif;
using tervolan::testing::U;
using tervolan::testing::U8;

namespace {

using Block = std::map<std::string, std::string>;

// Lines starting with '#' are skipped. A line with no tab, including a blank one, closes the
// current block. Other lines split at the first tab into key and value, and a repeated key keeps
// its last value. A missing file gives no blocks.
std::vector<Block> ReadBlocks(const char* path) {
    std::ifstream in(path);
    std::vector<Block> blocks;
    Block cur;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] == '#') continue;
        const size_t tab = line.find('\t');
        if (tab == std::string::npos) {
            if (!cur.empty()) blocks.push_back(std::move(cur));
            cur.clear();
            continue;
        }
        cur[line.substr(0, tab)] = line.substr(tab + 1);
    }
    if (!cur.empty()) blocks.push_back(std::move(cur));
    return blocks;
}

// Splits a cell list on whitespace. A lone "-" stands for an empty cell, so the count of cells
// stays fixed.
std::vector<std::string> Words(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string w; in >> w;) out.push_back(w == "-" ? "" : w);
    return out;
}

template <class Row>
std::vector<std::string> Utf8Row(const Row& row) {
    std::vector<std::string> out;
    for (const auto& s : row) out.push_back(U8(s));
    return out;
}

// Puts the root's letters one space apart, so the root كتب reads "ك ت ب", as the table writes it.
std::string Spaced(std::u16string_view root) {
    std::string out;
    for (char16_t c : root) {
        if (!out.empty()) out += ' ';
        out += U8(std::u16string(1, c));
    }
    return out;
}

// Shadda before its vowel, as the engine writes it, whatever order the test text was typed in.
std::string ShaddaFirst(const std::string& utf8) {
    // Swaps any tanwin or short vowel (U+064B to U+0650) that comes just before a shadda. The same
    // pair is not visited again, since the index moves past it.
    std::u16string s = U(utf8);
    for (size_t i = 0; i + 1 < s.size(); ++i)
        if (s[i] >= 0x064B && s[i] <= 0x0650 && s[i + 1] == 0x0651) std::swap(s[i], s[i + 1]);
    return U8(s);
}

// An empty form is written "-" in the table, so it is compared the same way.
std::string OrDash(const std::string& s) {
    return s.empty() ? "-" : s;
}

TEST(TashrifTable, EveryVerbMatchesItsTable) {
    const std::vector<Block> blocks = ReadBlocks(TERVOLAN_TASHRIF_TABLES);
    ASSERT_FALSE(blocks.empty()) << "cannot read " << TERVOLAN_TASHRIF_TABLES;
    for (const Block& b : blocks) {
        const std::string& verb = b.at("verb");
        SCOPED_TRACE(verb);
        // root_hint and bab are optional keys; every other key is read with at(), which throws if
        // the block lacks it.
        const auto hint = b.count("root_hint") ? U(b.at("root_hint")) : std::u16string();
        const auto r = Conjugate(U(verb), hint);
        ASSERT_TRUE(r.table) << r.error;
        const Tashrif& t = *r.table;
        EXPECT_EQ(Spaced(t.root), b.at("root"));
        EXPECT_EQ(std::to_string(t.form), b.at("form"));
        EXPECT_EQ(t.bab, b.count("bab") ? b.at("bab") : "");
        EXPECT_EQ(t.verbClass, b.at("class"));
        // Six person rows are checked in one loop; amr and masdar have their own size and are
        // compared separately.
        const std::pair<const char*, const tervolan::morphology::PersonRow*> rows[] = {
            {"madhi", &t.madhi},
            {"mudhari", &t.mudhari},
            {"manshub", &t.manshub},
            {"majzum", &t.majzum},
            {"madhi_majhul", &t.madhiMajhul},
            {"mudhari_majhul", &t.mudhariMajhul},
        };
        for (const auto& [name, row] : rows) EXPECT_EQ(Utf8Row(*row), Words(b.at(name))) << name;
        EXPECT_EQ(Utf8Row(t.amr), Words(b.at("amr"))) << "amr";
        EXPECT_EQ(Utf8Row(t.masdar), Words(b.at("masdar"))) << "masdar";
        EXPECT_EQ(OrDash(U8(t.masdarMimi)), b.at("masdar_mimi")) << "masdar_mimi";
        EXPECT_EQ(OrDash(U8(t.fail)), b.at("fail")) << "fail";
        EXPECT_EQ(OrDash(U8(t.maful)), b.at("maful")) << "maful";
        EXPECT_EQ(OrDash(U8(t.nahi)), b.at("nahi")) << "nahi";
        EXPECT_EQ(OrDash(U8(t.zamanMakan)), b.at("zaman_makan")) << "zaman_makan";
        EXPECT_EQ(OrDash(U8(t.alat)), b.at("alat")) << "alat";
    }
}

// The forms a student checks first, one per weak-letter rule; each names its verb and cell.
struct Cell {
    // The row names match the keys used by CellOf, and person is an index into that row.
    const char* verb;
    const char* row;
    int person;
    const char* expected;
};

// Each verb is conjugated once, and the static cache shares it across both tests below. A failed
// conjugation is reported here and cached as a default Tashrif, so its checks fail without
// stopping the run.
const Tashrif& Table(const std::string& verb) {
    static std::map<std::string, Tashrif> cache;
    auto it = cache.find(verb);
    if (it == cache.end()) {
        auto r = Conjugate(U(verb));
        EXPECT_TRUE(r.table) << verb << ": " << r.error;
        it = cache.emplace(verb, r.table.value_or(Tashrif{})).first;
    }
    return it->second;
}

// Unknown row names return "?", which can never match, so a mistyped row shows up as a failure.
std::string CellOf(const Tashrif& t, const std::string& row, int p) {
    if (row == "madhi") return U8(t.madhi[p]);
    if (row == "mudhari") return U8(t.mudhari[p]);
    if (row == "manshub") return U8(t.manshub[p]);
    if (row == "majzum") return U8(t.majzum[p]);
    if (row == "madhi_majhul") return U8(t.madhiMajhul[p]);
    if (row == "mudhari_majhul") return U8(t.mudhariMajhul[p]);
    if (row == "amr") return U8(t.amr[p]);
    return "?";
}

TEST(TashrifTable, WeakLetterRules) {
    // Persons: 0 هو, 2 هم, 5 هن, 6 أنتَ, 9 أنتِ, 11 أنتن, 12 أنا; amr 0 أنتَ.
    const Cell cells[] = {
        {"قَالَ – يَقُولُ", "madhi", 12, "قُلْتُ"},
        {"قَالَ – يَقُولُ", "madhi", 5, "قُلْنَ"},
        {"قَالَ – يَقُولُ", "majzum", 0, "يَقُلْ"},
        {"قَالَ – يَقُولُ", "amr", 0, "قُلْ"},
        {"قَالَ – يَقُولُ", "madhi_majhul", 0, "قِيلَ"},
        {"قَالَ – يَقُولُ", "mudhari_majhul", 0, "يُقَالُ"},
        {"بَاعَ – يَبِيعُ", "madhi", 12, "بِعْتُ"},
        {"بَاعَ – يَبِيعُ", "madhi_majhul", 0, "بِيعَ"},
        {"خَافَ – يَخَافُ", "madhi", 12, "خِفْتُ"},
        {"خَافَ – يَخَافُ", "amr", 0, "خَفْ"},
        {"دَعَا – يَدْعُو", "madhi", 2, "دَعَوْا"},
        {"دَعَا – يَدْعُو", "madhi", 3, "دَعَتْ"},
        {"دَعَا – يَدْعُو", "mudhari", 2, "يَدْعُونَ"},
        {"دَعَا – يَدْعُو", "mudhari", 11, "تَدْعُونَ"},
        {"دَعَا – يَدْعُو", "amr", 0, "اُدْعُ"},
        {"دَعَا – يَدْعُو", "madhi_majhul", 0, "دُعِيَ"},
        {"دَعَا – يَدْعُو", "mudhari_majhul", 0, "يُدْعَى"},
        {"رَمَى – يَرْمِي", "madhi", 2, "رَمَوْا"},
        {"رَمَى – يَرْمِي", "mudhari", 9, "تَرْمِينَ"},
        {"رَمَى – يَرْمِي", "amr", 0, "اِرْمِ"},
        {"نَسِيَ – يَنْسَى", "madhi", 2, "نَسُوا"},
        {"نَسِيَ – يَنْسَى", "majzum", 0, "يَنْسَ"},
        {"مَدَّ – يَمُدُّ", "madhi", 12, "مَدَدْتُ"},
        {"مَدَّ – يَمُدُّ", "majzum", 0, "يَمُدَّ"},
        {"مَدَّ – يَمُدُّ", "amr", 0, "مُدَّ"},
        {"وَعَدَ – يَعِدُ", "mudhari", 0, "يَعِدُ"},
        {"وَعَدَ – يَعِدُ", "amr", 0, "عِدْ"},
        {"أَخَذَ – يَأْخُذُ", "amr", 0, "خُذْ"},
        {"أَكَلَ – يَأْكُلُ", "amr", 0, "كُلْ"},
        {"أَمَرَ – يَأْمُرُ", "amr", 0, "مُرْ"},
        {"رَأَى – يَرَى", "mudhari", 0, "يَرَى"},
        {"رَأَى – يَرَى", "majzum", 0, "يَرَ"},
        {"رَأَى – يَرَى", "amr", 0, "رَ"},
        {"أَقَامَ – يُقِيمُ", "madhi_majhul", 0, "أُقِيمَ"},
        {"أَعْطَى – يُعْطِي", "mudhari_majhul", 0, "يُعْطَى"},
        {"سَأَلَ – يَسْأَلُ", "madhi_majhul", 0, "سُئِلَ"},
        {"سَأَلَ – يَسْأَلُ", "mudhari_majhul", 0, "يُسْأَلُ"},
        {"قَرَأَ – يَقْرَأُ", "madhi", 12, "قَرَأْتُ"},
        {"قَرَأَ – يَقْرَأُ", "madhi", 2, "قَرَؤُوا"},
        {"اِطْمَأَنَّ – يَطْمَئِنُّ", "madhi", 12, "اِطْمَأْنَنْتُ"},
        {"اِطْمَأَنَّ – يَطْمَئِنُّ", "mudhari", 0, "يَطْمَئِنُّ"},
    };
    // The expected forms go through ShaddaFirst, so they compare equal however the shadda and
    // vowel were typed in the test text.
    for (const Cell& c : cells)
        EXPECT_EQ(CellOf(Table(c.verb), c.row, c.person), ShaddaFirst(c.expected))
            << c.verb << " " << c.row << "[" << c.person << "]";
}

// Checks each weak-root verb's form number, active participle and its only masdar.
TEST(TashrifTable, DerivedFormsOfWeakRoots) {
    struct Case {
        const char* verb;
        int form;
        const char* fail;
        const char* masdar;
    };
    const Case cases[] = {
        {"أَقَامَ – يُقِيمُ", 4, "مُقِيمٌ", "إِقَامَةً"},        {"اِسْتَقَامَ – يَسْتَقِيمُ", 10, "مُسْتَقِيمٌ", "اِسْتِقَامَةً"},
        {"اِخْتَارَ – يَخْتَارُ", 8, "مُخْتَارٌ", "اِخْتِيَارًا"},   {"أَعْطَى – يُعْطِي", 4, "مُعْطٍ", "إِعْطَاءً"},
        {"اِتَّقَى – يَتَّقِي", 8, "مُتَّقٍ", "اِتِّقَاءً"},         {"اِتَّخَذَ – يَتَّخِذُ", 8, "مُتَّخِذٌ", "اِتِّخَاذًا"},
        {"آمَنَ – يُؤْمِنُ", 4, "مُؤْمِنٌ", "إِيمَانًا"},        {"أَوْجَدَ – يُوجِدُ", 4, "مُوجِدٌ", "إِيجَادًا"},
        {"تَمَنَّى – يَتَمَنَّى", 5, "مُتَمَنٍّ", "تَمَنِّيًا"},       {"نَادَى – يُنَادِي", 3, "مُنَادٍ", "مُنَادَاةً"},
        {"اِسْتَمَرَّ – يَسْتَمِرُّ", 10, "مُسْتَمِرٌّ", "اِسْتِمْرَارًا"}, {"اِصْطَبَرَ – يَصْطَبِرُ", 8, "مُصْطَبِرٌ", "اِصْطِبَارًا"},
        {"اِزْدَادَ – يَزْدَادُ", 8, "مُزْدَادٌ", "اِزْدِيَادًا"},   {"اِتَّصَلَ – يَتَّصِلُ", 8, "مُتَّصِلٌ", "اِتِّصَالًا"},
    };
    for (const Case& c : cases) {
        const Tashrif& t = Table(c.verb);
        EXPECT_EQ(t.form, c.form) << c.verb;
        EXPECT_EQ(U8(t.fail), ShaddaFirst(c.fail)) << c.verb;
        // Asserting a single masdar first keeps the index 0 below in range.
        ASSERT_EQ(t.masdar.size(), 1u) << c.verb;
        EXPECT_EQ(U8(t.masdar[0]), ShaddaFirst(c.masdar)) << c.verb;
    }
}

}  // namespace
