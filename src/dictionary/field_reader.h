// Reads the comma-separated field stream of the data files (mufrodat.txt, inex.txt)
// and splits line files (Dict.txt, Abjad.txt). Works on decoded text; tracks line numbers.
// Fields run across lines: `0,"makan, minum",  "x" junk,y` gives 0 | makan, minum | x | y.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tervolan::dictionary {

class FieldReader {
  public:
    explicit FieldReader(std::u16string_view text) : text_(text) {}

    // True once every character has been consumed.
    bool AtEnd() const { return pos_ >= text_.size() && !pendingEmptyField_; }

    // The next field. Returns nothing when the text is exhausted (the caller decides
    // whether that ends a record cleanly or cuts one short).
    std::optional<std::u16string> ReadField();

    // 1-based line of the next character to be read.
    long Line() const { return line_; }
    // 1-based line on which the last field returned began.
    long FieldLine() const { return fieldLine_; }
    // True when the last quoted field was never closed.
    bool LastFieldUnclosed() const { return unclosed_; }

  private:
    bool AtLineEnd() const;
    void ConsumeLineEnd();

    std::u16string_view text_;
    size_t pos_ = 0;
    long line_ = 1;
    long fieldLine_ = 1;
    bool pendingEmptyField_ = false;  // a comma just before the end promises one more field
    bool unclosed_ = false;
};

// Lines of a text; a line ends at CR LF, a lone CR or a lone LF and the end is not part of
// the line. "a\r\nb" and "a\r\nb\r\n" both give {a, b}; "\r\n" gives {""}; "" gives {}.
std::vector<std::u16string> SplitLines(std::u16string_view text);

// Every part between separators, views into s; two separators in a row give an empty part and
// "" gives {""}.
std::vector<std::u16string_view> Split(std::u16string_view s, char16_t separator);

// The text without the blank lines at its end (lines of nothing but spaces, TABs and line
// breaks), so that an editor's final empty line never reads as a cut-off record:
// "a\r\n\r\n  \r\n" gives "a\r\n"; "a" stays "a".
std::u16string_view WithoutTrailingBlankLines(std::u16string_view text);

// Reads a kind field: its leading decimal number, or 0 when it does not start with one.
// Returns nothing when the number is outside 0..255.
std::optional<int> ParseKind(std::u16string_view field);

// Reads an inex.txt row: a whole decimal number that fits 32 bits, or nothing.
std::optional<std::int32_t> ParseRow(std::u16string_view field);

// The leading decimal number of a settings text; 0 when it does not start with one.
long long LeadingNumber(std::string_view text);

}  // namespace tervolan::dictionary
