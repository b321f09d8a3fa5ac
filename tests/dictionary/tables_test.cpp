// Loading Dict.txt, Abjad.txt and mufrodat.txt into their tables.
#include <gtest/gtest.h>

#include "dictionary/dictionary.h"
#include "dictionary/load_error.h"
#include "support/temp_data_dir.h"

using namespace tervolan::dictionary;
using tervolan::testing::Record;
using tervolan::testing::TempDataDir;
using tervolan::testing::U;
using tervolan::testing::U8;

// Kind "01" is stored as 1 and the word "kata" as 0. A record whose keys field is empty gives no
// key, so شيء comes from record 2 with row 2. The element after the last record is empty.
TEST(LoadVocabulary, StoresElementsAndFeedsTheIndexBuilder) {
    TempDataDir dir;
    dir.Write("mufrodat.txt", Record(1, "makan", "أَكَلَ", "اكل ياكل") + "01,\"x\",\"y\",\"\"\r\n" +
                                  "kata,\"benda\",\" \",\"شيء\"\r\n");
    Dictionary d(dir.path());
    // Passing true also builds the index, and the result is true because the file held records.
    EXPECT_TRUE(d.LoadVocabulary(true));
    ASSERT_EQ(d.EntryList.size(), 4u);
    EXPECT_EQ(U8(d.EntryList[0]), "1\tmakan\tأَكَلَ");
    EXPECT_EQ(U8(d.EntryList[1]), "1\tx\ty");
    EXPECT_EQ(U8(d.EntryList[2]), "0\tbenda\t ");
    EXPECT_EQ(d.EntryList[3], u"");
    EXPECT_EQ(U8(d.IndexList[0].Key), "اكل");
    EXPECT_EQ(U8(d.IndexList[1].Key), "ياكل");
    EXPECT_EQ(d.IndexList[1].Row, 0);
    EXPECT_EQ(U8(d.IndexList[2].Key), "شيء");
    EXPECT_EQ(d.IndexList[2].Row, 2);
}

// An element is kind, meaning and headword joined by tabs. A missing tab leaves the fields after
// it empty instead of failing.
TEST(EntryFields, MeaningAndHeadwordOfWholeAndDamagedElements) {
    struct Case {
        std::u16string_view entry, meaning, headword;
    } cases[] = {
        {u"1\tmakan\tأَكَلَ – يَأْكُلُ", u"makan", u"أَكَلَ – يَأْكُلُ"},
        {u"0\t\tشيء", u"", u"شيء"},
        {u"0\tbenda\t ", u"benda", u" "},
        {u"1\tmakan", u"makan", u""},
        {u"1", u"", u""},
        {u"", u"", u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EntryMeaning(c.entry), c.meaning) << U8(std::u16string(c.entry));
        EXPECT_EQ(EntryHeadword(c.entry), c.headword) << U8(std::u16string(c.entry));
    }
}

TEST(LoadVocabulary, UnquotedCommaShiftsLaterFields) {
    TempDataDir dir;
    // Without quotes, "makan, minum" becomes two fields, so the second line gives 0, makan, "
    // minum", a and b.
    dir.Write("mufrodat.txt", "0,\"makan, minum\",\"a\",\"b\"\r\n0,makan, minum,a,b\r\n");
    Dictionary d(dir.path());
    // The second line has five fields: the fifth starts a record the file cuts short.
    try {
        d.LoadVocabulary(false);
        FAIL() << "expected a load failure";
    } catch (const LoadError& e) {
        EXPECT_EQ(e.file(), "mufrodat.txt");
        EXPECT_NE(e.reason().find("ends inside a record"), std::string::npos);
    }
}

TEST(LoadVocabulary, EmptyFileGivesOneEmptyElementAndBuildsNothing) {
    TempDataDir dir;
    dir.Write("mufrodat.txt", "");
    Dictionary d(dir.path());
    // An empty file builds nothing and returns false, yet the list still holds one empty element.
    EXPECT_FALSE(d.LoadVocabulary(true));
    ASSERT_EQ(d.EntryList.size(), 1u);
    EXPECT_EQ(d.EntryList[0], u"");
}

TEST(LoadVocabulary, LoadFailuresNameFileAndLine) {
    struct Case {
        std::string text;
        long line;
        const char* reason;
    } cases[] = {
        {Record(0, "a", "b", "c") + "300,\"a\",\"b\",\"c\"\r\n", 2, "outside 0 to 9"},
        {Record(0, "a", "b", "c") + "0,\"a\",\"b\"", 2, "ends inside a record"},
        {"0,\"a\",\"b\",\"c\r\n", 1, "never closed"},
        // A huge field is quoted in part: the message must fit a message box.
        {Record(0, "a", "b", "c") + std::string(100000, '7') + ",\"a\",\"b\",\"c\"\r\n", 2,
         "kind 7777777777777777777777777777777777777777..."},
    };
    for (const auto& c : cases) {
        TempDataDir dir;
        dir.Write("mufrodat.txt", c.text);
        Dictionary d(dir.path());
        try {
            d.LoadVocabulary(false);
            ADD_FAILURE() << "no failure for " << c.text;
        } catch (const LoadError& e) {
            EXPECT_EQ(e.file(), "mufrodat.txt");
            EXPECT_EQ(e.line(), c.line) << c.text;
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.what();
            EXPECT_LT(e.reason().size(), 200u);
        }
    }
}

TEST(LoadVocabulary, MissingFileIsALoadFailure) {
    TempDataDir dir;
    Dictionary d(dir.path());
    // Each of the three loaders fails the same way when its file is missing.
    EXPECT_THROW(d.LoadVocabulary(false), LoadError);
    EXPECT_THROW(d.LoadDictLines(), LoadError);
    EXPECT_THROW(d.LoadAlphabetList(), LoadError);
}

TEST(LoadVocabulary, MoreThan110001RecordsIsALoadFailure) {
    TempDataDir dir;
    std::string text;
    // Each record is "0,a,b,c" plus CRLF, 9 bytes, and 110002 of them are one too many.
    for (int i = 0; i < 110002; ++i) text += "0,a,b,c\r\n";
    dir.WriteBytes("mufrodat.txt", text);
    Dictionary d(dir.path());
    try {
        d.LoadVocabulary(false);
        FAIL();
    } catch (const LoadError& e) {
        EXPECT_EQ(e.line(), 110002);
    }
    // Cutting 9 bytes removes exactly the last record, and the same Dictionary loads again after
    // its failure.
    text.resize(text.size() - 9);  // exactly 110001 records load
    dir.WriteBytes("mufrodat.txt", text);
    EXPECT_NO_THROW(d.LoadVocabulary(false));
    // 110001 records plus the extra empty element.
    EXPECT_EQ(d.EntryList.size(), 110002u);
}

TEST(LoadAlphabetList, FillsSlotsAndRefusesA29thLine) {
    TempDataDir dir;
    std::string twenty;
    for (int i = 0; i < 20; ++i) twenty += "ب\r\n";
    dir.Write("Abjad.txt", twenty);
    Dictionary d(dir.path());
    d.LoadAlphabetList();
    // Twenty lines fill slots 0 to 19, and the slots up to 27 stay empty.
    EXPECT_EQ(U8(d.AlphabetList[19]), "ب");
    EXPECT_EQ(d.AlphabetList[20], u"");
    EXPECT_EQ(d.AlphabetList[27], u"");

    std::string many;
    for (int i = 0; i < 29; ++i) many += "ب\r\n";
    dir.Write("Abjad.txt", many);
    try {
        d.LoadAlphabetList();
        FAIL();
    } catch (const LoadError& e) {
        EXPECT_EQ(e.file(), "Abjad.txt");
        // Only 28 slots exist, so the 29th line is refused where it stands.
        EXPECT_EQ(e.line(), 29);
    }
}

TEST(LoadRoots, ReadsAkarTxtOnlyWhenItMatchesTheVocabulary) {
    const struct {
        const char* name;
        const char* roots;  // nullptr: no file
        std::vector<std::u16string> expected;
    } cases[] = {
        {"one line per record", "ك ت ب\r\n-\r\n", {U("ك ت ب"), U("-"), u""}},
        {"no final line end", "ك ت ب\r\n-", {U("ك ت ب"), U("-"), u""}},
        {"a record without a root", "\r\n-\r\n", {u"", U("-"), u""}},
        {"no file: without roots", nullptr, {}},
        {"a line too many: another vocabulary's", "ك ت ب\r\n-\r\nق و ل\r\n", {}},
        {"a line too few", "ك ت ب\r\n", {}},
    };
    for (const auto& c : cases) {
        TempDataDir dir;
        dir.WriteAlphabet();
        dir.Write("Dict.txt", "");
        // Two records, so a matching Akar.txt has two lines, and RootList holds one entry per line
        // plus an empty one.
        dir.Write("mufrodat.txt", Record(1, "menulis", "كَتَبَ", "كتب") + Record(0, "dan", "وَ", "و"));
        if (c.roots) dir.Write("Akar.txt", c.roots);
        Dictionary d(dir.path());
        LoadReadOnly(d);
        // A line count that differs from the record count in either direction gives an empty list,
        // as no file does.
        EXPECT_EQ(d.RootList, c.expected) << c.name;
        EXPECT_EQ(d.HasRoots(), !c.expected.empty()) << c.name;
        EXPECT_EQ(d.EntryList.size(), 3u) << c.name;  // the vocabulary loads either way
    }
}

TEST(LoadDictLines, KeepsEveryLineIncludingAnEmptyOne) {
    TempDataDir dir;
    // Names are matched without regard to case; blank lines at the end are not entries.
    dir.Write("dict.TXT", "\r\n،\r\n\r\n");
    Dictionary d(dir.path());
    d.LoadDictLines();
    EXPECT_EQ(d.DictLines, (std::vector<std::u16string>{u"", u"\u060C"}));
    dir.Write("dict.TXT", "");
    d.LoadDictLines();
    // An empty Dict.txt gives no lines at all, unlike the vocabulary's one empty element.
    EXPECT_TRUE(d.DictLines.empty());
}
