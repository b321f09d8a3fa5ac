// tervolan-cli hafalan and root: the memorization list and the roots from the command line.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/temp_data_dir.h"

using tervolan::testing::Record;
using tervolan::testing::TempDataDir;

namespace {

// Exit code and the two captured streams of one run of the command-line tool.
struct CliResult {
    int code;
    std::string out;  // standard output only
    std::string err;
};

// Runs the tool through the shell with the arguments appended unquoted, so a caller must quote an
// argument that holds spaces (as the spaced root below is). Stdin comes from /dev/null, so a
// command that reads input sees end of file instead of waiting. popen captures only stdout, so
// stderr goes to a file in a throwaway folder and is read back after the process exits.
CliResult Cli(const std::string& args) {
    TempDataDir scratch;
    const auto errFile = scratch.path() / "stderr";
    const std::string cmd =
        std::string(TERVOLAN_CLI) + " " + args + " </dev/null 2>" + errFile.string();
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    const int status = pclose(p);
    // WEXITSTATUS takes the exit code out of the wait status that pclose returns.
    return {WEXITSTATUS(status), out, TempDataDir::ReadFile(errFile)};
}

// A list as the main window writes it, with a blank line a two-line selection leaves.
void WriteList(const TempDataDir& dir) {
    // CRLF line endings and an empty middle line; the expected outputs have LF endings and drop
    // the empty line.
    dir.Write("Hafalan.txt", "makan  =  أَكَلَ – يَأْكُلُ\r\n\r\n\"api\"  =  نَارٌ\r\n");
}

TEST(StudyCli, HafalanListsAndExportsTheRecords) {
    TempDataDir dir;
    WriteList(dir);
    const std::string data = " --data " + dir.path().string();
    struct Case {
        std::string args;
        std::string out;
    };
    // The quoted meaning shows each output's escaping: \" inside JSON strings, and in the Anki
    // format doubled quotes with the whole field wrapped in quotes. The Anki format starts with
    // three header lines, then arabic, meaning and the tervolan tag per row, separated by tabs.
    const Case cases[] = {
        {"hafalan list", "makan  =  أَكَلَ – يَأْكُلُ\n\"api\"  =  نَارٌ\n"},
        {"hafalan list --json",
         "{\"arabic\":\"أَكَلَ – يَأْكُلُ\",\"meaning\":\"makan\"}\n"
         "{\"arabic\":\"نَارٌ\",\"meaning\":\"\\\"api\\\"\"}\n"},
        {"hafalan export --format text", "makan  =  أَكَلَ – يَأْكُلُ\n\"api\"  =  نَارٌ\n"},
        {"hafalan export --format anki",
         "#separator:tab\n#html:false\n#tags column:3\n"
         "أَكَلَ – يَأْكُلُ\tmakan\ttervolan\nنَارٌ\t\"\"\"api\"\"\"\ttervolan\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        // The --data option always comes after the subcommand's own arguments.
        const CliResult r = Cli(c.args + data);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, c.out);
    }
    // With --out the export goes to the file and nothing goes to stdout; the file must hold the
    // same bytes stdout gets without --out.
    const CliResult toFile =
        Cli("hafalan export --format anki --out " + (dir.path() / "kartu.txt").string() + data);
    EXPECT_EQ(toFile.code, 0) << toFile.err;
    EXPECT_EQ(toFile.out, "");
    EXPECT_EQ(dir.Read("kartu.txt"), Cli("hafalan export --format anki" + data).out);
}

TEST(StudyCli, HafalanMistakesAndMissingFiles) {
    TempDataDir dir;
    WriteList(dir);
    const std::string before = dir.Read("Hafalan.txt");
    const std::string data = " --data " + dir.path().string();
    struct Case {
        std::string args;
        int code;
        std::string out;
    };
    // Usage mistakes (no subcommand, unknown subcommand, export without --format, unknown format)
    // exit with 1; an output path in a folder that does not exist exits with 2. Each must write to
    // stderr and nothing to stdout.
    const Case cases[] = {
        {"hafalan", 1, ""},
        {"hafalan hapus", 1, ""},
        {"hafalan export", 1, ""},
        {"hafalan export --format csv", 1, ""},
        {"hafalan export --format text --out " + (dir.path() / "no" / "x.txt").string(), 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const CliResult r = Cli(c.args + data);
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.out, c.out);
        EXPECT_FALSE(r.err.empty());
    }
    // None of the failed runs may change the list file.
    EXPECT_EQ(dir.Read("Hafalan.txt"), before);
    TempDataDir empty;
    // A data folder with no list succeeds with empty output and must not create the list file.
    const CliResult none = Cli("hafalan list --data " + empty.path().string());
    EXPECT_EQ(none.code, 0);
    EXPECT_EQ(none.out, "");
    EXPECT_FALSE(empty.Exists("Hafalan.txt"));
}

// Two of the three records share one root, and the roots file lists that root twice. The expected
// count of 2 shows the repeated line does not count its entries twice. Kind 1 records count as
// Fiil and are listed before the others.
TEST(StudyCli, RootListsEveryEntryOfTheRootsFound) {
    TempDataDir dir;
    dir.WriteAlphabet();
    dir.Write("Dict.txt", "،\r\n");
    dir.Write("mufrodat.txt", Record(0, "buku", "كِتَابٌ", "كتاب") +
                                  Record(1, "menulis", "كَتَبَ", "كتب") +
                                  Record(1, "makan", "أَكَلَ", "اكل"));
    dir.Write("Akar.txt", "ك ت ب\r\nك ت ب\r\nأ ك ل\r\n");
    const std::string data = " --data " + dir.path().string();
    const CliResult text = Cli("root كتاب" + data);
    EXPECT_EQ(text.code, 0) << text.err;
    EXPECT_EQ(text.out,
              "Akar ك ت ب: 2 mufrodat: 1 Fiil, 1 Ghair Fiil (Isim atau Haraf).\n"
              "  menulis  =  كَتَبَ\n  buku  =  كِتَابٌ\n");
    // A root can also be given as its spaced letters; the JSON output carries the root and its
    // entry lines in the same order as the text output.
    const CliResult json = Cli("root --json \"ك ت ب\"" + data);
    EXPECT_EQ(json.out,
              "{\"root\":\"ك ت ب\",\"entries\":[\"menulis  =  كَتَبَ\",\"buku  =  كِتَابٌ\"]}\n");
    // Searching by an Indonesian meaning also finds the root of the matching entry.
    EXPECT_NE(Cli("root makan" + data).out.find("Akar أ ك ل: 1 mufrodat"), std::string::npos);
    // A word that has no root exits with 1 and says so on stderr.
    const CliResult none = Cli("root minum" + data);
    EXPECT_EQ(none.code, 1);
    EXPECT_NE(none.err.find("no root"), std::string::npos);
    // Without the roots file the command exits with 1 and names the missing file on stderr.
    std::filesystem::remove(dir.path() / "Akar.txt");
    const CliResult without = Cli("root كتاب" + data);
    EXPECT_EQ(without.code, 1);
    EXPECT_NE(without.err.find("Akar.txt"), std::string::npos);
}

}  // namespace
