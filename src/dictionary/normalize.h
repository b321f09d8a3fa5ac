// Arabic text normalization shared by search input and the index.
// StripHarakat(u" كَتَبَ ") == u"كتب"; NormalizeIndexKey(u"الكتاب") == u"كتاب".
#pragma once

#include <string>
#include <string_view>

namespace tervolan::dictionary {

// Trims spaces (U+0020 only), removes the eight short-vowel marks and turns أ إ آ into ا.
std::u16string StripHarakat(std::u16string_view text);

// Drops a leading "ال" from keys of five or more characters.
std::u16string NormalizeIndexKey(std::u16string_view key);

// Whether the first character's Windows-1256 byte lies in 193..254.
// Throws std::invalid_argument for an empty text.
bool IsArabicChar(std::u16string_view text);

// Removes spaces (U+0020) from both ends.
std::u16string_view TrimSpaces(std::u16string_view text);

// Removes every occurrence of every string of dictLines, in order: what the search box
// does to each change of its text. Empty strings remove nothing.
template <class Container>
std::u16string RemoveDictLines(std::u16string text, const Container& dictLines);

}  // namespace tervolan::dictionary

namespace tervolan::dictionary {
void RemoveAllOccurrences(std::u16string& text, std::u16string_view what);

template <class Container>
std::u16string RemoveDictLines(std::u16string text, const Container& dictLines) {
    for (const auto& line : dictLines) RemoveAllOccurrences(text, line);
    return text;
}
}  // namespace tervolan::dictionary
