#include "vocabulary_root.h"

#include "dictionary/dictionary.h"

namespace tervolan::morphology {

std::u16string VocabularyRoot(const dictionary::Dictionary& dict, std::u16string_view headword) {
    if (!dict.HasRoots() || headword.empty()) return {};
    // An EntryList element ends with TAB and its Arabic word.
    for (size_t r = 0; r < dict.EntryList.size() && r < dict.RootList.size(); ++r) {
        const std::u16string& e = dict.EntryList[r];
        if (e.size() > headword.size() && e.ends_with(headword) &&
            e[e.size() - headword.size() - 1] == u'\t')
            return dict.RootList[r];
    }
    return {};
}

}  // namespace tervolan::morphology
