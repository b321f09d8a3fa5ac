/*
 * Loads the dictionary's data files into memory and keeps the word index in step with the
 * vocabulary. A guard string made from the raw bytes of the vocabulary and the alphabet decides
 * whether a stored inex.txt may be used. If it may not, the index is built from the fourth field
 * of each vocabulary record. BeriIndex then records where each first letter's run of keys starts
 * and builds a map from each key to its positions. indexDir_ is shared state: UseStoredIndexFor
 * points it at the folder holding a matching index, and a rebuild resets it to the writable index
 * folder.
 */
#include "dictionary.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

#include "cp1256.h"
#include "data_files.h"
#include "field_reader.h"
#include "index_guard.h"
#include "load_error.h"
#include "normalize.h"
#include "settings_store.h"

namespace tervolan::dictionary {
namespace {

constexpr std::string_view kVocabulary = "mufrodat.txt";
constexpr std::string_view kDictFile = "Dict.txt";
constexpr std::string_view kAlphabetFile = "Abjad.txt";
constexpr std::string_view kIndexFile = "inex.txt";
constexpr std::string_view kLetterFile = "Index.txt";
// Said of inex.txt, which may exist yet describe another vocabulary.
constexpr char kNoRecords[] =
    "missing or out of date, and mufrodat.txt holds no records to build it from";

// Widens each byte to one code unit, which is correct only for ASCII input such as the digits from
// to_string.
std::u16string ToU16(std::string_view ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

std::string ToAscii(std::u16string_view text) {
    std::string s;
    // Any non-ASCII character becomes '?', so Arabic text in a message shows as question marks.
    for (char16_t c : text) s.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return s;
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A folder of the user's (~/.cache/tervolan) may not exist yet; a failure shows in the write.
void MakeFolder(const std::filesystem::path& dir) {
    std::error_code ec;
    // Errors are ignored here; an empty path is skipped.
    if (!dir.empty()) std::filesystem::create_directories(dir, ec);
}

// Text from a data file quoted in a message: a 10 MB field must not become a 10 MB message
// box.
std::string Excerpt(std::u16string_view text) {
    constexpr size_t kShown = 40;
    // Keeps the first 40 code units and appends "..." when text was cut.
    return text.size() <= kShown ? ToAscii(text) : ToAscii(text.substr(0, kShown)) + "...";
}

std::u16string ReadDecoded(const std::filesystem::path& path, std::string_view name) {
    return DecodeCp1256(ReadFileBytes(path, std::string(name)));
}

}  // namespace

// One folder is treated as a portable layout with empty user folders.
Dictionary::Dictionary(std::filesystem::path dataDir)
    : Dictionary(DataPlaces::InFolder(std::move(dataDir))) {}

Dictionary::Dictionary(DataPlaces places)
    : places_(std::move(places)), indexDir_(places_.IndexDir()) {}

std::filesystem::path Dictionary::FilePath(std::string_view name) const {
    // Index.txt always goes where the program may write: never into an installed tree.
    if (SameName(name, kLetterFile)) return ResolveDataFile(places_.IndexDir(), name);
    // inex.txt and its guard follow indexDir_, which may point at the vocabulary folder after
    // UseStoredIndexFor. Every other name goes through ReadPath.
    if (SameName(name, kIndexFile) || SameName(name, kIndexGuardFile))
        return ResolveDataFile(indexDir_, name);
    return places_.ReadPath(name);
}

bool Dictionary::UseStoredIndexFor(const std::string& expected) {
    // The writable index folder is tried first, then the vocabulary folder. The first folder
    // holding inex.txt with a guard equal to expected keeps indexDir_. Otherwise indexDir_ returns
    // to the index folder, where a rebuild writes.
    for (const auto& dir : {places_.IndexDir(), places_.VocabularyDir()}) {
        indexDir_ = dir;
        std::error_code ec;
        if (std::filesystem::exists(FilePath(kIndexFile), ec) && GuardMatches(expected))
            return true;
    }
    indexDir_ = places_.IndexDir();
    return false;
}

bool Dictionary::IndexIsStale() const {
    std::error_code ec;
    // Reading the vocabulary or alphabet throws LoadError when either cannot be read.
    if (!std::filesystem::exists(FilePath(kIndexFile), ec)) return true;
    const std::string vocabulary = ReadFileBytes(FilePath(kVocabulary), std::string(kVocabulary));
    const std::string alphabet = ReadFileBytes(FilePath(kAlphabetFile), std::string(kAlphabetFile));
    return !GuardMatches(DescribeIndexSource(vocabulary, alphabet));
}

bool Dictionary::GuardMatches(const std::string& expected) const {
    std::error_code ec;
    auto guard = FilePath(kIndexGuardFile);
    if (!std::filesystem::exists(guard, ec)) return false;
    // The comparison is byte for byte, so any difference, line endings included, counts as a
    // mismatch.
    return ReadFileBytes(guard, std::string(kIndexGuardFile)) == expected;
}

void Dictionary::LoadDictLines() {
    DictLines = SplitLines(WithoutTrailingBlankLines(ReadDecoded(FilePath(kDictFile), kDictFile)));
}

void Dictionary::LoadAlphabetList() {
    const std::string bytes = ReadFileBytes(FilePath(kAlphabetFile), std::string(kAlphabetFile));
    // The guard is taken from the raw bytes: re-encoding the same text still changes it and forces
    // a rebuild.
    alphabetGuard_ = GuardLine(kAlphabetFile, bytes);
    auto lines = SplitLines(WithoutTrailingBlankLines(DecodeCp1256(bytes)));
    // The error names the first line past the array's capacity, i.e. size()+1.
    if (lines.size() > AlphabetList.size())
        throw LoadError(std::string(kAlphabetFile), static_cast<long>(AlphabetList.size()) + 1,
                        "more than 28 lines; the alphabet has 28 letters");
    // Slots beyond a short file stay empty, and GroupedIndex skips them.
    AlphabetList.fill(std::u16string());
    for (size_t i = 0; i < lines.size(); ++i) AlphabetList[i] = std::move(lines[i]);
}

bool Dictionary::LoadVocabulary(bool buildIndex) {
    return LoadVocabularyBytes(ReadFileBytes(FilePath(kVocabulary), std::string(kVocabulary)),
                               buildIndex);
}

bool Dictionary::LoadVocabularyBytes(std::string_view bytes, bool buildIndex) {
    const std::string name(kVocabulary);
    // The guard is recorded even when not building, so a later ReindexDatabase writes a guard
    // matching these bytes.
    vocabularyGuard_ = GuardLine(kVocabulary, bytes);
    const std::u16string decoded = DecodeCp1256(bytes);
    const std::u16string_view text = WithoutTrailingBlankLines(decoded);
    // EntryList is sized to the maximum up front so EntryList[r] needs no growth; it is trimmed
    // after the loop.
    EntryList.assign(kMaxPosition + 1, std::u16string());
    // Without buildIndex, IndexList is left as it is for LoadStoredIndex to replace.
    if (buildIndex) {
        IndexList.assign(kMaxPosition + 1, IndexEntry{});
        nextIndexPosition_ = 0;
    }
    FieldReader reader(text);
    std::int32_t r = 0;
    bool result = false;
    std::u16string fields[4];
    while (!reader.AtEnd()) {
        long recordLine = reader.Line();
        for (int f = 0; f < 4; ++f) {
            auto field = reader.ReadField();
            // A record is exactly four fields. Running out part-way reports how many were read,
            // e.g. "(2 of 4 fields read)".
            if (!field)
                throw LoadError(
                    name, recordLine,
                    "the file ends inside a record (" + std::to_string(f) + " of 4 fields read)");
            if (reader.LastFieldUnclosed())
                throw LoadError(name, reader.FieldLine(), "a double quote is never closed");
            fields[f] = std::move(*field);
            // recordLine is replaced by the line on which the kind field actually began.
            if (f == 0) recordLine = reader.FieldLine();
        }
        // r counts from 0, so r above kMaxPosition is one record more than EntryList has positions
        // for.
        if (r > kMaxPosition) throw LoadError(name, recordLine, "more than 110001 records");
        auto kind = ParseKind(fields[0]);
        // The kind is rejected when it does not parse or is above 9.
        if (!kind || *kind > 9)
            throw LoadError(name, recordLine,
                            "kind " + Excerpt(TrimSpaces(fields[0])) +
                                " is outside 0 to 9 (0 for non-verbs, 1 for verbs)");
        std::u16string& entry = EntryList[r];
        // The stored entry is "kind TAB meaning TAB headword", e.g. "1\twrite\tكتب". The fourth
        // field only feeds the index.
        entry = ToU16(std::to_string(*kind));
        entry.reserve(entry.size() + fields[1].size() + fields[2].size() + 2);
        entry += u'\t';
        entry += fields[1];
        entry += u'\t';
        entry += fields[2];
        if (buildIndex) {
            try {
                AddIndexForms(fields[3], r);
            } catch (const LoadError& e) {
                throw LoadError(name, recordLine, e.reason());
            }
            // result is true only when building and at least one record was read. An empty
            // vocabulary therefore returns false, which callers read as nothing to build from.
            result = true;
        }
        ++r;
    }
    // One empty element is kept past the last record: 3 records give size 4.
    EntryList.resize(static_cast<size_t>(r) + 1);
    EntryList.shrink_to_fit();
    return result;
}

void Dictionary::LoadRoots() {
    RootList.clear();
    const std::filesystem::path path = FilePath(kRootsFile);
    std::error_code ec;
    // A missing roots file is not an error.
    if (!std::filesystem::is_regular_file(path, ec)) return;
    std::u16string text;
    try {
        text = DecodeCp1256(ReadFileBytes(path, std::string(kRootsFile)));
    } catch (const LoadError&) {
        return;  // roots are an extra: an unreadable file leaves the dictionary without them
    }
    // One line per record; an empty line is a record whose root is not known.
    std::vector<std::u16string> lines = SplitLines(text);
    const size_t records = EntryList.empty() ? 0 : EntryList.size() - 1;
    // A file written for another vocabulary would give words the wrong roots.
    if (lines.size() != records) return;
    lines.emplace_back();  // matches EntryList's closing empty element
    RootList = std::move(lines);
}

void Dictionary::AddIndexForms(std::u16string_view forms, std::int32_t row) {
    // An empty forms field adds nothing to the index.
    if (forms.empty()) return;
    // IndexList is grown when it has not already been sized by LoadVocabularyBytes.
    if (IndexList.size() < static_cast<size_t>(kMaxPosition) + 1)
        IndexList.resize(static_cast<size_t>(kMaxPosition) + 1);
    size_t start = 0;
    while (true) {
        // Forms are split on single spaces, so "كتب يكتب" gives two entries for the same row. An
        // empty piece, such as from two spaces in a row, still takes a position.
        size_t space = forms.find(u' ', start);
        std::u16string_view part =
            forms.substr(start, space == std::u16string_view::npos ? forms.npos : space - start);
        // The limit is checked before writing, so the position always stays within IndexList.
        if (nextIndexPosition_ > kMaxPosition)
            throw LoadError(std::string(kVocabulary), 0, "more than 110001 index forms");
        IndexList[nextIndexPosition_] = IndexEntry{NormalizeIndexKey(part), row};
        ++nextIndexPosition_;
        if (space == std::u16string_view::npos) break;
        start = space + 1;
    }
}

// Orders entries by the letters' order in Abjad.txt, keeping vocabulary order within a letter.
// Keys that are empty or start with no listed letter are dropped, and a letter listed twice copies
// its entries twice.
std::vector<IndexEntry> Dictionary::GroupedIndex() const {
    std::vector<IndexEntry> grouped;
    for (const std::u16string& letter : AlphabetList) {
        // The slot's whole text is compared with the key's one-character prefix.
        if (letter.size() != 1) continue;
        for (const IndexEntry& e : IndexList) {
            if (!e.Key.empty() && e.Key[0] == letter[0]) grouped.push_back(e);
        }
    }
    return grouped;
}

std::string Dictionary::LoadedSourceGuard() const {
    return vocabularyGuard_ + alphabetGuard_;
}

std::string Dictionary::SourceGuardFor(std::string_view vocabularyBytes) const {
    // Relies on alphabetGuard_, so LoadAlphabetList must run first.
    return GuardLine(kVocabulary, vocabularyBytes) + alphabetGuard_;
}

size_t Dictionary::ReindexDatabase() {
    std::string out;
    const std::vector<IndexEntry> grouped = GroupedIndex();
    // Each line is "key",row CR LF in Windows-1256, e.g. "كتب",12.
    for (const IndexEntry& e : grouped) {
        out += '"';
        out += EncodeCp1256(e.Key);
        out += "\",";
        out += std::to_string(e.Row);
        out += "\r\n";
    }
    // Always writes to the writable index folder, even if the stored index was found in the
    // vocabulary folder.
    indexDir_ = places_.IndexDir();
    MakeFolder(indexDir_);
    WriteFileAtomically(FilePath(kIndexFile), std::string(kIndexFile), out);
    // Written after the index: a crash in between leaves a guard that does not match, and
    // the next start builds again.
    WriteFileAtomically(FilePath(kIndexGuardFile), std::string(kIndexGuardFile),
                        LoadedSourceGuard());
    // LetterStarts is reset to a single empty element, so BeriIndex fills it from element 0.
    LetterStarts.assign(1, std::u16string());
    BeriIndex(true);
    return grouped.size();
}

void Dictionary::UseGroupedIndex() {
    IndexList = GroupedIndex();
    // The closing empty element gives the list the same shape as LoadStoredIndex's.
    IndexList.emplace_back();
    LetterStarts.assign(1, std::u16string());
    // false because writing already failed; no Index.txt is attempted.
    BeriIndex(false);
}

void Dictionary::LoadStoredIndex() {
    const std::string name(kIndexFile);
    const std::u16string decoded = ReadDecoded(FilePath(kIndexFile), kIndexFile);
    FieldReader reader(WithoutTrailingBlankLines(decoded));
    std::vector<IndexEntry> list;
    list.reserve(static_cast<size_t>(kMaxPosition) + 1);
    while (!reader.AtEnd()) {
        auto key = reader.ReadField();
        // A missing key field ends reading without error.
        if (!key) break;
        long line = reader.FieldLine();
        if (reader.LastFieldUnclosed())
            throw LoadError(name, line, "a double quote is never closed");
        auto rowField = reader.ReadField();
        if (!rowField) throw LoadError(name, line, "the file ends inside a line (no row number)");
        auto row = ParseRow(*rowField);
        if (!row)
            throw LoadError(name, reader.FieldLine(),
                            "row \"" + Excerpt(*rowField) + "\" is not a 32-bit whole number");
        // Checked before the push, so the list holds at most kMaxPosition+1 entries plus the
        // closing empty one.
        if (list.size() > static_cast<size_t>(kMaxPosition))
            throw LoadError(name, line, "more than 110001 entries");
        list.push_back(IndexEntry{std::move(*key), *row});
    }
    list.emplace_back();
    IndexList = std::move(list);
}

// Records the position where each run of keys sharing a first character (after trimming spaces)
// begins. For example, keys at positions 0 to 2 starting with ا and position 3 starting with ب
// give "ا\t0" and "ب\t3". Only the previous letter is compared, so a letter reappearing after
// another run gets a second start.
void Dictionary::BeriIndex(bool writeFile) {
    std::string out;
    std::u16string previous;
    // Starts after any elements already present. Callers reset LetterStarts to one empty element,
    // so n begins at 0, and an empty last element always remains.
    size_t n = LetterStarts.empty() ? 0 : LetterStarts.size() - 1;
    if (LetterStarts.empty()) LetterStarts.emplace_back();
    letterStarts_.clear();
    for (size_t p = 0; p < IndexList.size(); ++p) {
        const std::u16string& key = IndexList[p].Key;
        if (key.empty()) continue;
        std::u16string_view trimmed = TrimSpaces(key);
        std::u16string letter(trimmed.substr(0, 1));
        if (letter == previous) continue;
        previous = letter;
        std::u16string element = letter + u'\t' + ToU16(std::to_string(p));
        if (writeFile) {
            out += EncodeCp1256(element);
            out += "\r\n";
        }
        LetterStarts[n] = std::move(element);
        ++n;
        LetterStarts.resize(n + 1);
    }
    for (const std::u16string& element : LetterStarts) {
        if (element.empty()) continue;
        size_t tab = element.find(u'\t');
        // Each element is parsed back into a pair: its first character and the position after the
        // tab.
        letterStarts_.emplace_back(element[0], std::stoi(ToAscii(element.substr(tab + 1))));
    }
    if (writeFile) {
        // Failure to write Index.txt is ignored; MakeFolder creates the cache folder first.
        try {
            MakeFolder(places_.IndexDir());
            WriteFileAtomically(FilePath(kLetterFile), std::string(kLetterFile), out);
        } catch (const LoadError&) {
            // Nothing reads Index.txt back: a folder that refuses it costs nothing.
        }
    }
    BuildKeyMap();
}

// keyHead_ maps each distinct key to its lowest position, and nextSame_[p] gives the next higher
// position with the same key, or -1. For keys at 2, 5 and 9: head 2, next[2]=5, next[5]=9,
// next[9]=-1.
void Dictionary::BuildKeyMap() {
    keyHead_.clear();
    keyHead_.reserve(IndexList.size());
    nextSame_.assign(IndexList.size(), -1);
    // Walk backwards so each key's chain ends up in ascending order.
    for (std::int32_t p = static_cast<std::int32_t>(IndexList.size()) - 1; p >= 0; --p) {
        std::u16string_view key = IndexList[p].Key;
        auto [it, inserted] = keyHead_.try_emplace(key, p);
        if (!inserted) {
            nextSame_[p] = it->second;
            it->second = p;
        }
    }
}

// Sets iAwal and iAkhir to the positions of the run for the word's first letter, with أ إ آ looked
// up as ا. An empty word, or a letter with no run, leaves both unchanged.
void Dictionary::CheckIndex(std::u16string_view sKOsakata, std::int32_t& iAwal,
                            std::int32_t& iAkhir) const {
    if (sKOsakata.empty()) return;
    char16_t letter = sKOsakata[0];
    if (letter == 0x0623 || letter == 0x0625 || letter == 0x0622) letter = 0x0627;
    for (size_t t = 0; t < letterStarts_.size(); ++t) {
        if (letterStarts_[t].first != letter) continue;
        iAwal = letterStarts_[t].second;
        // A word starting with ي always runs to IndexUpperBound, even when another group follows
        // it.
        if (sKOsakata[0] == 0x064A || t + 1 >= letterStarts_.size()) {
            // The last group (normally ي) runs to the end of IndexList.
            iAkhir = IndexUpperBound();
        } else {
            iAkhir = letterStarts_[t + 1].second;
        }
        return;
    }
}

// Returns the text between the first and second tab, so "1\twrite\tكتب" gives "write". Without a
// tab it returns empty.
std::u16string_view EntryMeaning(std::u16string_view entry) {
    const size_t first = entry.find(u'\t');
    if (first == std::u16string_view::npos) return {};
    const size_t second = entry.find(u'\t', first + 1);
    return entry.substr(first + 1, second == std::u16string_view::npos ? std::u16string_view::npos
                                                                       : second - first - 1);
}

// Returns everything after the second tab; with fewer than two tabs it returns empty.
std::u16string_view EntryHeadword(std::u16string_view entry) {
    const size_t first = entry.find(u'\t');
    if (first == std::u16string_view::npos) return {};
    const size_t second = entry.find(u'\t', first + 1);
    return second == std::u16string_view::npos ? std::u16string_view() : entry.substr(second + 1);
}

// The order is required: the alphabet must be loaded before SourceGuardFor, UseStoredIndexFor
// decides whether forms get indexed, and LoadRoots must run after the entries because it counts
// them.
LoadOutcome LoadAtStartup(Dictionary& dict) {
    dict.LoadDictLines();
    dict.LoadAlphabetList();
    dict.LetterStarts.assign(1, std::u16string());
    const std::string vocabulary =
        ReadFileBytes(dict.FilePath(kVocabulary), std::string(kVocabulary));
    const bool indexUsable = dict.UseStoredIndexFor(dict.SourceGuardFor(vocabulary));
    const bool build = dict.LoadVocabularyBytes(vocabulary, !indexUsable);
    dict.LoadRoots();
    if (build) {
        try {
            dict.ReindexDatabase();
            return LoadOutcome::Rebuilt;
        } catch (const LoadError&) {
            // A folder that cannot be written (read-only install, full disk) still gets a
            // correct index: the one a restart would load, built in memory.
            dict.UseGroupedIndex();
            return LoadOutcome::BuiltInMemory;
        }
    }
    // This is reached when the stored index is unusable and nothing was built, which includes an
    // empty vocabulary.
    if (!indexUsable) throw LoadError(std::string(kIndexFile), 0, kNoRecords);
    dict.LoadStoredIndex();
    // true also writes Index.txt.
    dict.BeriIndex(true);
    return LoadOutcome::Loaded;
}

// Follows the same sequence as LoadAtStartup but never writes. Returns true when the index was
// built in memory and false when the stored one was loaded.
bool LoadReadOnly(Dictionary& dict) {
    dict.LoadDictLines();
    dict.LoadAlphabetList();
    dict.LetterStarts.assign(1, std::u16string());
    const std::string vocabulary =
        ReadFileBytes(dict.FilePath(kVocabulary), std::string(kVocabulary));
    const bool indexUsable = dict.UseStoredIndexFor(dict.SourceGuardFor(vocabulary));
    bool built = dict.LoadVocabularyBytes(vocabulary, !indexUsable);
    dict.LoadRoots();
    if (indexUsable) {
        dict.LoadStoredIndex();
        dict.BeriIndex(false);
        return false;
    }
    if (!built) throw LoadError(std::string(kIndexFile), 0, kNoRecords);
    dict.UseGroupedIndex();
    return true;
}

}  // namespace tervolan::dictionary
