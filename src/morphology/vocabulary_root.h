// The root the vocabulary gives a headword (Akar.txt), which settles roots a verb's forms
// cannot show: VocabularyRoot(dict, u"خَافَ – يَخَافُ – خَوْفًا") → u"خ و ف"; "" without one.
#pragma once

#include <string>
#include <string_view>

namespace tervolan::dictionary {
class Dictionary;
}

namespace tervolan::morphology {

std::u16string VocabularyRoot(const dictionary::Dictionary& dict, std::u16string_view headword);

}  // namespace tervolan::morphology
