/*
 * Parses Hafalan.txt into lines that keep their exact bytes and line ends, treats the non-blank
 * lines as records, and removes, reorders, searches and splits those records. Record indices are
 * positions in Records(), rebuilt from lines_ on each call, so they shift after every Remove or
 * Move. MemorizationStore holds the parsed list together with a copy of the bytes it came from.
 * Before each edit it compares that copy with the disk, then edits a copy of the list, writes it
 * atomically, and only after that replaces its own state.
 */
#include "memorization_file.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "dictionary/cp1256.h"
#include "dictionary/data_files.h"
#include "dictionary/load_error.h"
#include "dictionary/normalize.h"

namespace tervolan::study {
namespace {

constexpr std::u16string_view kSeparator = u"  =  ";

// An empty line counts as blank. Only space, tab, form feed and vertical tab are blank bytes, so a
// line holding any other byte is a record.
bool IsBlank(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; });
}

// The form both sides of a search are compared in.
std::u16string SearchForm(std::u16string_view text) {
    // Shadda is removed separately from StripHarakat's result. Only A to Z are lowered, so other
    // Latin letters keep their case.
    std::u16string folded = dictionary::StripHarakat(text);
    folded.erase(std::remove(folded.begin(), folded.end(), u'\u0651'), folded.end());  // shadda
    for (char16_t& c : folded) {
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    }
    return folded;
}

// U+0621 to U+064A covers the Arabic letters but not the vowel marks after them, so a line of
// marks alone is not taken as Arabic.
bool HasArabicLetter(std::u16string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char16_t c) { return c >= u'\u0621' && c <= u'\u064A'; });
}

std::optional<std::string> ReadAll(const std::filesystem::path& file, std::string& bytes,
                                   bool& exists) {
    std::error_code ec;
    // An error from exists counts as a missing file, and a missing file gives empty bytes and no
    // reason.
    exists = std::filesystem::exists(file, ec);
    bytes.clear();
    if (!exists) return std::nullopt;
    if (std::filesystem::is_directory(file, ec))
        return "Daftar hafalan " + file.filename().string() + " adalah sebuah folder.";
    std::ifstream in(file, std::ios::binary);
    if (!in) return "Daftar hafalan " + file.filename().string() + " tidak dapat dibaca.";
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    // bad() catches a read that fails after the open succeeded.
    if (in.bad()) return "Daftar hafalan " + file.filename().string() + " tidak dapat dibaca.";
    return std::nullopt;
}

}  // namespace

MemorizationFile MemorizationFile::Parse(std::string_view bytes) {
    MemorizationFile list;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        // CR and LF each end a line, and CR LF counts as one end. "x\n\ry" gives ("x","\n"),
        // ("","\r"), ("y","").
        const std::size_t end = bytes.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) {
            // Text after the last end becomes a line with an empty Ending. A trailing end adds no
            // empty line, so Serialize gives back the input exactly.
            list.lines_.push_back({std::string(bytes.substr(pos)), ""});
            break;
        }
        std::size_t next = end + 1;
        if (bytes[end] == '\r' && next < bytes.size() && bytes[next] == '\n') ++next;
        list.lines_.push_back({std::string(bytes.substr(pos, end - pos)),
                               std::string(bytes.substr(end, next - end))});
        pos = next;
    }
    return list;
}

std::string MemorizationFile::Serialize() const {
    std::string out;
    for (const Line& line : lines_) out += line.Bytes + line.Ending;
    return out;
}

std::vector<std::size_t> MemorizationFile::Records() const {
    std::vector<std::size_t> records;
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (!IsBlank(lines_[i].Bytes)) records.push_back(i);
    return records;
}

std::u16string MemorizationFile::RecordText(std::size_t index) const {
    const auto records = Records();
    // Out of range gives an empty string; each call rebuilds Records(), so it takes time linear in
    // the number of lines.
    if (index >= records.size()) return {};
    return dictionary::DecodeCp1256(lines_[records[index]].Bytes);
}

std::vector<std::u16string> MemorizationFile::RecordTexts() const {
    std::vector<std::u16string> texts;
    for (std::size_t line : Records())
        texts.push_back(dictionary::DecodeCp1256(lines_[line].Bytes));
    return texts;
}

bool MemorizationFile::Remove(std::size_t index) {
    const auto records = Records();
    if (index >= records.size()) return false;
    // The line before keeps its end even when the last line goes, so a record appended
    // later starts a line of its own.
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(records[index]));
    return true;
}

bool MemorizationFile::Move(std::size_t from, std::size_t to) {
    const auto records = Records();
    if (from >= records.size() || to >= records.size()) return false;
    // from == to is accepted and changes nothing.
    if (from == to) return true;
    // The records' texts rotate through the record slots; every slot keeps its line end.
    std::vector<std::string> texts;
    for (std::size_t line : records) texts.push_back(lines_[line].Bytes);
    std::string moved = std::move(texts[from]);
    // Texts A, B, C moved from 0 to 2 become B, C, A.
    texts.erase(texts.begin() + static_cast<std::ptrdiff_t>(from));
    texts.insert(texts.begin() + static_cast<std::ptrdiff_t>(to), std::move(moved));
    for (std::size_t i = 0; i < records.size(); ++i) lines_[records[i]].Bytes = std::move(texts[i]);
    return true;
}

std::vector<std::size_t> MemorizationFile::Search(std::u16string_view needle) const {
    const std::u16string wanted = SearchForm(needle);
    std::vector<std::size_t> found;
    const auto texts = RecordTexts();
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (wanted.empty() || SearchForm(texts[i]).find(wanted) != std::u16string::npos)
            found.push_back(i);
    return found;
}

MemorizationCard SplitRecord(std::u16string_view record) {
    // Only the first separator splits, and any later one stays in the Arabic part. "x  =  y" gives
    // Meaning x and Arabic y, each trimmed.
    const std::size_t at = record.find(kSeparator);
    if (at == std::u16string_view::npos) {
        const std::u16string whole(dictionary::TrimSpaces(record));
        return HasArabicLetter(whole) ? MemorizationCard{whole, {}} : MemorizationCard{{}, whole};
    }
    return {std::u16string(dictionary::TrimSpaces(record.substr(at + kSeparator.size()))),
            std::u16string(dictionary::TrimSpaces(record.substr(0, at)))};
}

std::optional<std::string> MemorizationStore::Load() {
    std::string bytes;
    bool exists = false;
    // On failure the previous list and byte copy are kept.
    if (auto error = ReadAll(file_, bytes, exists)) return error;
    loaded_ = std::move(bytes);
    existed_ = exists;
    list_ = MemorizationFile::Parse(loaded_);
    return std::nullopt;
}

bool MemorizationStore::ChangedOnDisk() const {
    std::string bytes;
    bool exists = false;
    // A file that cannot be read counts as changed, and so does a file that appeared or vanished.
    if (ReadAll(file_, bytes, exists)) return true;
    return exists != existed_ || bytes != loaded_;
}

template <class Edit>
std::optional<std::string> MemorizationStore::Change(Edit edit) {
    if (ChangedOnDisk()) {
        // If the reload itself fails, its reason is returned instead of the changed-outside
        // message.
        if (auto error = Load()) return error;
        return std::string(kListChangedOutside);
    }
    // Editing a copy means a refused edit or a failed write leaves list_ as it was.
    MemorizationFile edited = list_;
    if (!edit(edited)) return std::string("Catatan itu tidak ada dalam daftar.");
    const std::string bytes = edited.Serialize();
    try {
        dictionary::WriteFileAtomically(file_, file_.filename().string(), bytes);
    } catch (const dictionary::LoadError& e) {
        return "Daftar hafalan tidak dapat disimpan (" + e.reason() +
               "); isinya tetap seperti semula.";
    }
    // The byte copy is updated only after the write, so the next ChangedOnDisk sees this window's
    // own write as unchanged.
    loaded_ = bytes;
    // The write has created the file if it was missing.
    existed_ = true;
    list_ = std::move(edited);
    return std::nullopt;
}

std::optional<std::string> MemorizationStore::Remove(std::size_t index) {
    // The lambda runs inside Change, before index goes out of scope.
    return Change([&](MemorizationFile& f) { return f.Remove(index); });
}

std::optional<std::string> MemorizationStore::Move(std::size_t from, std::size_t to) {
    return Change([&](MemorizationFile& f) { return f.Move(from, to); });
}

}  // namespace tervolan::study
