/*
 * Checks that MemorizationFile keeps a Windows-1256 list byte for byte. Parse splits raw bytes
 * into lines that keep their own ends, and records are the non-blank lines decoded to UTF-16.
 * Remove, Move and Serialize touch only the record lines edited, while Search and SplitRecord work
 * on the decoded texts. MemorizationStore writes each edit straight back to its file. An edit is
 * refused with an error when the file changed outside since the last load, and the store then
 * holds the reloaded list.
 */
#include "study/memorization_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "support/file_size_limit.h"
#include "support/temp_data_dir.h"

namespace tervolan::study {
namespace {

using testing::TempDataDir;
using testing::U;

// "makan  =  أَكَلَ" and "api  =  نَارٌ" as Windows-1256 bytes.
const std::string kMakan = "makan  =  \xC3\xF3\xDF\xF3\xE1\xF3";
const std::string kApi = "api  =  \xE4\xF3\xC7\xD1\xF1";

// Mixed CR, LF and CRLF ends, blank lines, a missing final end and stray CR runs must all come
// back unchanged. Parse therefore has to keep each line's own end rather than normalise it.
TEST(MemorizationFile, UnchangedListsSerializeByteForByte) {
    const std::string cases[] = {
        "",
        kMakan + "\r\n",
        kMakan + "\r\n" + kApi + "\r\n",
        kMakan + "\r\n\r\n" + kApi + "\r\n\r\n",  // two-line selections leave blank lines
        kMakan + "\n" + kApi + "\r" + "x\r\n",    // edited on other systems
        kMakan + "\r\n" + kApi,                   // no final line end
        "\r\n\r\n",
        "a\r\r\nb\n\rc",
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(::testing::PrintToString(bytes));
        EXPECT_EQ(MemorizationFile::Parse(bytes).Serialize(), bytes);
    }
}

TEST(MemorizationFile, RecordsAreTheLinesWithTextDecoded) {
    // Blank lines and a line of only spaces are not records, so five lines give two records. An
    // index past the last record yields empty text rather than failing.
    const auto list = MemorizationFile::Parse(kMakan + "\r\n\r\n  \r\n" + kApi + "\n");
    EXPECT_EQ(list.RecordTexts(),
              (std::vector<std::u16string>{U("makan  =  أَكَلَ"), U("api  =  نَارٌ")}));
    EXPECT_EQ(list.RecordText(1), U("api  =  نَارٌ"));
    EXPECT_EQ(list.RecordText(2), u"");
}

TEST(MemorizationFile, RemoveAndMoveKeepEveryOtherByte) {
    struct Case {
        const char* name;
        std::string before;
        std::function<bool(MemorizationFile&)> edit;
        std::string after;
    };
    // Record indexes count only record lines. A removed record takes its own line end with it, and
    // blank lines stay. A move reorders texts among record slots while each slot keeps its line
    // end, so "a\r\nb" becomes "b\r\na": the CRLF stays on the first line. Both edits return false
    // out of range and leave the bytes alone.
    const Case cases[] = {
        {"remove first", "a\r\nb\r\nc\r\n", [](auto& f) { return f.Remove(0); }, "b\r\nc\r\n"},
        {"remove last without end", "a\r\nb", [](auto& f) { return f.Remove(1); }, "a\r\n"},
        {"remove keeps blank lines", "a\r\n\r\nb\r\n", [](auto& f) { return f.Remove(1); },
         "a\r\n\r\n"},
        {"remove keeps odd ends", "a\nb\r\nc\r", [](auto& f) { return f.Remove(1); }, "a\nc\r"},
        {"move down", "a\r\nb\r\nc\r\n", [](auto& f) { return f.Move(0, 2); }, "b\r\nc\r\na\r\n"},
        {"move up", "a\r\nb\r\nc\r\n", [](auto& f) { return f.Move(2, 0); }, "c\r\na\r\nb\r\n"},
        {"move past a blank line", "a\r\n\r\nb\r\n", [](auto& f) { return f.Move(0, 1); },
         "b\r\n\r\na\r\n"},
        {"moved last line gains no end", "a\r\nb", [](auto& f) { return f.Move(1, 0); }, "b\r\na"},
        {"out of range", "a\r\n", [](auto& f) { return !f.Remove(1) && !f.Move(0, 1); }, "a\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto list = MemorizationFile::Parse(c.before);
        // Each lambda returns true when the edit went as expected; the out-of-range case negates
        // both failed calls.
        EXPECT_TRUE(c.edit(list));
        EXPECT_EQ(list.Serialize(), c.after);
    }
}

TEST(MemorizationFile, SearchIgnoresCaseAndVowelMarks) {
    const auto list = MemorizationFile::Parse(
        dictionary::EncodeCp1256(U("Makan  =  أَكَلَ\r\napi  =  نَارٌ\r\nmengajar  =  عَلَّمَ\r\n")));
    struct Case {
        std::u16string needle;
        std::vector<std::size_t> found;
    };
    // Case and Arabic vowel marks are ignored on both sides. "MAKAN" finds "Makan", the unmarked
    // verb finds the marked one, and a marked needle still matches. An empty needle returns every
    // index, "a" occurs in all three records and "tidak" in none.
    const Case cases[] = {
        {u"", {0, 1, 2}}, {u"MAKAN", {0}},   {U("اكل"), {0}}, {U("نَار"), {1}},
        {U("علم"), {2}},  {u"a", {0, 1, 2}}, {u"tidak", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(dictionary::ToUtf8(c.needle));
        EXPECT_EQ(list.Search(c.needle), c.found);
    }
}

TEST(SplitRecord, SplitsMeaningFromArabic) {
    struct Case {
        std::string record;
        std::string arabic, meaning;
    };
    // The split falls at "  =  " with two spaces on each side, so "x = y" with single spaces stays
    // whole as the meaning. A record without that separator goes wholly to one side, the Arabic or
    // the meaning, with outer spaces trimmed.
    const Case cases[] = {
        {"makan  =  أَكَلَ – يَأْكُلُ", "أَكَلَ – يَأْكُلُ", "makan"},
        {"x = y  =  أَ", "أَ", "x = y"},
        {"أَكَلَ", "أَكَلَ", ""},  // part of a line: Arabic only
        {" makan ", "", "makan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        EXPECT_EQ(SplitRecord(U(c.record)), (MemorizationCard{U(c.arabic), U(c.meaning)}));
    }
}

// Each test gets a fresh temporary folder with the list path inside it; the folder is removed with
// the fixture.
class Store : public ::testing::Test {
  protected:
    std::filesystem::path File() const { return dir.path() / "Hafalan.txt"; }
    TempDataDir dir;
};

TEST_F(Store, ChangesAreWrittenAndAMissingFileIsEmpty) {
    MemorizationStore store(File());
    // A missing list loads without error as an empty list.
    EXPECT_FALSE(store.Load());
    EXPECT_EQ(store.List().RecordCount(), 0u);
    dir.WriteBytes("Hafalan.txt", kMakan + "\r\n" + kApi + "\n");
    ASSERT_FALSE(store.Load());
    // Each edit is written at once: the two texts swap while CRLF and LF stay on the first and
    // second lines.
    EXPECT_FALSE(store.Move(1, 0));
    EXPECT_EQ(dir.Read("Hafalan.txt"), kApi + "\r\n" + kMakan + "\n");
    EXPECT_FALSE(store.Remove(0));
    EXPECT_EQ(dir.Read("Hafalan.txt"), kMakan + "\n");
    // Index 5 is past the one remaining record, so Remove returns an error.
    EXPECT_TRUE(store.Remove(5));
}

TEST_F(Store, ARecordAppendedMeanwhileIsNeverOverwritten) {
    dir.WriteBytes("Hafalan.txt", "a\r\nb\r\n");
    MemorizationStore store(File());
    ASSERT_FALSE(store.Load());
    // Appending straight to the file imitates another program adding a record after Load.
    std::ofstream(File(), std::ios::binary | std::ios::app) << "c\r\n";
    EXPECT_TRUE(store.ChangedOnDisk());
    // The edit is refused with kListChangedOutside instead of writing the old two-record list over
    // the appended line. The store has reloaded, so the next Remove(0) applies to the three-record
    // list and removes "a".
    const auto error = store.Remove(0);
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, kListChangedOutside);
    EXPECT_EQ(dir.Read("Hafalan.txt"), "a\r\nb\r\nc\r\n");
    EXPECT_EQ(store.List().RecordCount(), 3u);  // reloaded
    EXPECT_FALSE(store.Remove(0));
    EXPECT_EQ(dir.Read("Hafalan.txt"), "b\r\nc\r\n");
}

TEST_F(Store, AReadOnlyListIsReadButNotChanged) {
    dir.WriteBytes("Hafalan.txt", "a\r\nb\r\n");
    MemorizationStore store(File());
    // Only the folder is made read-only, yet the save fails, so the store's rewrite needs to
    // create something in the folder, not just write the existing file.
    testing::ReadOnlyFolder readOnly(dir.path());
    if (!readOnly.Refuses()) GTEST_SKIP() << "this file system cannot refuse files";
    ASSERT_FALSE(store.Load());
    EXPECT_EQ(store.List().RecordCount(), 2u);
    // The failed save leaves both the in-memory list and the file bytes as they were.
    const auto error = store.Remove(0);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("tidak dapat disimpan"), std::string::npos) << *error;
    EXPECT_EQ(store.List().RecordCount(), 2u);
    EXPECT_EQ(dir.Read("Hafalan.txt"), "a\r\nb\r\n");
}

TEST_F(Store, AFolderInPlaceOfTheListIsReported) {
    // A directory at the list's path makes Load fail with an error naming a folder.
    std::filesystem::create_directory(File());
    MemorizationStore store(File());
    const auto error = store.Load();
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("folder"), std::string::npos);
}

#ifdef __unix__
// A file size limit fails the write of the new list part way, as a full disk does: the list
// on disk and in memory stays as it was.
TEST_F(Store, AFailedRewriteLeavesTheListWhole) {
    // The first line alone is longer than the 4 bytes the limit lets through, so the rewrite stops
    // part way.
    const std::string before = "panjang sekali\r\nb\r\n";
    dir.WriteBytes("Hafalan.txt", before);
    MemorizationStore store(File());
    ASSERT_FALSE(store.Load());
    std::optional<std::string> error;
    {
        // The braces end the limit before the checks run.
        testing::FileSizeLimit limit(4);
        ASSERT_TRUE(limit.Active());
        error = store.Move(1, 0);
    }
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("tidak dapat disimpan"), std::string::npos) << *error;
    EXPECT_EQ(dir.Read("Hafalan.txt"), before);
    EXPECT_EQ(store.List().Serialize(), before);
    // Only the list remains in the folder, so the failed save leaves no extra file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}
#endif

}  // namespace
}  // namespace tervolan::study
