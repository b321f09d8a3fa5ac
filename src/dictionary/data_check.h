// Validation of the data files for `tervolan-cli check`, and the TSV import that turns the
// reviewable vocabulary sources into mufrodat.txt. Problems name file and line.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tervolan::dictionary {

struct Problem {
    std::string file;
    long line = 0;  // 0: the whole file
    std::string message;
    bool warning = false;
    std::string Format() const;  // "mufrodat.txt:12: empty meaning"
};

// The size of a checked vocabulary: records and the index forms they list.
struct CheckSummary {
    size_t records = 0;
    size_t forms = 0;
};
// Above this many forms check warns: the index holds 110,001 and the vocabulary grows.
inline constexpr size_t kFormsWarningLimit = 100000;

// Everything wrong with Dict.txt, Abjad.txt, mufrodat.txt and inex.txt in dir; the sizes go
// to `summary` when given.
std::vector<Problem> CheckDataFiles(const std::filesystem::path& dir,
                                    CheckSummary* summary = nullptr);

// One entry of a vocabulary source: kind TAB meaning TAB headword TAB forms [TAB root].
// root: radicals separated by spaces ("ك ت ب"), "-" for words without one, empty when the
// source line has no fifth column. A form written with a leading "!" in the source ("!يك")
// is one the source vouches for although no rule derives it; `forms` holds it without the
// mark and `exceptions` names it. An empty forms column is filled from the headword: its
// first word, the present after "–" and the plurals after "ج", without marks.
struct TsvEntry {
    int kind = 0;
    std::u16string meaning, headword, forms;
    std::string file;
    long line = 0;
    std::u16string root;
    std::vector<std::u16string> exceptions;
};

// The mark of a form no rule derives, written before it in a vocabulary source.
inline constexpr char16_t kExceptionMark = u'!';

// Reads UTF-8 TSV sources ("#" comments and blank lines skipped). Problems found while
// reading are appended to `problems`; entries with problems are still returned when usable.
std::vector<TsvEntry> ReadTsv(const std::filesystem::path& file, std::vector<Problem>& problems);

// Checks entries as the vocabulary rules require (marks or أ إ آ in forms, headword not among
// its forms, duplicates, characters the code page cannot hold, ...).
void CheckEntries(const std::vector<TsvEntry>& entries, const std::vector<std::u16string>& alphabet,
                  std::vector<Problem>& problems, const std::string& fileForAll = {});

// mufrodat.txt bytes: Windows-1256, CR LF, every text field quoted.
std::string FormatVocabulary(const std::vector<TsvEntry>& entries);
// Akar.txt bytes for the same entries: one root a line in the same order, Windows-1256,
// CR LF; an entry without a root column gives an empty line.
std::string FormatRoots(const std::vector<TsvEntry>& entries);

// UTF-8 <-> UTF-16 for the tool boundary; invalid UTF-8 becomes U+FFFD.
std::u16string FromUtf8(std::string_view s, bool* valid = nullptr);
std::string ToUtf8(std::u16string_view s);

}  // namespace tervolan::dictionary
