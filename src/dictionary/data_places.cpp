/*
 * Decides where data files live from the executable's folder and the user's folders, then answers
 * path queries from that decision. Find chooses portable mode when the program folder holds the
 * vocabulary; otherwise it chooses installed mode, with shipped files under the sibling
 * share/tervolan. The stored folders are fixed after construction, but ReadPath checks the disk
 * again on each call.
 */
#include "data_places.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "data_files.h"

namespace tervolan::dictionary {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kVocabulary = "mufrodat.txt";
constexpr std::string_view kMemorizationList = "Hafalan.txt";
constexpr std::string_view kRoots = "Akar.txt";

// Compares byte by byte, case-insensitively under the C tolower, and requires equal lengths.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool Holds(const fs::path& dir, std::string_view name) {
    // An empty dir stands for an unset user folder. Only a regular file counts, found regardless
    // of letter case.
    if (dir.empty()) return false;
    std::error_code ec;
    return fs::is_regular_file(ResolveDataFile(dir, name), ec);
}

// "/usr/bin/" and "/usr/bin/." both give "/usr".
fs::path ParentOf(const fs::path& dir) {
    // lexically_normal turns "/usr/bin/." into "/usr/bin/". Its empty filename is stripped first,
    // so the parent taken is "/usr" rather than "/usr/bin".
    fs::path normal = dir.lexically_normal();
    if (!normal.has_filename()) normal = normal.parent_path();
    return normal.parent_path();
}

}  // namespace

DataPlaces DataPlaces::InFolder(const fs::path& dir, const UserFolders& user) {
    DataPlaces p;
    p.mode_ = Layout::Portable;
    // All four folders are the same, so ReadPath's override branch never runs in portable mode.
    p.vocabularyDir_ = p.shippedDir_ = p.indexDir_ = p.userDataDir_ = dir;
    p.cacheDir_ = user.Cache;
    return p;
}

DataPlaces DataPlaces::Find(const fs::path& programDir, const UserFolders& user) {
    if (Holds(programDir, kVocabulary)) return InFolder(programDir, user);
    DataPlaces p;
    p.mode_ = Layout::Installed;
    // For example, programDir "/usr/bin" gives "/usr/share/tervolan".
    p.shippedDir_ = ParentOf(programDir) / "share" / "tervolan";
    p.userDataDir_ = user.Data;
    p.cacheDir_ = user.Cache;
    p.indexDir_ = user.Cache;
    p.usersVocabulary_ = Holds(user.Data, kVocabulary);
    // usersVocabulary_ is the only way vocabularyDir_ differs from shippedDir_ in installed mode.
    p.vocabularyDir_ = p.usersVocabulary_ ? user.Data : p.shippedDir_;
    return p;
}

fs::path DataPlaces::ReadPath(std::string_view name) const {
    // This branch applies only when the user's vocabulary replaces the shipped one. A file present
    // there wins. mufrodat.txt and Akar.txt resolve there even when absent, so a missing Akar.txt
    // is never taken from the shipped folder.
    if (vocabularyDir_ != shippedDir_) {
        // The roots go line for line with their vocabulary: the shipped ones would be wrong.
        if (Holds(vocabularyDir_, name) || SameName(name, kVocabulary) || SameName(name, kRoots))
            return ResolveDataFile(vocabularyDir_, name);
    }
    return ResolveDataFile(shippedDir_, name);
}

fs::path DataPlaces::MemorizationList() const {
    return ResolveDataFile(userDataDir_, kMemorizationList);
}

fs::path DataPlaces::HelpStateDir() const {
    // An unset cache folder gives an empty path rather than a relative "help".
    return cacheDir_.empty() ? fs::path() : cacheDir_ / "help";
}

}  // namespace tervolan::dictionary
