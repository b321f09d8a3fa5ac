// The index forms the import derives for verbs: every inflection the conjugation engine
// makes from a verb's headword that the lookup would not otherwise bring to that verb (short,
// jussive, imperative and passive stems of weak verbs, forms an affix rule turns into another
// word). A new verb then needs only its headword, meaning and root.
// كَالَ – يَكِيلُ: "كل" (the amr) leads to كلّ "every" until it is listed under كال.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "dictionary/data_check.h"

namespace tervolan::vocabulary {

struct DerivedForms {
    size_t verbs = 0;       // entries of kind 1
    size_t conjugated = 0;  // of those, the ones the engine could conjugate
    size_t formsAdded = 0;  // forms appended to the entries' own
    // Verbs the engine refused, with its reason: their hand-listed forms stand alone.
    std::vector<std::pair<const dictionary::TsvEntry*, std::string>> refused;
};

// Appends to each verb entry's forms the generated forms that, looked up in an index of the
// hand-listed forms, do not land on that entry. alphabet: Abjad.txt's letters in order.
DerivedForms AddGeneratedVerbForms(std::vector<dictionary::TsvEntry>& entries,
                                   const std::vector<std::u16string>& alphabet);

// Reports each hand-listed form of a verb that is not one of its own inflections: not a word
// of the headword, not a form the conjugation engine makes from it (tashrif istilahi
// included), and not such a form behind clitics (و ف ل ب ك س أ before, a pronoun or the
// emphatic ن after). Forms the source marks as exceptions and verbs the engine cannot
// conjugate are left alone. يكن listed under أَكَنَّ – يُكِنُّ is reported: it is كان's.
void CheckVerbForms(const std::vector<dictionary::TsvEntry>& entries,
                    std::vector<dictionary::Problem>& problems);

}  // namespace tervolan::vocabulary
