// Reads a verb headword as the vocabulary writes it ("كَتَبَ – يَكْتُبُ – كِتَابَةً") into the
// verb the tables are built from: root, form, Form I vowels and the flags of its weak letters.
// "قَالَ – يَقُولُ" → Verb{ق و ل, Form I, a/u}; "كتب" → error "the headword has no present".
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "paradigms.h"

namespace tervolan::morphology::detail {

struct Analysis {
    Verb verb;
    std::u16string past, present;
    std::vector<std::u16string> masdar;  // the headword's own, in its order
};

// The verb whose generated past and present (هو) equal the headword's, or the reason there is
// none. rootHint ("خ و ف" or "خوف") decides between roots the forms cannot tell apart
// (خَافَ – يَخَافُ from خ و ف or خ ي ف); without it a weak و is preferred.
std::variant<Analysis, std::string> Analyse(std::u16string_view headword,
                                            std::u16string_view rootHint = {});

}  // namespace tervolan::morphology::detail
