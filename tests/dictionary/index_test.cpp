// Building, storing, loading and reading the search index.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>

#include "dictionary/dictionary.h"
#include "dictionary/index_guard.h"
#include "dictionary/load_error.h"
#include "support/temp_data_dir.h"

using namespace tervolan::dictionary;
using tervolan::testing::LoadedDictionary;
using tervolan::testing::Record;
using tervolan::testing::TempDataDir;
using tervolan::testing::U;
using tervolan::testing::U8;

namespace {
// Five records whose last field splits on spaces into index keys, traced as "البيت" losing its
// article (five letters) to give a second بيت on row 0, and "أب  اب" giving أب, an empty key
// between the two spaces, and اب on row 4.
std::string Vocabulary() {
    return Record(0, "rumah", "بَيْتٌ", "بيت البيت") + Record(1, "menulis", "كَتَبَ", "كتب يكتب") +
           Record(0, "buku", "كِتَابٌ", "الكتاب كتب") + Record(0, "tangan", "يَدٌ", "يد") +
           Record(0, "ayah", "أَبٌ", "أب  اب");  // أ is not in the alphabet; double space
}
}  // namespace

// The rebuild keeps the keys in vocabulary order, with rows 0 بيت, 1 بيت, 2 كتب, 3 يكتب, 4 كتاب, 5
// كتب, 6 يد, 7 أب, 8 (empty), 9 اب, and Index.txt marks where each run of one first letter starts
// in that list, so أ at 7 and ا at 9 leave position 8 to the empty key. Only then are أب and the
// empty key dropped and the rest grouped, which leaves the eight rows expected in inex.txt.
TEST(Rebuild, WritesGroupedIndexAndItsGuardAndListsLetterChanges) {
    TempDataDir dir;
    dir.WriteAlphabet();
    dir.Write("Dict.txt", "");
    dir.Write("mufrodat.txt", Vocabulary());
    Dictionary d(dir.path());
    // No inex.txt exists yet, so the first start has to build one.
    EXPECT_EQ(LoadAtStartup(d), LoadOutcome::Rebuilt);
    // Grouped in alphabet order, vocabulary order within a letter; أب and the empty key dropped.
    EXPECT_EQ(dir.Read("inex.txt"),
              EncodeCp1256(U("\"اب\",4\r\n\"بيت\",0\r\n\"بيت\",0\r\n\"كتب\",1\r\n\"كتاب\",2\r\n"
                             "\"كتب\",2\r\n\"يكتب\",1\r\n\"يد\",3\r\n")));
    // Index.txt of a rebuild follows vocabulary order, so letters may repeat.
    EXPECT_EQ(dir.Read("Index.txt"),
              EncodeCp1256(U("ب\t0\r\nك\t2\r\nي\t3\r\nك\t4\r\nي\t6\r\nأ\t7\r\nا\t9\r\n")));
    // The guard is what DescribeIndexSource makes of the raw bytes of the vocabulary and the
    // alphabet, so a later start can tell whether the stored index still matches both.
    EXPECT_EQ(dir.Read("inex.guard"),
              DescribeIndexSource(dir.Read("mufrodat.txt"), dir.Read("Abjad.txt")));
    // Any temporary file the rebuild used must be gone by the time it returns.
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos) << "left " << e.path();

    // The next start loads the stored index and writes one line per letter group.
    Dictionary again(dir.path());
    // The guard written above still matches, so this start reads inex.txt instead of building.
    EXPECT_EQ(LoadAtStartup(again), LoadOutcome::Loaded);
    // The eight stored keys sit at 0 to 7 and an empty entry follows them, so the upper bound is
    // 8, the position of that empty entry.
    EXPECT_EQ(again.IndexUpperBound(), 8);
    EXPECT_EQ(again.IndexList[8], IndexEntry{});
    // Traced on the grouped rows: اب at 0, the two بيت at 1 and 2, كتب, كتاب and كتب at 3 to 5,
    // then يكتب and يد at 6 and 7.
    EXPECT_EQ(dir.Read("Index.txt"), EncodeCp1256(U("ا\t0\r\nب\t1\r\nك\t3\r\nي\t6\r\n")));
    // Four letter groups plus one more, empty, entry.
    ASSERT_EQ(again.LetterStarts.size(), 5u);
    EXPECT_EQ(again.LetterStarts[4], u"");
}

TEST(CheckIndex, GivesTheStretchOfTheFirstLetter) {
    LoadedDictionary ld({Vocabulary()});
    const Dictionary& d = ld.dict;
    struct Case {
        const char* word;
        int from, to;
    } cases[] = {
        {"بيت", 1, 3},  // to the start of the next letter, inclusive
        {"أب", 0, 1},   // أ looks in the stretch of ا
        {"يد", 6, 8},   // ي runs to the last position, the empty one included
        {"", 0, 0},     // untouched
        {"é", 0, 0},    // a letter with no group
        {"ث", 0, 0},
    };
    for (const auto& c : cases) {
        // Both start at 0, so a call that leaves them alone reads as 0 and 0 in the cases above.
        int32_t from = 0, to = 0;
        d.CheckIndex(U(c.word), from, to);
        EXPECT_EQ(from, c.from) << c.word;
        EXPECT_EQ(to, c.to) << c.word;
    }
}

TEST(CheckIndex, LastGroupThatIsNotYaRunsToTheEnd) {
    TempDataDir dir;
    dir.Write("Abjad.txt", "ب\r\nك\r\n");
    dir.Write("Dict.txt", "");
    dir.Write("mufrodat.txt", Record(0, "a", "b", "بيت كتب"));
    // The first start builds and stores the index, and the second loads it, so CheckIndex runs on
    // a loaded index of بيت at 0, كتب at 1 and the empty entry at 2.
    Dictionary first(dir.path());
    LoadAtStartup(first);
    Dictionary d(dir.path());
    LoadAtStartup(d);
    int32_t from = 0, to = 0;
    d.CheckIndex(U("كتب"), from, to);
    // ك is the last letter with a group, so its stretch ends on the upper bound, 2, although the
    // letter is not ي.
    EXPECT_EQ(from, 1);
    EXPECT_EQ(to, 2);
}

TEST(LoadStoredIndex, ReadsFieldsAndRefusesBadRows) {
    TempDataDir dir;
    dir.Write("inex.txt", "كتب,5\r\n\"a,b\",7\r\n");
    Dictionary d(dir.path());
    d.LoadStoredIndex();
    // Two rows read, plus the empty entry appended after them.
    ASSERT_EQ(d.IndexList.size(), 3u);
    EXPECT_EQ(U8(d.IndexList[0].Key), "كتب");  // an unquoted key loads too
    // The comma inside the quotes belongs to the key; only the comma after the closing quote
    // separates the row.
    EXPECT_EQ(U8(d.IndexList[1].Key), "a,b");
    EXPECT_EQ(d.IndexList[1].Row, 7);

    struct Bad {
        std::string text;
        // One-based line in inex.txt where loading gives up.
        long line;
    } bad[] = {{"\"a\",1\r\n\"b\",x\r\n", 2},
               {"\"a\",1099511627776\r\n", 1},
               {"\"a\",1\r\n\"b\"", 2},
               {"\"a\"," + std::string(100000, 'x') + "\r\n", 1}};  // quoted only in part
    // The same Dictionary loads each rewritten file in turn.
    for (const auto& b : bad) {
        dir.Write("inex.txt", b.text);
        try {
            d.LoadStoredIndex();
            ADD_FAILURE() << b.text;
        } catch (const LoadError& e) {
            EXPECT_EQ(e.file(), "inex.txt");
            EXPECT_EQ(e.line(), b.line) << b.text;
            // However long the bad field, the reason stays short.
            EXPECT_LT(e.reason().size(), 200u);
        }
    }
}

// Each change of what the index was built from rebuilds it; nothing else does, and the
// settings of the user play no part.
TEST(IndexGuard, AnyChangeOfVocabularyOrAlphabetRebuildsAndNothingElseDoes) {
    struct Case {
        const char* what;
        std::function<void(TempDataDir&)> change;
        LoadOutcome next;
    } cases[] = {
        {"nothing", [](TempDataDir&) {}, LoadOutcome::Loaded},
        {"first record removed",
         [](TempDataDir& d) { d.Write("mufrodat.txt", Record(1, "menulis", "كَتَبَ", "كتب")); },
         LoadOutcome::Rebuilt},
        {"same length, one letter changed",
         [](TempDataDir& d) {
             // Changes one byte of "rumah" so the file keeps its length: the guard has to see the
             // content, not only the size.
             std::string v = d.Read("mufrodat.txt");
             v[v.find("rumah")] = 'R';
             // WriteBytes stores the bytes as they are, so the edited text is not encoded a second
             // time.
             d.WriteBytes("mufrodat.txt", v);
         },
         LoadOutcome::Rebuilt},
        {"alphabet changed", [](TempDataDir& d) { d.Write("Abjad.txt", "ب\r\nك\r\nي\r\n"); },
         LoadOutcome::Rebuilt},
        {"guard missing", [](TempDataDir& d) { std::filesystem::remove(d.path() / "inex.guard"); },
         LoadOutcome::Rebuilt},
        {"guard garbled", [](TempDataDir& d) { d.WriteBytes("inex.guard", "x"); },
         LoadOutcome::Rebuilt},
        {"index missing", [](TempDataDir& d) { std::filesystem::remove(d.path() / "inex.txt"); },
         LoadOutcome::Rebuilt},
        {"Dict.txt changed", [](TempDataDir& d) { d.Write("Dict.txt", "،\r\n"); },
         LoadOutcome::Loaded},
    };
    for (const auto& c : cases) {
        TempDataDir dir;
        dir.WriteAlphabet();
        dir.Write("Dict.txt", "");
        dir.Write("mufrodat.txt", Vocabulary());
        Dictionary first(dir.path());
        ASSERT_EQ(LoadAtStartup(first), LoadOutcome::Rebuilt) << c.what;
        c.change(dir);
        Dictionary d(dir.path());
        // IndexIsStale gives, before any load, the same answer LoadAtStartup acts on.
        EXPECT_EQ(d.IndexIsStale(), c.next == LoadOutcome::Rebuilt) << c.what;
        EXPECT_EQ(LoadAtStartup(d), c.next) << c.what;
        // Whatever the second start did, it left a guard that lets a third start load.
        Dictionary after(dir.path());
        EXPECT_EQ(LoadAtStartup(after), LoadOutcome::Loaded) << c.what;
    }
}

TEST(IndexGuard, EachFolderKeepsItsOwnGuard) {
    // Two folders with different vocabularies; after b is rebuilt, a still loads, so b's guard did
    // not replace a's.
    TempDataDir a, b;
    for (TempDataDir* d : {&a, &b}) {
        d->WriteAlphabet();
        d->Write("Dict.txt", "");
    }
    a.Write("mufrodat.txt", Vocabulary());
    b.Write("mufrodat.txt", Record(0, "buku", "كِتَابٌ", "كتاب"));
    Dictionary da(a.path()), db(b.path());
    EXPECT_EQ(LoadAtStartup(da), LoadOutcome::Rebuilt);
    EXPECT_EQ(LoadAtStartup(db), LoadOutcome::Rebuilt);
    Dictionary againA(a.path());
    EXPECT_EQ(LoadAtStartup(againA), LoadOutcome::Loaded);
}

// A start that fails (here on a broken last record) deletes and rewrites nothing.
TEST(LoadAtStartup, AFailedStartLeavesEveryFileAsItWas) {
    TempDataDir dir;
    dir.WriteAlphabet();
    dir.Write("Dict.txt", "");
    dir.Write("mufrodat.txt", Vocabulary());
    Dictionary first(dir.path());
    LoadAtStartup(first);
    // The last record stops after two fields, so loading the vocabulary fails after the earlier
    // start has stored an index.
    dir.Write("mufrodat.txt", Vocabulary() + "0,\"x\"");
    std::map<std::string, std::string> before;
    // The name and bytes of every file before the failing start, compared with the same after it.
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        before[e.path().filename().string()] = dir.Read(e.path().filename().string());
    Dictionary d(dir.path());
    EXPECT_THROW(LoadAtStartup(d), LoadError);
    std::map<std::string, std::string> after;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        after[e.path().filename().string()] = dir.Read(e.path().filename().string());
    EXPECT_EQ(after, before);
}

TEST(LoadVocabulary, IgnoresBlankLinesAtTheEndOfDataFiles) {
    // Each tail is appended to all three data files, and to inex.txt further down.
    for (const char* tail : {"\r\n", "\r\n\r\n", "\n\n", "\r\n  \t\r\n", "\r\n\r\n\r\n\r\n"}) {
        TempDataDir dir;
        // Twenty-eight letters with no line end of their own, so the tail supplies the last one.
        dir.Write("Abjad.txt",
                  "ا\r\nب\r\nت\r\nث\r\nج\r\nح\r\nخ\r\nد\r\nذ\r\nر\r\nز\r\nس\r\nش\r\nص\r\n"
                  "ض\r\nط\r\nظ\r\nع\r\nغ\r\nف\r\nق\r\nك\r\nل\r\nم\r\nن\r\nه\r\nو\r\nي" +
                      std::string(tail));
        dir.Write("Dict.txt", std::string("،") + tail);
        std::string vocabulary = Vocabulary();
        // Drops the final CRLF of the last record so that the tail alone ends the file.
        vocabulary.resize(vocabulary.size() - 2);  // the last record without its line end
        dir.Write("mufrodat.txt", vocabulary + tail);
        Dictionary d(dir.path());
        ASSERT_NO_THROW(LoadAtStartup(d)) << tail;
        // Five records plus the one extra element the vocabulary list always gets, as with the
        // empty file in tables_test.
        EXPECT_EQ(d.EntryList.size(), 6u) << tail;
        EXPECT_EQ(d.DictLines.size(), 1u) << tail;
        // Blank lines appended to the stored index may neither make it stale nor add rows: the
        // upper bound stays 8.
        dir.WriteBytes("inex.txt", dir.Read("inex.txt") + tail);
        Dictionary again(dir.path());
        EXPECT_EQ(LoadAtStartup(again), LoadOutcome::Loaded) << tail;
        EXPECT_EQ(again.IndexUpperBound(), 8) << tail;
    }
}

TEST(LoadVocabulary, RefusesKindsAboveNineWithFileAndLine) {
    for (const char* kind : {"10", "12", "255"}) {
        TempDataDir dir;
        dir.WriteAlphabet();
        dir.Write("Dict.txt", "");
        dir.Write("mufrodat.txt",
                  Record(0, "buku", "كِتَابٌ", "كتاب") + kind + ",\"buku\",\"كتاب\",\"كتاب\"\r\n");
        Dictionary d(dir.path());
        try {
            LoadAtStartup(d);
            ADD_FAILURE() << kind;
        } catch (const LoadError& e) {
            EXPECT_EQ(e.file(), "mufrodat.txt");
            EXPECT_EQ(e.line(), 2) << kind;
            EXPECT_NE(e.reason().find("0 to 9"), std::string::npos) << e.reason();
        }
    }
}

TEST(LoadAtStartup, EmptyVocabularyWithoutIndexFailsOnTheMissingIndex) {
    TempDataDir dir;
    dir.WriteAlphabet();
    dir.Write("Dict.txt", "");
    // An empty vocabulary builds no index, and with no inex.txt stored the start fails naming that
    // file.
    dir.Write("mufrodat.txt", "");
    Dictionary d(dir.path());
    try {
        LoadAtStartup(d);
        FAIL();
    } catch (const LoadError& e) {
        EXPECT_EQ(e.file(), "inex.txt");
    }
}

TEST(LoadReadOnly, BuildsTheGroupedIndexInMemoryAndWritesNothing) {
    TempDataDir dir;
    dir.WriteAlphabet();
    dir.Write("Dict.txt", "");
    dir.Write("mufrodat.txt", Vocabulary());
    Dictionary mem(dir.path());
    // LoadReadOnly returns true here and creates neither inex.txt nor Index.txt.
    EXPECT_TRUE(LoadReadOnly(mem));
    EXPECT_FALSE(dir.Exists("inex.txt"));
    EXPECT_FALSE(dir.Exists("Index.txt"));
    // A dictionary loaded through the stored index must end with the same rows and letter starts
    // as the one built only in memory.
    LoadedDictionary stored({Vocabulary()});
    EXPECT_EQ(mem.IndexList, stored.dict.IndexList);
    EXPECT_EQ(mem.LetterStarts, stored.dict.LetterStarts);
}

// The key map must give exactly what a plain scan of the stretch gives, order included.
TEST(KeyMap, EqualsThePlainStretchScanOnRandomIndexes) {
    // A fixed seed makes every round the same on each run, so a failing round can be repeated.
    std::mt19937 rng(12345);
    const std::u16string letters = u"\u0627\u0628\u062A\u0643\u064A";
    for (int round = 0; round < 30; ++round) {
        Dictionary d;
        int n = 1 + static_cast<int>(rng() % 400);
        for (int i = 0; i < n; ++i) {
            std::u16string key;
            int len = static_cast<int>(rng() % 3);
            // Keys of one to three letters from five Arabic letters, so the same key often comes
            // back.
            for (int k = 0; k <= len; ++k) key += letters[rng() % letters.size()];
            // About one key in twenty is empty, as dropped keys are in a rebuild.
            if (rng() % 20 == 0) key.clear();
            d.IndexList.push_back({key, static_cast<int32_t>(rng() % 50)});
        }
        // The empty entry a loaded index ends with.
        d.IndexList.emplace_back();
        d.BuildKeyMap();
        for (int q = 0; q < 200; ++q) {
            std::u16string word;
            for (int k = 0; k <= static_cast<int>(rng() % 3); ++k)
                word += letters[rng() % letters.size()];
            // from and to are drawn apart, so from is often past to and the plain scan then finds
            // nothing; the key map must find nothing too.
            int32_t from = static_cast<int32_t>(rng() % (n + 1));
            int32_t to = static_cast<int32_t>(rng() % (n + 1));
            std::vector<int32_t> fast, plain;
            d.ForEachKeyPosition(word, from, to, [&](int32_t p) {
                fast.push_back(p);
                // Returning true keeps the walk going, so every matching position is collected.
                return true;
            });
            // Inclusive of to, the way CheckIndex gives its stretches.
            for (int32_t p = from; p <= to; ++p)
                if (d.IndexList[p].Key == word) plain.push_back(p);
            ASSERT_EQ(fast, plain) << "round " << round;
        }
    }
}
