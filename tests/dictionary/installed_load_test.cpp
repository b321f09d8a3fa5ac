// Loading an installed tree: the shipped folder is only read, whatever the index needs, and
// the user's cache holds what is built for them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "dictionary/cp1256.h"
#include "dictionary/data_places.h"
#include "dictionary/dictionary.h"
#include "support/temp_data_dir.h"

namespace tervolan::dictionary {
namespace {

namespace fs = std::filesystem;
using testing::ReadOnlyFolder;
using testing::Record;
using testing::TempDataDir;
using testing::U;

// Writes UTF-8 text as Windows-1256.
void WriteTo(const fs::path& dir, const std::string& name, const std::string& utf8) {
    std::ofstream(dir / name, std::ios::binary) << EncodeCp1256(U(utf8));
}

const std::string kShipped =
    Record(1, "menulis", "كَتَبَ", "كتب يكتب") + Record(0, "buku", "كِتَابٌ", "كتاب");

// prefix/bin and prefix/share/tervolan holding the shipped files with a prebuilt index, as
// the package installs them, and an empty home.
class InstalledTree {
  public:
    InstalledTree() {
        fs::create_directories(root_.path() / "prefix/bin");
        fs::create_directories(Share());
        WriteTo(Share(), "Dict.txt", "");
        WriteAlphabetTo(Share());
        WriteTo(Share(), "mufrodat.txt", kShipped);
        Dictionary build(Share());
        EXPECT_EQ(LoadAtStartup(build), LoadOutcome::Rebuilt);
        fs::remove(Share() / "Index.txt");
    }
    fs::path Share() const { return root_.path() / "prefix/share/tervolan"; }
    fs::path Data() const { return root_.path() / "home/data"; }
    fs::path Cache() const { return root_.path() / "home/cache"; }
    DataPlaces Places() const {
        return DataPlaces::Find(root_.path() / "prefix/bin", {Data(), Cache()});
    }
    static void WriteAlphabetTo(const fs::path& dir) {
        WriteTo(dir, "Abjad.txt",
                "ا\r\nب\r\nت\r\nث\r\nج\r\nح\r\nخ\r\nد\r\nذ\r\nر\r\nز\r\nس\r\nش\r\nص\r\nض\r\n"
                "ط\r\nظ\r\nع\r\nغ\r\nف\r\nق\r\nك\r\nل\r\nم\r\nن\r\nه\r\nو\r\nي\r\n");
    }
    // Every file below the shipped folder with its bytes.
    std::map<std::string, std::string> ShareFiles() const {
        std::map<std::string, std::string> all;
        for (const auto& e : fs::recursive_directory_iterator(Share()))
            all[e.path().lexically_relative(Share()).string()] =
                e.is_regular_file() ? TempDataDir::ReadFile(e.path()) : "dir";
        return all;
    }

  private:
    TempDataDir root_;
};

// The meaning of the first entry found under `form`, or "" when none is.
std::string MeaningOf(const Dictionary& d, const std::string& form) {
    std::string meaning;
    const std::u16string key = U(form);
    d.ForEachKeyPosition(key, 0, d.IndexUpperBound(), [&](std::int32_t p) {
        const std::u16string& entry = d.EntryList[d.IndexList[p].Row];
        const size_t a = entry.find(u'\t') + 1;
        meaning = testing::U8(entry.substr(a, entry.find(u'\t', a) - a));
        return false;
    });
    return meaning;
}

TEST(InstalledLoad, UsesTheShippedIndexAndWritesOnlyToTheCache) {
    InstalledTree t;
    const auto shipped = t.ShareFiles();
    ReadOnlyFolder locked(t.Share());
    Dictionary d(t.Places());
    EXPECT_EQ(LoadAtStartup(d), LoadOutcome::Loaded);
    EXPECT_EQ(d.FilePath("inex.txt"), t.Share() / "inex.txt");
    EXPECT_EQ(MeaningOf(d, "كتاب"), "buku");
    EXPECT_EQ(t.ShareFiles(), shipped);
    EXPECT_TRUE(fs::exists(t.Cache() / "Index.txt"));
}

TEST(InstalledLoad, AStaleShippedIndexIsRebuiltInTheCacheAndUsedFromThere) {
    InstalledTree t;
    // The vocabulary changed after its index was built (an edit by hand, a broken upgrade).
    WriteTo(t.Share(), "mufrodat.txt", Record(0, "pena", "قَلَمٌ", "قلم") + kShipped);
    const auto shipped = t.ShareFiles();
    ReadOnlyFolder locked(t.Share());
    {
        Dictionary d(t.Places());
        EXPECT_EQ(LoadAtStartup(d), LoadOutcome::Rebuilt);
        EXPECT_TRUE(fs::exists(t.Cache() / "inex.txt"));
        EXPECT_TRUE(fs::exists(t.Cache() / "inex.guard"));
    }
    for (bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "LoadReadOnly" : "LoadAtStartup");
        Dictionary d(t.Places());
        if (readOnly)
            EXPECT_FALSE(LoadReadOnly(d));
        else
            EXPECT_EQ(LoadAtStartup(d), LoadOutcome::Loaded);
        EXPECT_EQ(d.FilePath("inex.txt"), t.Cache() / "inex.txt");
        EXPECT_EQ(MeaningOf(d, "قلم"), "pena");
        EXPECT_EQ(MeaningOf(d, "كتاب"), "buku");
    }
    EXPECT_EQ(t.ShareFiles(), shipped);
}

TEST(InstalledLoad, TheUsersVocabularyGetsItsOwnIndexAndLeavingItRestoresTheShippedOne) {
    InstalledTree t;
    const auto shipped = t.ShareFiles();
    ReadOnlyFolder locked(t.Share());
    fs::create_directories(t.Data());
    // Only a vocabulary: the alphabet and Dict.txt still come from the shipped folder.
    WriteTo(t.Data(), "mufrodat.txt", Record(0, "kitab saya", "كِتَابٌ", "كتاب"));
    {
        Dictionary d(t.Places());
        EXPECT_EQ(LoadAtStartup(d), LoadOutcome::Rebuilt);
    }
    {
        Dictionary d(t.Places());
        EXPECT_EQ(LoadAtStartup(d), LoadOutcome::Loaded);
        EXPECT_EQ(MeaningOf(d, "كتاب"), "kitab saya");
        EXPECT_EQ(MeaningOf(d, "كتب"), "");
    }
    // The cached index describes the user's vocabulary, so it must not serve the shipped one.
    fs::remove(t.Data() / "mufrodat.txt");
    Dictionary d(t.Places());
    EXPECT_EQ(LoadAtStartup(d), LoadOutcome::Loaded);
    EXPECT_EQ(d.FilePath("inex.txt"), t.Share() / "inex.txt");
    EXPECT_EQ(MeaningOf(d, "كتاب"), "buku");
    EXPECT_EQ(MeaningOf(d, "كتب"), "menulis");
    EXPECT_EQ(t.ShareFiles(), shipped);
}

TEST(InstalledLoad, WithoutAWritableCacheTheIndexIsBuiltInMemory) {
    InstalledTree t;
    WriteTo(t.Share(), "mufrodat.txt", Record(0, "pena", "قَلَمٌ", "قلم") + kShipped);
    const auto shipped = t.ShareFiles();
    ReadOnlyFolder locked(t.Share());
    // A file where the cache folder would go: nothing can be made there, root or not.
    fs::create_directories(t.Cache().parent_path());
    WriteTo(t.Cache().parent_path(), "cache", "x");
    Dictionary d(t.Places());
    EXPECT_EQ(LoadAtStartup(d), LoadOutcome::BuiltInMemory);
    EXPECT_EQ(MeaningOf(d, "قلم"), "pena");
    EXPECT_EQ(t.ShareFiles(), shipped);
    EXPECT_TRUE(fs::is_regular_file(t.Cache()));
}

}  // namespace
}  // namespace tervolan::dictionary
