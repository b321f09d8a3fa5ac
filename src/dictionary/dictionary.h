// The dictionary's tables, filled once from the data directory and then read only:
// EntryList (vocabulary), DictLines, AlphabetList, IndexList and LetterStarts.
// EntryList element: kind digit, TAB, meaning, TAB, Arabic word ("1\tmakan\tأَكَلَ").
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data_places.h"

namespace tervolan::dictionary {

struct IndexEntry {
    std::u16string Key;
    std::int32_t Row = 0;
    bool operator==(const IndexEntry&) const = default;
};

// Beside mufrodat.txt: the root of each vocabulary record, one line per record in the same
// order ("ك ت ب", "-" for a word without one), Windows-1256 with CR LF.
inline constexpr std::string_view kRootsFile = "Akar.txt";

class Dictionary {
  public:
    static constexpr std::int32_t kMaxPosition = 110000;  // EntryList and IndexList capacity - 1
    static constexpr int kAlphabetSlots = 28;

    // Every file in dataDir, as a portable folder.
    explicit Dictionary(std::filesystem::path dataDir = {});
    explicit Dictionary(DataPlaces places);

    const DataPlaces& Places() const { return places_; }
    const std::filesystem::path& DataDir() const { return places_.VocabularyDir(); }
    // A file's path, its name matched without regard to letter case: a data file where
    // Places() reads it, inex.txt and inex.guard in the folder of the index in use,
    // Index.txt where the program writes.
    std::filesystem::path FilePath(std::string_view name) const;
    // Chooses the stored index whose guard holds `expected`: the one built for this user
    // (Places().IndexDir()) first, then the one that came with the vocabulary. False when
    // neither matches; an index built then goes to Places().IndexDir().
    bool UseStoredIndexFor(const std::string& expected);

    // Whether inex.txt is missing or inex.guard does not describe the present mufrodat.txt
    // and Abjad.txt.
    bool IndexIsStale() const;
    // Whether inex.guard holds exactly `expected`.
    bool GuardMatches(const std::string& expected) const;
    // The guard text for these vocabulary bytes and the alphabet last loaded.
    std::string SourceGuardFor(std::string_view vocabularyBytes) const;
    // The guard text for the vocabulary and alphabet last loaded.
    std::string LoadedSourceGuard() const;

    void LoadDictLines();
    void LoadAlphabetList();
    // Reads mufrodat.txt into EntryList; with buildIndex, feeds every record's forms to
    // AddIndexForms. True when at least one record was fed. Blank lines at the end of the
    // file are ignored; a kind above 9 is refused (the panes show one digit).
    bool LoadVocabulary(bool buildIndex);
    // The same over bytes already read from mufrodat.txt.
    bool LoadVocabularyBytes(std::string_view bytes, bool buildIndex);
    void AddIndexForms(std::u16string_view forms, std::int32_t row);
    // Fills RootList from Akar.txt when the file is there and has one line per record of the
    // loaded vocabulary; otherwise RootList stays empty and the program does without roots.
    void LoadRoots();
    bool HasRoots() const { return !RootList.empty(); }

    // The entries of IndexList in stored order: grouped by AlphabetList slot, vocabulary
    // order within a group; empty keys and keys of no slot's letter left out.
    std::vector<IndexEntry> GroupedIndex() const;
    // Writes inex.txt from IndexList, then inex.guard describing the vocabulary and alphabet
    // the index was built from, and rebuilds LetterStarts over the in-memory order (writing
    // Index.txt when it can). Throws LoadError when inex.txt or its guard cannot be written;
    // the old files are then left as they were. Returns the number of entries written.
    size_t ReindexDatabase();
    // Replaces IndexList by its grouped form, as the next start would load it.
    void UseGroupedIndex();

    void LoadStoredIndex();
    // Builds LetterStarts from IndexList; writes Index.txt when writeFile and the folder
    // lets it (nothing reads Index.txt, so a read-only folder is no failure).
    void BeriIndex(bool writeFile = true);
    // The inclusive IndexList stretch for the word's first letter; leaves both untouched
    // when there is none.
    void CheckIndex(std::u16string_view sKOsakata, std::int32_t& iAwal, std::int32_t& iAkhir) const;

    // Fast equivalent of scanning IndexList[from..to] for `key`: calls f(position) for each
    // position in ascending order whose Key equals key, until f returns false.
    template <class F>
    void ForEachKeyPosition(std::u16string_view key, std::int32_t from, std::int32_t to, F f) const;
    // Rebuilds the key map; BeriIndex calls it. Needed only after editing IndexList by hand.
    void BuildKeyMap();

    // Upper bound of IndexList (the number of stored entries after a normal load).
    std::int32_t IndexUpperBound() const { return static_cast<std::int32_t>(IndexList.size()) - 1; }

    std::vector<std::u16string> EntryList;
    std::vector<std::u16string> RootList;  // RootList[r] belongs to EntryList[r]; may be empty
    std::vector<std::u16string> DictLines;
    std::array<std::u16string, kAlphabetSlots> AlphabetList;
    std::vector<IndexEntry> IndexList;
    std::vector<std::u16string> LetterStarts{std::u16string()};

  private:
    DataPlaces places_;
    // Where inex.txt and inex.guard are read and written now.
    std::filesystem::path indexDir_;
    // Guard lines of the alphabet and vocabulary last loaded: what a stored index built now
    // would be built from.
    std::string alphabetGuard_;
    std::string vocabularyGuard_;
    std::int32_t nextIndexPosition_ = 0;
    // Parsed LetterStarts: first character and start position of each non-empty element.
    std::vector<std::pair<char16_t, std::int32_t>> letterStarts_;
    // Key -> first position; nextSame_[p] -> next position with the same key, or -1.
    std::unordered_map<std::u16string_view, std::int32_t> keyHead_;
    std::vector<std::int32_t> nextSame_;
};

// Start-up data path: Dict.txt, Abjad.txt, mufrodat.txt, then either the stored index
// (Loaded) or, when inex.txt is missing or its guard does not match, a rebuild: written to
// the folder (Rebuilt: the caller tells and ends) or, when the folder cannot be written,
// kept in memory (BuiltInMemory: the program goes on). Nothing is deleted; a start that
// fails leaves every file as it found it. Throws LoadError.
// The fields of an EntryList element: the meaning between the first two TABs, the Arabic word
// after the second; empty when the element lacks that TAB.
std::u16string_view EntryMeaning(std::u16string_view entry);
std::u16string_view EntryHeadword(std::u16string_view entry);

enum class LoadOutcome { Loaded, Rebuilt, BuiltInMemory };
LoadOutcome LoadAtStartup(Dictionary& dict);

// The same tables without writing anything: a missing or stale inex.txt is rebuilt in
// memory exactly as a rebuild followed by a restart would load it. Returns true when it
// had to rebuild. Throws LoadError.
bool LoadReadOnly(Dictionary& dict);

template <class F>
void Dictionary::ForEachKeyPosition(std::u16string_view key, std::int32_t from, std::int32_t to,
                                    F f) const {
    auto it = keyHead_.find(key);
    if (it == keyHead_.end()) return;
    for (std::int32_t p = it->second; p >= 0 && p <= to; p = nextSame_[p]) {
        if (p >= from && !f(p)) return;
    }
}

}  // namespace tervolan::dictionary
