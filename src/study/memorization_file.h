// Hafalan.txt as the list window edits it: one record a line, each line's bytes and line end
// kept exactly, so a list that is only read, or whose untouched lines are written back, stays
// byte for byte what earlier versions wrote (Windows-1256, CR LF, odd line ends included).
// MemorizationFile::Parse("a\r\n\r\nb\n").Records() == {0, 2}: the blank line is no record.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tervolan::study {

inline constexpr char kListFileName[] = "Hafalan.txt";

class MemorizationFile {
  public:
    struct Line {
        std::string Bytes;   // the line without its end
        std::string Ending;  // "\r\n", "\n", "\r", or "" for a last line without one
        bool operator==(const Line&) const = default;
    };

    static MemorizationFile Parse(std::string_view bytes);
    std::string Serialize() const;

    // Positions in Lines() of the lines that hold text; the window shows these.
    std::vector<std::size_t> Records() const;
    std::size_t RecordCount() const { return Records().size(); }
    // The decoded text of record `index` (an index into Records()).
    std::u16string RecordText(std::size_t index) const;
    std::vector<std::u16string> RecordTexts() const;

    // Both refuse an index out of range by returning false and changing nothing.
    bool Remove(std::size_t index);
    // Moves record `from` to stand at record position `to`; blank lines stay where they are.
    bool Move(std::size_t from, std::size_t to);

    // Records whose text holds `needle`, Latin letters in any case and Arabic with or
    // without vowel marks; every record for an empty needle.
    std::vector<std::size_t> Search(std::u16string_view needle) const;

    const std::vector<Line>& Lines() const { return lines_; }

  private:
    std::vector<Line> lines_;
};

// One record split at its "  =  ": the Indonesian meaning before, the Arabic after. A line
// without the separator (part of a line was saved) keeps all its text as Arabic when it holds
// Arabic letters and as the meaning otherwise.
struct MemorizationCard {
    std::u16string Arabic;
    std::u16string Meaning;
    bool operator==(const MemorizationCard&) const = default;
};
MemorizationCard SplitRecord(std::u16string_view record);

// The list on disk and what was last read of it. Every change first checks that the file
// still holds what was read, so a record appended meanwhile (by the main window or another
// copy of the program) is never overwritten; the file is then reloaded instead and the change
// refused. Changes are written to a temporary file and renamed into place.
class MemorizationStore {
  public:
    explicit MemorizationStore(std::filesystem::path file) : file_(std::move(file)) {}

    const std::filesystem::path& File() const { return file_; }
    const MemorizationFile& List() const { return list_; }

    // Reads the file again; a missing file is an empty list. The reason on failure.
    std::optional<std::string> Load();
    // True when the file on disk no longer holds what was last read.
    bool ChangedOnDisk() const;

    // The reason when the change was not made; nullopt when it is on disk.
    std::optional<std::string> Remove(std::size_t index);
    std::optional<std::string> Move(std::size_t from, std::size_t to);

  private:
    template <class Edit>
    std::optional<std::string> Change(Edit edit);

    std::filesystem::path file_;
    std::string loaded_;
    bool existed_ = false;
    MemorizationFile list_;
};

inline constexpr char kListChangedOutside[] =
    "Daftar hafalan telah berubah di luar jendela ini dan sudah dimuat ulang; "
    "silakan ulangi perubahan.";

}  // namespace tervolan::study
