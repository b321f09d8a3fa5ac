// tervolan-cli as a user runs it: exit codes, one-line load failures, lookup output.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_data_dir.h"

using tervolan::testing::Record;
using tervolan::testing::TempDataDir;

namespace {
// code is the process exit status; out is stdout and stderr together.
struct CliRun {
    int code;
    std::string out;
};

// Runs the built CLI through the shell, with stdin redirected from a file written in a private
// scratch directory and stderr merged into stdout; WEXITSTATUS decodes the status that pclose
// returns.
CliRun Cli(const std::string& args, const std::string& input = "") {
    // Tests run in parallel: each call gets its own input file.
    TempDataDir scratch;
    auto in = scratch.path() / "stdin";
    std::ofstream(in, std::ios::binary) << input;
    std::string cmd = std::string(TERVOLAN_CLI) + " " + args + " <" + in.string() + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    int status = pclose(p);
    return {WEXITSTATUS(status), out};
}

// A minimal valid data directory: the alphabet, a Dict.txt holding the Arabic comma, and one verb
// (kind 1) and one noun (kind 0).
void WriteGood(const TempDataDir& dir) {
    dir.WriteAlphabet();
    dir.Write("Dict.txt", "،\r\n");
    dir.Write("mufrodat.txt",
              Record(1, "menulis", "كَتَبَ", "كتب يكتب") + Record(0, "buku", "كِتَابٌ", "كتاب"));
}
}  // namespace

// Each case breaks one file in an otherwise good directory: an entry of kind 300, a record one
// field short, an Abjad.txt of 29 copies of one letter, and inex.txt lines whose second field is
// not a number or is oversized. Each must fail with exit 2 and one line naming file and line.
TEST(Cli, BadDataFilesExitWithTwoAndOneLineNamingTheFile) {
    std::string alphabet29;
    for (int i = 0; i < 29; ++i) alphabet29 += "ب\r\n";
    struct Case {
        const char* file;
        std::string content;
        const char* named;
    } cases[] = {
        {"mufrodat.txt", Record(0, "a", "b", "c") + "300,\"a\",\"b\",\"c\"\r\n", "mufrodat.txt:2:"},
        {"mufrodat.txt", Record(0, "a", "b", "c") + "0,\"a\",\"b\"", "mufrodat.txt:2:"},
        {"Abjad.txt", alphabet29, "Abjad.txt:29:"},
        {"inex.txt", "\"كتب\",x\r\n", "inex.txt:1:"},
        {"inex.txt", "\"كتب\",1099511627776\r\n", "inex.txt:1:"},
    };
    for (const auto& c : cases) {
        TempDataDir dir;
        WriteGood(dir);
        ASSERT_EQ(Cli("reindex --data " + dir.path().string()).code, 0);  // a fresh guard
        dir.Write(c.file, c.content);
        CliRun r = Cli("lookup --data " + dir.path().string() + " كتب");
        EXPECT_EQ(r.code, 2) << c.named << "\n" << r.out;
        EXPECT_NE(r.out.find(c.named), std::string::npos) << r.out;
        // Exactly one newline in the whole output: the failure is a single line with nothing else
        // printed.
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
    }
    // A directory with no mufrodat.txt at all must also fail with exit 2 and name the missing
    // file.
    TempDataDir missing;
    missing.WriteAlphabet();
    missing.Write("Dict.txt", "");
    CliRun r = Cli("lookup --data " + missing.path().string() + " x");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.out.find("mufrodat.txt"), std::string::npos) << r.out;
}

TEST(Cli, LookupWithoutStoredIndexBuildsInMemoryAndWritesNothing) {
    TempDataDir dir;
    WriteGood(dir);
    // Two queries on stdin, one per line, give one JSON line each; with no stored index the lookup
    // builds one in memory and leaves the directory untouched.
    CliRun r = Cli("lookup --json --data " + dir.path().string(), "كتب،\nbuku\n");
    EXPECT_EQ(r.code, 0);
    EXPECT_FALSE(dir.Exists("inex.txt"));
    EXPECT_NE(r.out.find("built in memory"), std::string::npos);
    // The Dict.txt comma is removed first, as the search box would.
    EXPECT_NE(
        r.out.find("{\"query\":\"كتب\",\"searchWord\":\"كتب\",\"fiil\":\"menulis  =  كَتَبَ\\r\\n\","
                   "\"isim\":\"\",\"matchCount\":1,\"isimCount\":0,\"found\":true,"
                   "\"status\":\"1 mufrodat: 1 Fiil, 0 Ghair Fiil (Isim atau Haraf).\"}"),
        std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("\"query\":\"buku\""), std::string::npos);
}

TEST(Cli, ReindexThenCheckAndPlainLookup) {
    TempDataDir dir;
    WriteGood(dir);
    // reindex must write both inex.txt and Index.txt; check then passes, and an inflected form,
    // يكتبون, reaches the verb.
    CliRun r = Cli("reindex --data " + dir.path().string());
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_TRUE(dir.Exists("inex.txt"));
    EXPECT_TRUE(dir.Exists("Index.txt"));
    r = Cli("check --data " + dir.path().string());
    EXPECT_EQ(r.code, 0) << r.out;
    r = Cli("lookup --data " + dir.path().string() + " يكتبون");
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("menulis  =  كَتَبَ"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("1 mufrodat: 1 Fiil, 0 Ghair Fiil (Isim atau Haraf)."), std::string::npos);

    dir.Write("mufrodat.txt", Record(5, "x", "كَتَبَ", "كتب"));
    r = Cli("check --data " + dir.path().string());
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("mufrodat.txt:1: kind"), std::string::npos) << r.out;
}

TEST(Cli, ShippedDataPassesCheck) {
    // The sources themselves must import without a single problem.
    TempDataDir out;
    // Importing the shipped sources into a scratch file must reproduce the staged mufrodat.txt and
    // Akar.txt byte for byte, so the staged data cannot drift from its sources.
    CliRun r =
        Cli(std::string("import --data ") + TERVOLAN_STAGE + " --out " +
            (out.path() / "mufrodat.txt").string() + " " + TERVOLAN_SOURCE "/data/vocabulary");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_TRUE(out.Read("mufrodat.txt") ==
                TempDataDir::ReadFile(std::string(TERVOLAN_STAGE) + "/mufrodat.txt"))
        << "the staged vocabulary is out of date or left entries out";
    EXPECT_TRUE(out.Read("Akar.txt") ==
                TempDataDir::ReadFile(std::string(TERVOLAN_STAGE) + "/Akar.txt"))
        << "the staged roots are out of date";
    r = Cli(std::string("check --data ") + TERVOLAN_STAGE);
    EXPECT_EQ(r.code, 0) << r.out;
    // The check summary must report an index of 110001 forms.
    EXPECT_NE(r.out.find(" index forms (the index holds 110001)"), std::string::npos) << r.out;
}

// A verb form listed under the wrong verb stops the import and is named by check; the source's
// exception mark lets a form no rule makes stand.
TEST(Cli, CheckAndImportRefuseAVerbFormOfAnotherWordUnlessItIsMarked) {
    TempDataDir dir;
    dir.WriteAlphabet();
    dir.Write("Dict.txt", "،\r\n");
    const std::string good = "1\tada\tكَانَ – يَكُونُ – كَوْنًا\tكان يكون !يك\tك و ن\n";
    dir.WriteBytes("a.tsv", good + "1\tmembantu\tأَمَدَّ – يُمِدُّ – إِمْدَادًا\tامد يمد فمد\tم د د\n");
    const std::string source = (dir.path() / "a.tsv").string();
    CliRun r = Cli("check --data " + dir.path().string() + " " + source);
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_NE(r.out.find("a.tsv:2: verb form فمد is not an inflection of this headword"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find("يك "), std::string::npos) << "a marked form is not reported: " << r.out;
    r = Cli("import --data " + dir.path().string() + " --out " +
            (dir.path() / "mufrodat.txt").string() + " " + source);
    // An import that finds a problem exits 1 and writes no output file at all.
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "mufrodat.txt"));

    // With only the marked verb left, both check and import pass, and the marked form is found
    // under its verb.
    dir.WriteBytes("a.tsv", good);
    r = Cli("check --data " + dir.path().string() + " " + source);
    EXPECT_EQ(r.code, 0) << r.out;
    r = Cli("import --data " + dir.path().string() + " --out " +
            (dir.path() / "mufrodat.txt").string() + " " + source);
    ASSERT_EQ(r.code, 0) << r.out;
    // The mark is the source's own: mufrodat.txt lists the bare form.
    r = Cli("lookup --data " + dir.path().string() + " يك");
    EXPECT_NE(r.out.find("كَانَ"), std::string::npos) << r.out;
}

namespace {

void WriteVerbs(const TempDataDir& dir) {
    dir.WriteAlphabet();
    dir.Write("Dict.txt", "،\r\n");
    dir.Write("mufrodat.txt", Record(1, "berkata", "قَالَ – يَقُولُ – قَوْلًا", "قال يقول") +
                                  Record(1, "menulis", "كَتَبَ – يَكْتُبُ – كِتَابَةً", "كتب") +
                                  Record(1, "saling berkirim surat", "كَاتَبَ – يُكَاتِبُ", "كتب") +
                                  Record(1, "bukan", "لَيْسَ", "ليس") +
                                  Record(0, "buku", "كِتَابٌ", "كتاب"));
}

// The JSON array after "key":[ as its elements' count, or -1 when the key is missing.
int ArrayLength(const std::string& line, const std::string& key) {
    const size_t at = line.find("\"" + key + "\":[");
    if (at == std::string::npos) return -1;
    const size_t open = line.find('[', at), close = line.find(']', open);
    const std::string body = line.substr(open + 1, close - open - 1);
    if (body.empty()) return 0;
    int n = 1;
    for (size_t p = body.find("\",\""); p != std::string::npos; p = body.find("\",\"", p + 1)) ++n;
    return n;
}

// Blank lines are dropped, so a trailing newline does not count as a line.
std::vector<std::string> Lines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string l; std::getline(in, l);)
        if (!l.empty()) lines.push_back(l);
    return lines;
}

}  // namespace

// One JSON object per verb found; each of the six person arrays must hold 14 forms and the amr
// array 6.
TEST(CliTasrif, JsonCarriesEveryTableForEachVerbFound) {
    TempDataDir dir;
    WriteVerbs(dir);
    CliRun r = Cli("tasrif --json --data " + dir.path().string() + " يَقُولُونَ");
    ASSERT_EQ(r.code, 0) << r.out;
    auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 1u) << r.out;
    const std::string& o = lines[0];
    for (const char* key :
         {"\"headword\":\"قَالَ – يَقُولُ – قَوْلًا\"", "\"root\":\"ق و ل\"", "\"form\":1",
          "\"bab\":\"fa'ala–yaf'ulu\"", "\"class\":\"hollow\"", "\"masdar\":[\"قَوْلًا\"]",
          "\"fail\":\"قَائِلٌ\"", "\"maful\":\"مَقُولٌ\"", "\"nahi\":\"لَا تَقُلْ\"",
          "\"masdar_mimi\":", "\"zaman_makan\":", "\"alat\":", "\"قُلْتُ\""})
        EXPECT_NE(o.find(key), std::string::npos) << key << "\n" << o;
    for (const char* row :
         {"madhi", "mudhari", "manshub", "majzum", "madhi_majhul", "mudhari_majhul"})
        EXPECT_EQ(ArrayLength(o, row), 14) << row << "\n" << o;
    EXPECT_EQ(ArrayLength(o, "amr"), 6) << o;
    EXPECT_EQ(o.find("\"error\""), std::string::npos);

    // Two verbs behind one form: one object each, in the order the pane shows them.
    r = Cli("tasrif --json --data " + dir.path().string() + " كتب");
    ASSERT_EQ(r.code, 0) << r.out;
    lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 2u) << r.out;
    EXPECT_NE(lines[0].find("\"form\":1,"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("\"form\":3,"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("\"bab\":\"\""), std::string::npos) << lines[1];
}

TEST(CliTasrif, RefusalsAndMistakes) {
    TempDataDir dir;
    WriteVerbs(dir);
    const std::string data = " --data " + dir.path().string();

    // A verb without a present: its object says why instead of carrying tables.
    CliRun r = Cli("tasrif --json" + data + " ليس");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("\"error\":\"cannot conjugate: "), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("\"madhi\""), std::string::npos) << r.out;

    // Only a noun found, or nothing at all: exit 1 with a message.
    for (const char* word : {"كتاب", "زززز"}) {
        r = Cli("tasrif" + data + " " + word);
        EXPECT_EQ(r.code, 1) << word << ": " << r.out;
        EXPECT_NE(r.out.find("no verb found"), std::string::npos) << r.out;
    }

    // Unknown options are mistakes, never words to look up.
    for (const char* args : {"tasrif --jsn قال", "lookup --verbose قال", "tasrif"}) {
        r = Cli(std::string(args) + data);
        EXPECT_EQ(r.code, 1) << args << ": " << r.out;
        EXPECT_NE(r.out.find("usage:"), std::string::npos) << args << ": " << r.out;
        EXPECT_EQ(r.out.find("berkata"), std::string::npos) << args << ": " << r.out;
    }
}

TEST(CliTasrif, TextShowsThePersonsWithTheirLabels) {
    TempDataDir dir;
    WriteVerbs(dir);
    // Plain text mode prints a summary line, TAB-separated person rows led by their labels, and
    // the amr forms on one line.
    CliRun r = Cli("tasrif --data " + dir.path().string() + " قال");
    ASSERT_EQ(r.code, 0) << r.out;
    for (const char* text : {"akar ق و ل, bentuk 1, bab fa'ala–yaf'ulu, hollow", "dia (lk)\tقَالَ",
                             "saya\tقُلْتُ\tأَقُولُ", "amr: قُلْ قُولَا قُولُوا"})
        EXPECT_NE(r.out.find(text), std::string::npos) << text << "\n" << r.out;
}

namespace {
namespace fs = std::filesystem;

// tervolan-cli copied into prefix/bin beside the staged data in prefix/share/tervolan, run
// with its own home so that the user's folders are temporary too.
class InstalledCli {
  public:
    // Mirrors an installed layout: the binary under prefix/bin and the staged data under
    // prefix/share/tervolan, with no --data given, so the CLI has to find the data from where it
    // is installed.
    InstalledCli() {
        fs::create_directories(root_.path() / "prefix/bin");
        fs::create_directories(Share());
        fs::copy_file(TERVOLAN_CLI, root_.path() / "prefix/bin/tervolan-cli");
        for (const char* f : {"mufrodat.txt", "Abjad.txt", "Dict.txt", "inex.txt", "inex.guard"})
            fs::copy_file(fs::path(TERVOLAN_STAGE) / f, Share() / f);
    }
    fs::path Share() const { return root_.path() / "prefix/share/tervolan"; }
    fs::path UserData() const { return root_.path() / "home/.local/share/tervolan"; }
    fs::path UserCache() const { return root_.path() / "home/.cache/tervolan"; }
    CliRun Run(const std::string& args) const {
        const std::string home = root_.path().string() + "/home";
        // Unsetting XDG_DATA_HOME and XDG_CACHE_HOME makes the user folders fall back to HOME's
        // .local/share and .cache, the paths that UserData and UserCache name.
        const std::string cmd = "env -u XDG_DATA_HOME -u XDG_CACHE_HOME HOME='" + home + "' '" +
                                (root_.path() / "prefix/bin/tervolan-cli").string() + "' " + args +
                                " </dev/null 2>&1";
        FILE* p = popen(cmd.c_str(), "r");
        std::string out;
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        const int status = pclose(p);
        return {WEXITSTATUS(status), out};
    }
    // File name to contents for every file in the share folder, compared before and after to prove
    // nothing was written there.
    std::map<std::string, std::string> ShareFiles() const {
        std::map<std::string, std::string> all;
        for (const auto& e : fs::directory_iterator(Share()))
            all[e.path().filename().string()] = TempDataDir::ReadFile(e.path());
        return all;
    }

  private:
    TempDataDir root_;
};
}  // namespace

// The lookup must use the shipped index, so no "in memory" build appears; a reindex must land in
// the user's cache and leave the share folder unchanged.
TEST(Cli, InstalledReadsTheShippedDataAndWritesOnlyToTheUsersFolders) {
    InstalledCli cli;
    const auto shipped = cli.ShareFiles();
    CliRun r = cli.Run("lookup كتاب");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("buku"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("in memory"), std::string::npos) << "the shipped index went unused";

    // A reindex of the shipped data goes to the user's cache.
    r = cli.Run("reindex");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_TRUE(fs::exists(cli.UserCache() / "inex.txt"));
    EXPECT_TRUE(fs::exists(cli.UserCache() / "inex.guard"));
    EXPECT_EQ(cli.ShareFiles(), shipped);
}

TEST(Cli, InstalledPrefersTheUsersVocabularyButDataStillWins) {
    InstalledCli cli;
    const auto shipped = cli.ShareFiles();
    fs::create_directories(cli.UserData());
    // The user's vocabulary is written CP1256-encoded into the user data folder and must take
    // precedence over the shipped one.
    std::ofstream(cli.UserData() / "mufrodat.txt", std::ios::binary)
        << tervolan::dictionary::EncodeCp1256(
               tervolan::testing::U(Record(0, "kitab saya", "كِتَابٌ", "كتاب")));
    CliRun r = cli.Run("lookup كتاب");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("kitab saya"), std::string::npos) << r.out;
    // Its index is built on first use, in the cache; the next lookup uses it.
    r = cli.Run("reindex");
    EXPECT_EQ(r.code, 0) << r.out;
    r = cli.Run("lookup كتاب");
    EXPECT_NE(r.out.find("kitab saya"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("in memory"), std::string::npos) << r.out;

    // An explicit --data overrides the user's vocabulary and reads the shipped data again, still
    // without writing to it.
    r = cli.Run("lookup --data '" + cli.Share().string() + "' كتاب");
    EXPECT_NE(r.out.find("buku"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("kitab saya"), std::string::npos) << r.out;
    EXPECT_EQ(cli.ShareFiles(), shipped);
}

// Covers suggestions for a misspelt Arabic or Latin word and none for an exact hit, result order
// by match or by vocabulary with any other order refused, and prefix completion that needs exactly
// one text.
TEST(Cli, SuggestOrderAndComplete) {
    TempDataDir dir;
    dir.WriteAlphabet();
    dir.Write("Dict.txt", "،\r\n");
    dir.Write("mufrodat.txt", Record(0, "sekolah", "مَدْرَسَةٌ", "مدرسة") +
                                  Record(0, "mendalami (ilmu)", "تَفَقُّهٌ", "تفقه") +
                                  Record(0, "ilmu", "عِلْمٌ", "علم") +
                                  Record(1, "makan", "أَكَلَ", "اكل"));
    const std::string data = " --data " + dir.path().string();
    const struct {
        std::string args;
        std::string expected;  // a piece of the output
        int code;
    } cases[] = {
        {"lookup --json --suggest" + data + " مدرصه",
         "\"found\":false,\"status\":\"0 mufrodat: 0 Fiil, 0 Ghair Fiil (Isim atau Haraf).\","
         "\"suggestions\":[\"مدرسة\"]}",
         0},
        {"lookup --json --suggest" + data + " mkan", "\"suggestions\":[\"makan\"]}", 0},
        {"lookup --json --suggest" + data + " مدرسة", "\"suggestions\":[]}", 0},
        {"lookup --suggest" + data + " skolah", "Mungkin maksud Anda:\n  sekolah\n", 0},
        // Without --suggest the line ends as before, with no "suggestions" key.
        {"lookup --json" + data + " mkan", "Haraf).\"}\n", 0},
        {"lookup --json" + data + " ilmu", "\"isim\":\"ilmu  =  عِلْمٌ\\r\\nmendalami", 0},
        {"lookup --json --order match" + data + " ilmu", "\"isim\":\"ilmu  =  عِلْمٌ\\r\\nmend", 0},
        {"lookup --json --order vocabulary" + data + " ilmu", "\"isim\":\"mendalami (ilmu)", 0},
        {"lookup --order alphabet" + data + " ilmu", "--order takes match or vocabulary", 1},
        {"complete --json" + data + " مد", "{\"text\":\"مد\",\"completions\":[\"مدرسة\"]}\n", 0},
        {"complete" + data + " ma", "makan\n", 0},
        {"complete" + data, "complete: give exactly one TEXT", 1},
    };
    for (const auto& c : cases) {
        CliRun r = Cli(c.args);
        EXPECT_EQ(r.code, c.code) << c.args << "\n" << r.out;
        EXPECT_NE(r.out.find(c.expected), std::string::npos) << c.args << "\n" << r.out;
    }
    // Nothing but the list: a text with no completions, or too short, prints nothing.
    for (const char* text : {"zz", "m"}) EXPECT_EQ(Cli("complete" + data + " " + text).out, "");
}
