// The ordered affix rules that reduce an inflected Arabic word to an index key,
// and the cascade over them. والكتاب -> كتاب (row 16); مدرسته -> مدرسة (row 43).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tervolan::dictionary {
class Dictionary;
}

namespace tervolan::lookup {

struct AffixRule {
    std::u16string_view sAwal;        // prefix to remove ("4": none)
    std::u16string_view sAkhir;       // suffix to remove ("4": none)
    std::u16string_view TambahAwal;   // put in front once the prefix is gone
    std::u16string_view TambahAkhir;  // put at the end once the suffix is gone
};

inline constexpr int kAffixRuleCount = 77;
// The one row whose hit ends the cascade only for keys longer than 6 characters.
inline constexpr int kConditionalRow = 45;

extern const std::array<AffixRule, kAffixRuleCount> AffixRules;

// The candidate one row makes from kata, or nothing when neither affix is present.
std::optional<std::u16string> MakeCandidate(std::u16string_view kata, std::u16string_view sAwal,
                                            std::u16string_view sAkhir,
                                            std::u16string_view TambahAwal,
                                            std::u16string_view TambahAkhir);

// Tests one row: when the candidate it makes from kata is an index key, kata becomes that
// key and the result is true.
bool CheckKosakata(const dictionary::Dictionary& dict, std::u16string& kata,
                   std::u16string_view sAwal, std::u16string_view sAkhir,
                   std::u16string_view TambahAwal, std::u16string_view TambahAkhir);

// Runs the rows in order; SearchWord becomes the key found, or stays as it came.
// Returns the row that decided (-1 when none hit).
int FindDictionaryForm(const dictionary::Dictionary& dict, std::u16string& SearchWord);

}  // namespace tervolan::lookup
