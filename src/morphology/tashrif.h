// Tashrif of one verb headword: its analysis (root, form, bab, class), tashrif lughawi in the
// fourteen persons and tashrif istilahi. Plain C++ over UTF-16, no Qt.
// Conjugate(u"نَصَرَ – يَنْصُرُ – نَصْرًا") → root ن ص ر, form 1, "fa'ala–yaf'ulu", "sound",
// madhi[6] "نَصَرْتَ", amr[0] "اُنْصُرْ", fail "نَاصِرٌ".
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tervolan::morphology {

// Persons in the order of the tables: هو هما هم هي هما هن أنتَ أنتما أنتم أنتِ أنتما أنتن أنا نحن.
inline constexpr int kPersons = 14;
using PersonRow = std::array<std::u16string, kPersons>;

struct Tashrif {
    std::u16string headword;
    std::u16string root;  // the radicals, hamza written ء: u"قول", u"دحرج"
    // 1–10. Quadriliteral verbs count their own forms: فَعْلَلَ 1, تَفَعْلَلَ 2, اِفْعَلَلَّ 4.
    int form = 1;
    bool quadriliteral = false;
    std::string bab;        // UTF-8, Form I only: "fa'ala–yaf'ulu" …; "" elsewhere
    std::string verbClass;  // "sound", "hamzated-first", …, "doubly-weak"
    PersonRow madhi, mudhari, manshub, majzum, madhiMajhul, mudhariMajhul;  // "" where none
    std::array<std::u16string, 6> amr;  // أنتَ أنتما أنتم أنتِ أنتما أنتن
    std::vector<std::u16string> masdar;  // Form I: the headword's own; others: generated
    std::u16string masdarMimi, fail, maful, nahi, zamanMakan, alat;  // "" where none
};

struct TashrifResult {
    std::optional<Tashrif> table;
    std::string error;  // "cannot conjugate: reason" when there is no table
};

// headword: "past – present[ – masdar، masdar]" fully vowelled. rootHint ("خ و ف") settles
// a root the forms cannot show (خَافَ from خ و ف or خ ي ف); without it a weak و is assumed.
TashrifResult Conjugate(std::u16string_view headword, std::u16string_view rootHint = {});

// Indonesian labels of the fourteen persons (UTF-8), for the window and the CLI.
const std::array<std::string_view, kPersons>& PersonLabels();

// Every generated form without marks, أ إ آ written ا, deduplicated in first-seen order.
std::vector<std::u16string> UnvowelledForms(const Tashrif& t);
// The same for the verb's own inflections only (the six tenses and moods and the amr), not
// the nouns of tashrif istilahi: what a reader meets as this verb.
std::vector<std::u16string> UnvowelledVerbForms(const Tashrif& t);

}  // namespace tervolan::morphology
