// Every entry of one root, as a result the panes show like any lookup: verbs first by
// form (I to X, then verbs of no recognised form), then nouns and the rest in vocabulary
// order. VerbForm(u"اِسْتَكْتَبَ – يَسْتَكْتِبُ", u"ك ت ب") == 10.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lookup/find_entries.h"

namespace tervolan::dictionary {
class Dictionary;
}

namespace tervolan::study {

// The derived form (1..10) of a verb headword of a three-letter root; 0 when it fits none
// (four-letter roots, odd spellings).
int VerbForm(std::u16string_view headword, std::u16string_view root);

// Text typed as a root, its letters apart ("ك ت ب", "ك  ت ب "): the root as Akar.txt writes
// it; nothing for anything else (a word, one letter, vowel marks).
std::optional<std::u16string> ParseSpacedRoot(std::u16string_view text);

// Whether two roots are the same, hamza seats and spacing aside ("أ م ن" and "ا م ن").
bool SameRoot(std::u16string_view a, std::u16string_view b);

// Rows of EntryList with this root, in the order the panes list them.
std::vector<std::int32_t> RootRows(const dictionary::Dictionary& dict, std::u16string_view root);

// The pane texts and counts of the root's entries; Found is false when it has none.
lookup::LookupResult RootResult(const dictionary::Dictionary& dict, std::u16string_view root);
// "Akar ك ت ب: 19 mufrodat: 4 Fiil, 15 Ghair Fiil (Isim atau Haraf)."
std::u16string RootStatusText(std::u16string_view root, const lookup::LookupResult& r);

// The distinct roots of the entries behind pane lines ("makan  =  أَكَلَ\r\n"...), in the
// order the lines first name them; lines of no entry or of an entry without root add none.
std::vector<std::u16string> RootsOfPaneLines(const dictionary::Dictionary& dict,
                                             std::u16string_view paneText);

}  // namespace tervolan::study
