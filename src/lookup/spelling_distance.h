// How far a misspelt word is from a listed one, in tenths of an ordinary letter change:
// letters that learners mix up (ص for س, ة for ه, a hamza seat), a dropped letter and a
// doubled letter cost little. SpellingDistance(u"مدرصه", u"مدرسة", 20) == 6.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tervolan::lookup {

inline constexpr int kOtherLetterCost = 10;    // one letter written for an unrelated one
inline constexpr int kConfusableCost = 3;      // ا أ إ آ ء ؤ ئ; ة ه ت; ى ي; س ص; ...
inline constexpr int kDroppedLetterCost = 5;   // the listed word has a letter the typed one lacks
inline constexpr int kExtraLetterCost = 7;     // the typed word has a letter the listed one lacks
inline constexpr int kDoubledLetterCost = 3;   // a letter typed once too often, or once too few
inline constexpr int kSwappedLettersCost = 6;  // two neighbours in the wrong order

// Whether two different letters are among those commonly confused in Arabic spelling.
bool AreConfusable(char16_t a, char16_t b);

// The cheapest way to turn `typed` into `listed`; any value above `limit` comes back as
// limit + 1 (the work stops as soon as the limit cannot be met).
int SpellingDistance(std::u16string_view typed, std::u16string_view listed, int limit);

// SpellingDistance from one typed word to many listed words taken in sorted order: the table
// rows of the beginning a listed word shares with the one before are kept, and a beginning
// from which no word can come within the limit is reported so its words can be passed over.
class SortedDistance {
  public:
    explicit SortedDistance(std::u16string_view typed);
    // As SpellingDistance(typed, listed, limit). `hopeless` becomes the length of a beginning
    // of `listed` that no word starting with it can come within `limit` of, or 0.
    int Distance(std::u16string_view listed, int limit, size_t& hopeless);

  private:
    std::u16string typed_;
    std::u16string listed_;  // the word the rows below were filled for
    std::vector<int> rows_;  // row d: listed_[0..d) against every beginning of typed_
    std::vector<int> rowMin_;
    size_t filled_ = 0;  // rows 0..filled_ hold listed_'s first filled_ letters
    int* Row(size_t d) { return rows_.data() + d * (typed_.size() + 1); }
};

}  // namespace tervolan::lookup
