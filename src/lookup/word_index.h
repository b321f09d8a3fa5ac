// The words a search may have meant: the distinct Arabic index keys and the distinct words of
// the Indonesian meanings, each with how often it occurs, built once from a loaded dictionary.
// Suggest(u"مدرصه") → {u"مدرسة", ...} when مدرسة is a key; Complete(u"mak") → {u"makan", ...}.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tervolan::dictionary {
class Dictionary;
}

namespace tervolan::lookup {

inline constexpr size_t kMaxSuggestions = 8;
inline constexpr size_t kMaxCompletions = 15;
inline constexpr size_t kCompletionMinLength = 2;

class WordIndex {
  public:
    explicit WordIndex(const dictionary::Dictionary& dict);

    // For a search word that found nothing (LookupResult::SearchWord): the nearest listed
    // words, best first. Arabic words are weighed against the index keys, other text word by
    // word against the meanings' words (lower case). Text with wildcards, or of fewer than two
    // letters, gets none. Meaning words come as the meanings write them ("Mekah").
    std::vector<std::u16string> Suggest(std::u16string_view searchWord,
                                        size_t max = kMaxSuggestions) const;

    // The listed words that start with the text as the search box would look it up (marks
    // removed, Indonesian regardless of capitals), most frequent first, then shortest. Fewer
    // than two letters get none.
    std::vector<std::u16string> Complete(std::u16string_view text,
                                         size_t max = kMaxCompletions) const;

    size_t ArabicWordCount() const { return arabic_.size(); }
    size_t MeaningWordCount() const { return meaning_.size(); }

  private:
    struct Word {
        std::u16string text;   // what is compared: the key, or the meaning word in lower case
        std::u16string shown;  // what is offered: as the meanings write it (search is exact)
        std::int32_t count = 0;
    };
    // Sorted by text, so a prefix is one contiguous stretch.
    std::vector<Word> arabic_;
    std::vector<Word> meaning_;

    std::vector<std::u16string> Nearest(const std::vector<Word>& words,
                                        const std::vector<std::u16string>& variants,
                                        size_t max) const;
    std::vector<std::u16string> SuggestMeaning(std::u16string_view text, size_t max) const;
    bool HasMeaningWord(std::u16string_view word) const;
};

// Lower-cases ASCII letters; other characters stay.
std::u16string LowerAscii(std::u16string_view text);

}  // namespace tervolan::lookup
