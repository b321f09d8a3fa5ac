// tervolan-cli as a user runs it: exit codes, one-line load failures, lookup output.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/temp_data_dir.h"

using tervolan::testing::Record;
using tervolan::testing::TempDataDir;

namespace {
struct CliRun {
    int code;
    std::string out;
};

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

void WriteGood(const TempDataDir& dir) {
    dir.WriteAlphabet();
    dir.Write("Dict.txt", "،\r\n");
    dir.Write("mufrodat.txt",
              Record(1, "menulis", "كَتَبَ", "كتب يكتب") + Record(0, "buku", "كِتَابٌ", "كتاب"));
}
}  // namespace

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
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
    }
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
    EXPECT_NE(r.out.find(" index forms (the index holds 110001)"), std::string::npos) << r.out;
}
