#include "dictionary/data_check.h"

#include <gtest/gtest.h>

#include "support/temp_data_dir.h"

using namespace tervolan::dictionary;
using tervolan::testing::Record;
using tervolan::testing::TempDataDir;
using tervolan::testing::U;

namespace {
// Matches a problem on exactly this file and line whose message contains text. An empty text
// matches any problem on that line.
bool Has(const std::vector<Problem>& ps, const std::string& file, long line,
         const std::string& text) {
    for (const auto& p : ps)
        if (p.file == file && p.line == line && p.message.find(text) != std::string::npos)
            return true;
    return false;
}
}  // namespace

TEST(CheckDataFiles, ReportsEachProblemWithFileAndLine) {
    TempDataDir dir;
    dir.Write("Abjad.txt", "ا\r\nب\r\nك\r\nي\r\n");
    dir.Write("Dict.txt", "،\r\n*\r\n");
    dir.Write("mufrodat.txt", Record(1, "menulis", "كَتَبَ – يَكْتُبُ", "كتب يكتب") +  // fine
                                  Record(2, "x", "كَتَبَ", "كتب") +                // kind 2
                                  Record(0, "", "بَيْتٌ", "بيت") +                 // no meaning
                                  Record(0, "buku", "كِتَابٌ", "كِتاب") +           // marks
                                  Record(0, "ayah", "أَبٌ", "أب") +               // hamza alef
                                  Record(0, "rumah", "بَيْتٌ", "دار") +  // headword not a form
                                  Record(1, "menulis", "كَتَبَ – يَكْتُبُ", "كتب يكتب") +  // duplicate
                                  Record(0, "tangan", "يَدٌ", "يد  ايد") +            // double space
                                  Record(0, "a = b", "يَدٌ", "يد"));  // "=" in meaning
    // The second index line refers to row 99, beyond the nine records.
    dir.Write("inex.txt", "\"كتب\",0\r\n\"كتب\",99\r\n");
    auto ps = CheckDataFiles(dir.path());
    EXPECT_TRUE(Has(ps, "Dict.txt", 2, "wildcard"));
    EXPECT_TRUE(Has(ps, "mufrodat.txt", 2, "kind"));
    EXPECT_TRUE(Has(ps, "mufrodat.txt", 3, "empty meaning"));
    EXPECT_TRUE(Has(ps, "mufrodat.txt", 4, "short-vowel"));
    EXPECT_TRUE(Has(ps, "mufrodat.txt", 5, "\u0627"));
    EXPECT_TRUE(Has(ps, "mufrodat.txt", 6, "not among the index forms"));
    EXPECT_TRUE(Has(ps, "mufrodat.txt", 7, "duplicate"));
    EXPECT_TRUE(Has(ps, "mufrodat.txt", 8, "empty form"));
    EXPECT_TRUE(Has(ps, "mufrodat.txt", 9, "split lines"));
    EXPECT_TRUE(Has(ps, "mufrodat.txt", 6, "missing from Abjad"));  // دار
    EXPECT_TRUE(Has(ps, "inex.txt", 2, "outside the vocabulary"));
    EXPECT_FALSE(Has(ps, "mufrodat.txt", 1, ""));
}

TEST(CheckDataFiles, ReportsLoadFailuresAsProblems) {
    TempDataDir dir;
    dir.Write("Abjad.txt", std::string(29 * 2, 'x'));  // one long line is fine; 29 lines are not
    std::string many;
    for (int i = 0; i < 29; ++i) many += "ب\r\n";
    dir.Write("Abjad.txt", many);
    auto ps = CheckDataFiles(dir.path());
    EXPECT_TRUE(Has(ps, "Abjad.txt", 29, "more than 28"));
    EXPECT_TRUE(Has(ps, "Dict.txt", 0, "not found"));
    EXPECT_TRUE(Has(ps, "mufrodat.txt", 0, "not found"));
}

TEST(Tsv, ReadsSourcesAndWritesQuotedCp1256WithCrLf) {
    TempDataDir dir;
    dir.WriteBytes("a.tsv",
                   "# comment\n\n1\tmakan\t\xd8\xa3\xd9\x8e\xd9\x83\xd9\x8e\xd9\x84\xd9\x8e\t"
                   "\xd8\xa7\xd9\x83\xd9\x84 \xd9\x8a\xd8\xa7\xd9\x83\xd9\x84\n"
                   "0\tonly three\tcolumns\n"
                   "x\tbad kind\t\xd8\xa8\t\xd8\xa8\n");
    std::vector<Problem> ps;
    auto entries = ReadTsv(dir.path() / "a.tsv", ps);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(Has(ps, "a.tsv", 4, "5 TAB-separated"));
    CheckEntries(entries, {}, ps);
    EXPECT_TRUE(Has(ps, "a.tsv", 5, "kind"));
    // Removing the bad-kind entry leaves one record, written with its kind unquoted and the other
    // fields quoted, in CP1256 and ending in CR LF.
    entries.pop_back();
    EXPECT_EQ(FormatVocabulary(entries), EncodeCp1256(U("1,\"makan\",\"أَكَلَ\",\"اكل ياكل\"\r\n")));
}

TEST(Tsv, ReadsTheRootColumnAndChecksIt) {
    TempDataDir dir;
    dir.WriteBytes("r.tsv",                                             // sources are UTF-8
                   "1\tmenulis\tكَتَبَ – يَكْتُبُ – كِتَابَةً\tكتب يكتب\tك ت ب\n"  // masdar not a form
                   "0\tdan\tوَ\tو\t-\n"
                   "0\tbuku\tكِتَابٌ ج كُتُبٌ\tكتاب\tك ت ب\n"  // plural missing
                   "0\trumah\tبَيْتٌ\tبيت\tب ي ت ا ب\n"     // five letters
                   "0\tpintu\tبَابٌ\tباب\tب  و ب\n"        // double space
                   "0\tjalan\tطَرِيقٌ\tطريق\tt r q\n"       // not Arabic
                   "0\tlama\tقَدِيمٌ\tقديم\n");             // no root yet
    std::vector<Problem> ps;
    auto entries = ReadTsv(dir.path() / "r.tsv", ps);
    ASSERT_EQ(entries.size(), 7u);
    EXPECT_EQ(entries[0].root, U("ك ت ب"));
    EXPECT_EQ(entries[6].root, u"");
    CheckEntries(entries, {}, ps);
    for (long line : {1L, 2L, 7L}) EXPECT_FALSE(Has(ps, "r.tsv", line, "")) << line;
    EXPECT_TRUE(Has(ps, "r.tsv", 3, "not among the index forms"));
    for (long line : {4L, 5L, 6L}) EXPECT_TRUE(Has(ps, "r.tsv", line, "root must be")) << line;
    // Akar.txt: line for line with mufrodat.txt, an empty line where no root is given.
    const std::vector<TsvEntry> three{entries[0], entries[1], entries[6]};
    // One output line per entry: the root as given, "-" kept as is, and an empty line where no
    // root was given.
    EXPECT_EQ(FormatRoots(three), EncodeCp1256(U("ك ت ب\r\n-\r\n\r\n")));
}

TEST(CheckDataFiles, CountsTheIndexFormsAndWarnsWhenTheIndexFillsUp) {
    const std::u16string letters = U("ابتثجحخدذرزسشصضطظعغفقكلمنهوي");
    for (size_t forms : {100000u, 100001u}) {
        std::u16string list;
        for (size_t i = 0; i < forms; ++i) {
            if (i) list += u' ';
            // Writes i as four base-28 digits, least significant first. For example i = 29 gives
            // letters 1, 1, 0, 0. Since 28^4 is far above 100001, every form is distinct.
            for (size_t n = i, k = 0; k < 4; ++k, n /= letters.size()) list += letters[n % 28];
        }
        TempDataDir dir;
        dir.WriteAlphabet();
        dir.Write("Dict.txt", "");
        // The headword is the first form, so the record does not trip the headword check.
        dir.WriteBytes("mufrodat.txt", "0,\"banyak\",\"" + EncodeCp1256(list.substr(0, 4)) +
                                           "\",\"" + EncodeCp1256(list) + "\"\r\n");
        CheckSummary summary;
        auto ps = CheckDataFiles(dir.path(), &summary);
        EXPECT_EQ(summary.records, 1u);
        EXPECT_EQ(summary.forms, forms);
        const bool warned = Has(ps, "mufrodat.txt", 0, "index forms: above 100000");
        EXPECT_EQ(warned, forms > 100000) << forms;
    }
}

// valid turns false on bad input. Each invalid byte, including a truncated sequence at the end,
// becomes U+FFFD. An overlong two-byte encoding gives two replacements.
TEST(Utf8, RoundTripsAndReplacesInvalidBytes) {
    bool valid = true;
    EXPECT_EQ(ToUtf8(FromUtf8("kit\xd8\xa7\xd8\xa8 \xf0\x9f\x98\x80", &valid)),
              "kit\xd8\xa7\xd8\xa8 \xf0\x9f\x98\x80");
    EXPECT_TRUE(valid);
    EXPECT_EQ(FromUtf8("a\xff"
                       "b\xd8",
                       &valid),
              u"a\uFFFDb\uFFFD");
    EXPECT_FALSE(valid);
    EXPECT_EQ(FromUtf8("\xc0\x80", &valid), u"\uFFFD\uFFFD");  // overlong
}
