/*
 * Holds the ordered affix table and the cascade that walks it. MakeCandidate applies one row's
 * prefix and suffix swap to a word. CheckKosakata accepts that candidate only when the dictionary
 * index lists it. FindDictionaryForm tries the rows in table order and writes each accepted key
 * back into the search word, so any later row works on the reduced form. Row order therefore
 * decides the result: the first hit ends the cascade, except the one conditional row.
 */
#include "affix_rules.h"

#include "dictionary/dictionary.h"

namespace tervolan::lookup {

// Texts are spelled with code points so that no editor can silently change them.
const std::array<AffixRule, kAffixRuleCount> AffixRules = {{
    /* 0 */ {u"", u"", u"", u""},
    /* 1 */ {u"\u0627\u0644", u"4", u"", u""},
    /* 2 */ {u"4", u"\u0627", u"", u""},
    /* 3 */ {u"\u0644", u"4", u"", u""},
    /* 4 */ {u"\u0648", u"4", u"", u""},
    /* 5 */ {u"\u0641", u"4", u"", u""},
    /* 6 */ {u"4", u"\u0643", u"", u""},
    /* 7 */ {u"\u0641\u064A", u"4", u"", u""},
    /* 8 */ {u"\u0646", u"4", u"", u""},
    /* 9 */ {u"\u064A", u"4", u"", u""},
    /* 10 */ {u"4", u"\u064A", u"", u""},
    /* 11 */ {u"\u062A", u"4", u"", u""},
    /* 12 */ {u"4", u"\u062A", u"", u""},
    /* 13 */ {u"\u0627", u"4", u"", u""},
    /* 14 */ {u"4", u"\u0627\u062A", u"", u""},
    /* 15 */ {u"4", u"\u0646\u0627", u"", u""},
    /* 16 */ {u"\u0648\u0627\u0644", u"4", u"", u""},
    /* 17 */ {u"\u0648\u0644", u"4", u"", u""},
    /* 18 */ {u"\u0643\u0627\u0644", u"4", u"", u""},
    /* 19 */ {u"\u0643", u"4", u"", u""},
    /* 20 */ {u"\u0628\u0627\u0644", u"4", u"", u""},
    /* 21 */ {u"4", u"\u0649", u"", u""},
    /* 22 */ {u"4", u"\u0646\u064A", u"", u""},
    /* 23 */ {u"\u0644\u0644", u"4", u"", u""},
    /* 24 */ {u"\u0641\u0627\u0644", u"4", u"", u""},
    /* 25 */ {u"\u0648\u0644\u0644", u"4", u"", u""},
    /* 26 */ {u"4", u"\u0647", u"", u""},
    /* 27 */ {u"4", u"\u064A\u0646", u"", u""},
    /* 28 */ {u"4", u"\u0647\u0645\u0627", u"", u""},
    /* 29 */ {u"4", u"\u0643\u0645", u"", u""},
    /* 30 */ {u"4", u"\u064A\u0647", u"", u""},
    /* 31 */ {u"4", u"\u0627\u0646", u"", u""},
    /* 32 */ {u"4", u"\u0647\u0627", u"", u""},
    /* 33 */ {u"4", u"\u0647\u0645", u"", u""},
    /* 34 */ {u"4", u"\u0648\u0646", u"", u""},
    /* 35 */ {u"4", u"\u0648\u0627", u"", u""},
    /* 36 */ {u"\u0628", u"4", u"", u""},
    /* 37 */ {u"4", u"\u0646\u0627\u0647", u"", u""},
    /* 38 */ {u"4", u"\u0646\u0627\u0647\u0627", u"", u""},
    /* 39 */ {u"4", u"\u0646\u0627\u0647\u0645", u"", u""},
    /* 40 */ {u"4", u"\u0646\u0627\u0643\u0645", u"", u""},
    /* 41 */ {u"4", u"\u0629", u"", u""},
    /* 42 */ {u"\u0641\u0628", u"4", u"", u""},
    /* 43 */ {u"4", u"\u062A\u0647", u"", u"\u0629"},
    /* 44 */ {u"\u0648\u064A", u"4", u"\u0627", u""},
    /* 45 */ {u"\u0646", u"4", u"\u0627", u""},
    /* 46 */ {u"4", u"\u062A\u0647\u0627", u"", u"\u0629"},
    /* 47 */ {u"4", u"\u0627", u"", u"\u0649"},
    /* 48 */ {u"\u0627\u0644", u"\u0629", u"", u""},
    /* 49 */ {u"\u064A", u"\u0648\u0646", u"", u""},
    /* 50 */ {u"\u0627\u0644", u"\u0648\u0646", u"", u""},
    /* 51 */ {u"\u0627\u0644", u"\u064A\u0646", u"", u""},
    /* 52 */ {u"\u0644\u0644", u"\u064A\u0646", u"", u""},
    /* 53 */ {u"\u0644", u"\u0648\u0646", u"", u""},
    /* 54 */ {u"\u0644", u"\u0647\u0627", u"", u""},
    /* 55 */ {u"\u064A", u"4", u"\u0627", u""},
    /* 56 */ {u"\u062A", u"\u0648\u0646", u"", u""},
    /* 57 */ {u"\u0648\u0627\u0644", u"\u0627\u062A", u"", u"\u0629"},
    /* 58 */ {u"\u0648\u0627\u0644", u"\u0627\u062A", u"", u""},
    /* 59 */ {u"\u0641\u0627\u0644", u"\u0627\u062A", u"", u"\u0629"},
    /* 60 */ {u"\u0641\u0627\u0644", u"\u0627\u062A", u"", u""},
    /* 61 */ {u"\u0633\u064A", u"\u0648\u0646", u"", u""},
    /* 62 */ {u"\u0628\u0627\u0644", u"\u064A\u0646", u"", u""},
    /* 63 */ {u"\u0641", u"\u0646\u0627\u0647", u"", u""},
    /* 64 */ {u"\u0641\u064A", u"\u0648\u0646", u"\u0627", u""},
    /* 65 */ {u"\u0648\u0627\u0644", u"\u0648\u0646", u"", u""},
    /* 66 */ {u"\u0648\u0627\u0644", u"\u064A\u0646", u"", u""},
    /* 67 */ {u"\u0648\u0627", u"\u0648\u0627", u"", u""},
    /* 68 */ {u"\u0648", u"\u0648\u0627", u"", u""},
    /* 69 */ {u"\u0648", u"\u0627", u"", u""},
    /* 70 */ {u"4", u"\u064A\u0626\u0627", u"", u"\u064A\u0621"},
    /* 71 */ {u"4", u"\u0627\u0644", u"", u"\u064A\u0646"},
    /* 72 */ {u"\u064A", u"\u0648\u0627", u"", u""},
    /* 73 */ {u"4", u"\u0627\u062A\u0647", u"", u"\u0629"},
    /* 74 */ {u"4", u"\u0627\u062A\u0647\u0627", u"", u"\u0629"},
    /* 75 */ {u"4", u"\u062A\u064A\u0646", u"", u"\u0629"},
    /* 76 */ {u"\u0644", u"\u062A\u0647", u"", u"\u0629"},
}};

// The prefix is tested on kata and the suffix on the word left after the prefix swap, so one row
// can change both ends. A side whose text is the "4" marker matches only a word that literally
// begins or ends with "4", which leaves that side inert. An empty side matches every word, so a
// row of four empty texts returns kata unchanged as its candidate.
std::optional<std::u16string> MakeCandidate(std::u16string_view kata, std::u16string_view sAwal,
                                            std::u16string_view sAkhir,
                                            std::u16string_view TambahAwal,
                                            std::u16string_view TambahAkhir) {
    std::u16string candidate(kata);
    bool matched = false;
    // With row 16, a seven-character word that begins with the row's three-character prefix keeps
    // four characters, and TambahAwal is then put in front of them.
    if (candidate.size() >= sAwal.size() && kata.substr(0, sAwal.size()) == sAwal) {
        candidate = std::u16string(TambahAwal) + candidate.substr(sAwal.size());
        matched = true;
    }
    // The suffix is looked for on candidate, so after a prefix swap the TambahAwal text counts as
    // part of the word. When sAkhir is the whole remaining candidate, only TambahAkhir is left.
    if (candidate.size() >= sAkhir.size() &&
        std::u16string_view(candidate).substr(candidate.size() - sAkhir.size()) == sAkhir) {
        candidate.resize(candidate.size() - sAkhir.size());
        candidate += TambahAkhir;
        matched = true;
    }
    // matched reports whether either side applied, not whether the candidate differs from kata.
    if (!matched) return std::nullopt;
    return candidate;
}

// kata is written only when the row's candidate is found, so a failing row leaves it exactly as it
// came for the next row.
bool CheckKosakata(const dictionary::Dictionary& dict, std::u16string& kata,
                   std::u16string_view sAwal, std::u16string_view sAkhir,
                   std::u16string_view TambahAwal, std::u16string_view TambahAkhir) {
    auto candidate = MakeCandidate(kata, sAwal, sAkhir, TambahAwal, TambahAkhir);
    if (!candidate) return false;
    std::int32_t iAwal = 0, iAkhir = 0;
    // CheckIndex fills iAwal and iAkhir, which ForEachKeyPosition then takes as the range to scan.
    // The callback returns false because one position is enough to show the key exists.
    dict.CheckIndex(*candidate, iAwal, iAkhir);
    bool found = false;
    dict.ForEachKeyPosition(*candidate, iAwal, iAkhir, [&](std::int32_t) {
        found = true;
        return false;
    });
    if (found) kata = std::move(*candidate);
    return found;
}

// Row 0 is tried first, so a word that is already a key returns 0 and stays unchanged. Every hit
// overwrites SearchWord, so rows after a continued hit test the reduced word, not the typed one.
int FindDictionaryForm(const dictionary::Dictionary& dict, std::u16string& SearchWord) {
    int decided = -1;
    for (int r = 0; r < kAffixRuleCount; ++r) {
        const AffixRule& rule = AffixRules[r];
        if (!CheckKosakata(dict, SearchWord, rule.sAwal, rule.sAkhir, rule.TambahAwal,
                           rule.TambahAkhir))
            continue;
        decided = r;
        // The length checked is that of the key row 45 has just produced. A key of 6 characters or
        // fewer lets the later rows try to cut it further, and decided stays 45 unless one of them
        // hits. A 7-character key ends the cascade here.
        if (r == kConditionalRow && SearchWord.size() <= 6) continue;
        break;
    }
    // -1 means no row hit and SearchWord is untouched.
    return decided;
}

}  // namespace tervolan::lookup
