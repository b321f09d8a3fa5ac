// Where every file the program reads or writes lives, decided once at start-up.
// Portable: the program's folder holds mufrodat.txt, and every file is read and written there.
// Installed: /usr/bin/tervolan reads the shipped files from /usr/share/tervolan and never
// writes there; Hafalan.txt goes to the user's data folder, rebuilt indexes and the help's
// search index to the user's cache folder. A mufrodat.txt in the user's data folder replaces
// the shipped vocabulary.
#pragma once

#include <filesystem>
#include <string_view>

namespace tervolan::dictionary {

// The user's own folders for this program (QStandardPaths on the Qt side), e.g.
// ~/.local/share/tervolan and ~/.cache/tervolan. They need not exist yet.
struct UserFolders {
    std::filesystem::path Data;
    std::filesystem::path Cache;
};

enum class Layout { Portable, Installed };

class DataPlaces {
  public:
    // Decides from the folder of the running executable.
    static DataPlaces Find(const std::filesystem::path& programDir, const UserFolders& user);
    // Every file in `dir`, as a portable folder (tervolan-cli --data DIR, tests).
    static DataPlaces InFolder(const std::filesystem::path& dir, const UserFolders& user = {});

    Layout Mode() const { return mode_; }
    // Where mufrodat.txt is read: the portable folder, the user's data folder when it holds
    // one, else the shipped folder.
    const std::filesystem::path& VocabularyDir() const { return vocabularyDir_; }
    // Where the files that came with the program lie (tips, help book).
    const std::filesystem::path& ShippedDir() const { return shippedDir_; }
    // Where an index built at run time is written (inex.txt, its guard, Index.txt).
    const std::filesystem::path& IndexDir() const { return indexDir_; }
    // Whether the user's own vocabulary replaces the shipped one.
    bool UsersVocabulary() const { return usersVocabulary_; }

    // A data file to read (mufrodat.txt, Abjad.txt, Dict.txt, TIPOFDAY.TXT...): the
    // vocabulary folder's copy when it has one, else the shipped one; letter case ignored.
    // mufrodat.txt and its roots Akar.txt are only ever the vocabulary folder's.
    std::filesystem::path ReadPath(std::string_view name) const;
    // Where the user's own files go: Hafalan.txt, a vocabulary of their own.
    const std::filesystem::path& UserDataDir() const { return userDataDir_; }
    // The memorization list, Hafalan.txt.
    std::filesystem::path MemorizationList() const;
    // Where the help keeps what it writes (its search index), never beside the program.
    std::filesystem::path HelpStateDir() const;

  private:
    Layout mode_ = Layout::Portable;
    bool usersVocabulary_ = false;
    std::filesystem::path vocabularyDir_;
    std::filesystem::path shippedDir_;
    std::filesystem::path indexDir_;
    std::filesystem::path userDataDir_;
    std::filesystem::path cacheDir_;
};

}  // namespace tervolan::dictionary
