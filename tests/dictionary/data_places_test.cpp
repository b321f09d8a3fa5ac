// Where files live for a portable folder, an installed tree and a user's own vocabulary,
// built as temporary folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "dictionary/data_places.h"
#include "support/temp_data_dir.h"

namespace tervolan::dictionary {
namespace {

namespace fs = std::filesystem;
using testing::TempDataDir;

// prefix/bin, prefix/share/tervolan, home/data, home/cache, portable/.
class Tree {
  public:
    Tree() {
        for (const char* d : {"prefix/bin", "prefix/share/tervolan", "home", "portable"})
            fs::create_directories(root_.path() / d);
    }
    fs::path operator()(const char* rel) const { return root_.path() / rel; }
    void Touch(const char* rel) const {
        fs::create_directories((root_.path() / rel).parent_path());
        root_.WriteBytes(rel, "x");
    }
    UserFolders User() const { return {(*this)("home/data"), (*this)("home/cache")}; }

  private:
    TempDataDir root_;
};

TEST(DataPlaces, PortableFolderReadsAndWritesBesideTheProgram) {
    // The program's own vocabulary wins over an installed tree and a user's vocabulary.
    for (const char* name : {"mufrodat.txt", "MUFRODAT.TXT"}) {
        Tree t;
        t.Touch((std::string("portable/") + name).c_str());
        t.Touch("home/data/mufrodat.txt");
        const DataPlaces p = DataPlaces::Find(t("portable"), t.User());
        SCOPED_TRACE(name);
        EXPECT_EQ(p.Mode(), Layout::Portable);
        EXPECT_FALSE(p.UsersVocabulary());
        EXPECT_EQ(p.VocabularyDir(), t("portable"));
        EXPECT_EQ(p.IndexDir(), t("portable"));
        EXPECT_EQ(p.ReadPath("mufrodat.txt"), t("portable") / name);
        EXPECT_EQ(p.ReadPath("TIPOFDAY.TXT"), t("portable/TIPOFDAY.TXT"));
        EXPECT_EQ(p.UserDataDir(), t("portable"));
        EXPECT_EQ(p.MemorizationList(), t("portable/Hafalan.txt"));
        // The help's search index never lands beside the program.
        EXPECT_EQ(p.HelpStateDir(), t("home/cache/help"));
    }
}

TEST(DataPlaces, InstalledTreeReadsShareAndWritesToTheUsersFolders) {
    Tree t;
    for (const char* f : {"mufrodat.txt", "Abjad.txt", "Dict.txt", "inex.txt", "TIPOFDAY.TXT"})
        t.Touch((std::string("prefix/share/tervolan/") + f).c_str());
    // The executable's folder as Qt gives it, and spelt with a trailing separator or a dot.
    for (fs::path bin : {t("prefix/bin"), t("prefix/bin") / "", t("prefix/bin") / "."}) {
        SCOPED_TRACE(bin.string());
        const DataPlaces p = DataPlaces::Find(bin, t.User());
        EXPECT_EQ(p.Mode(), Layout::Installed);
        EXPECT_FALSE(p.UsersVocabulary());
        EXPECT_EQ(p.ShippedDir(), t("prefix/share/tervolan"));
        EXPECT_EQ(p.VocabularyDir(), t("prefix/share/tervolan"));
        EXPECT_EQ(p.ReadPath("mufrodat.txt"), t("prefix/share/tervolan/mufrodat.txt"));
        EXPECT_EQ(p.ReadPath("abjad.txt"), t("prefix/share/tervolan/Abjad.txt"));
        EXPECT_EQ(p.IndexDir(), t("home/cache"));
        EXPECT_EQ(p.UserDataDir(), t("home/data"));
        EXPECT_EQ(p.MemorizationList(), t("home/data/Hafalan.txt"));
        EXPECT_EQ(p.HelpStateDir(), t("home/cache/help"));
    }
}

TEST(DataPlaces, UsersVocabularyReplacesTheShippedOne) {
    Tree t;
    for (const char* f : {"mufrodat.txt", "Akar.txt", "Abjad.txt", "Dict.txt", "TIPOFDAY.TXT"})
        t.Touch((std::string("prefix/share/tervolan/") + f).c_str());
    t.Touch("home/data/mufrodat.txt");
    t.Touch("home/data/Dict.txt");
    t.Touch("home/data/hafalan.txt");
    const DataPlaces p = DataPlaces::Find(t("prefix/bin"), t.User());
    EXPECT_EQ(p.Mode(), Layout::Installed);
    EXPECT_TRUE(p.UsersVocabulary());
    EXPECT_EQ(p.VocabularyDir(), t("home/data"));
    // Its index is built in the cache, not in the user's data folder.
    EXPECT_EQ(p.IndexDir(), t("home/cache"));
    struct Case {
        const char* name;
        const char* want;
    };
    for (const Case& c : std::vector<Case>{
             {"mufrodat.txt", "home/data/mufrodat.txt"},
             {"Dict.txt", "home/data/Dict.txt"},
             // What the user left out still comes from the shipped folder...
             {"Abjad.txt", "prefix/share/tervolan/Abjad.txt"},
             // ...but never the shipped roots, which go line for line with another vocabulary.
             {"Akar.txt", "home/data/Akar.txt"},
             {"TIPOFDAY.TXT", "prefix/share/tervolan/TIPOFDAY.TXT"},
         }) {
        EXPECT_EQ(p.ReadPath(c.name), t(c.want)) << c.name;
    }
    // An existing list is found whatever its letter case, and kept.
    EXPECT_EQ(p.MemorizationList(), t("home/data/hafalan.txt"));
}

TEST(DataPlaces, MissingFoldersGivePathsThatFailToLoadClearly) {
    Tree t;
    // Nothing installed and no user folders yet: the paths still name where the files
    // belong, so a load error can say which file is missing and where.
    const DataPlaces p = DataPlaces::Find(t("prefix/bin"), t.User());
    EXPECT_EQ(p.Mode(), Layout::Installed);
    EXPECT_FALSE(p.UsersVocabulary());
    EXPECT_EQ(p.ReadPath("mufrodat.txt"), t("prefix/share/tervolan/mufrodat.txt"));
    EXPECT_EQ(p.MemorizationList(), t("home/data/Hafalan.txt"));
    EXPECT_FALSE(fs::exists(t("home/data")));
    EXPECT_FALSE(fs::exists(t("home/cache")));
}

TEST(DataPlaces, DataFolderOptionActsAsAPortableFolder) {
    Tree t;
    t.Touch("prefix/share/tervolan/mufrodat.txt");
    const DataPlaces p = DataPlaces::InFolder(t("prefix/share/tervolan"), t.User());
    EXPECT_EQ(p.Mode(), Layout::Portable);
    EXPECT_EQ(p.VocabularyDir(), t("prefix/share/tervolan"));
    EXPECT_EQ(p.IndexDir(), t("prefix/share/tervolan"));
    EXPECT_EQ(p.HelpStateDir(), t("home/cache/help"));
    // Without user folders the help has nowhere of its own; the caller decides.
    EXPECT_TRUE(DataPlaces::InFolder(t("portable")).HelpStateDir().empty());
}

}  // namespace
}  // namespace tervolan::dictionary
