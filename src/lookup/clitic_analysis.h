// A second look at an Arabic word the affix cascade could not place: words in running text
// stack clitics the cascade's one rule cannot peel (وبكتبهم، فأسقيناكموه، ولنبلونكم).
// Splits off up to two proclitics (و ف, then ب ك ل س, or the question أ), the verb's
// emphatic ن and one object or possessive pronoun, and tries each stem as an index key and
// then through the cascade. PeelClitics(dict, u"وبكتبهم") → u"كتب" when كتب is a key.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tervolan::dictionary {
class Dictionary;
}

namespace tervolan::lookup {

// The stems left by every way of splitting clitics off the word, plainest split first (fewest
// pieces, then the longest pieces); the word itself is not among them. Views into `word`.
// CliticStems(u"وكتابهم") holds كتابهم، وكتاب and كتاب.
std::vector<std::u16string_view> CliticStems(std::u16string_view word);

// word: marks removed and أ إ آ written ا, as the cascade receives it. Returns the index
// key found for the first split (fewest pieces first, then the longest pieces) whose stem is
// a key as it stands; failing that, the first whose stem the cascade reduces to a key;
// otherwise nothing.
std::optional<std::u16string> PeelClitics(const dictionary::Dictionary& dict,
                                          std::u16string_view word);

// The word in everyday spelling when it comes from a Qur'an text in Uthmani script: ٱ becomes
// ا, ءا becomes ا, and the small alif, maddah, hamza marks and Qur'anic annotation signs go.
// WithoutQuranicMarks(u"ٱلقرءان") == u"القران"; other words come back unchanged.
std::u16string WithoutQuranicMarks(std::u16string_view word);
// Whether the word carries a mark only Uthmani script uses (ٱ, the small alif, an annotation
// sign, a maddah or hamza mark); such words are read through WithoutQuranicMarks.
bool HasQuranicMarks(std::u16string_view word);

}  // namespace tervolan::lookup
