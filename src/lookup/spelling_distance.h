// How far a misspelt word is from a listed one, in tenths of an ordinary letter change:
// letters that learners mix up (ص for س, ة for ه, a hamza seat), a dropped letter and a
// doubled letter cost little. SpellingDistance(u"مدرصه", u"مدرسة", 20) == 6.
#pragma once

#include <string_view>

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

}  // namespace tervolan::lookup
