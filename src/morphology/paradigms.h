// Builds every cell of a verb's tables from its analysis: the fourteen persons of each
// tense and mood, the amr, and the nouns of tashrif istilahi.
// Verb{ك ت ب, Form I, fatha/damma}: Cell(Past, 6) → "كَتَبْتَ", Amr(0) → "اُكْتُبْ".
#pragma once

#include <array>
#include <string>
#include <vector>

#include "weak_rules.h"
#include "word.h"

namespace tervolan::morphology::detail {

// Quadriliteral forms are numbered after the triliteral ones.
inline constexpr int kQuadI = 11;   // فَعْلَلَ – يُفَعْلِلُ
inline constexpr int kQuadII = 12;  // تَفَعْلَلَ – يَتَفَعْلَلُ
inline constexpr int kQuadIV = 14;  // اِفْعَلَلَّ – يَفْعَلِلُّ

struct Verb {
    std::array<char16_t, 4> root{};  // hamza written ء
    int radicals = 3;
    int form = 1;
    Mark pastVowel = Mark::Fatha;     // Form I: vowel of the second radical in the past
    Mark presentVowel = Mark::Damma;  // Form I: the same in the present
    bool dropFirstWaw = false;        // Form I present loses its و: وَعَدَ – يَعِدُ
    bool middleSound = false;         // weak middle radical kept as a consonant: عَوِرَ
    bool assimilateHamza = false;     // Form VIII of أخذ: اِتَّخَذَ

    bool Quadriliteral() const { return radicals == 4; }
    char16_t Last() const { return root[radicals - 1]; }
    bool Hollow() const;
    bool Defective() const;
    bool Doubled() const;
    // No passive and no isim maf'ul: fa'ula verbs, Forms VII and IX, اِفْعَلَلَّ.
    bool Intransitive() const;
};

enum class Cell { Past, PastPassive, Marfu, Manshub, Majzum, Muakkad, MarfuPassive };

using Row = std::array<std::u16string, 14>;

// All fourteen persons of one cell; every entry "" when the verb has no such cell.
void BuildRow(const Verb& v, Cell cell, Row& out);
// One person of one cell (used when analysing a headword).
std::u16string BuildOne(const Verb& v, Cell cell, int person);
// The amr for the six second persons.
void BuildAmr(const Verb& v, std::array<std::u16string, 6>& out);

// The stem of one tense (present without its prefix) with the root written in, before the
// weak rules run; shared by the verb rows and the participles.
Word Stem(const Verb& v, Cell cell);
// The rules that apply to this verb in this tense.
RuleContext ContextFor(const Verb& v, Cell cell);
// The root with a final و written ي where the forms write it so (أَعْطَى، دُعِيَ، رَضِيَ).
std::array<char16_t, 4> WorkingRoot(const Verb& v, Cell cell);
// Form VIII's ت after the first radical: اِصْطَبَرَ، اِزْدَادَ، اِدَّعَى، اِتَّصَلَ.
void AssimilateInfix(Word& w, const Verb& v);

}  // namespace tervolan::morphology::detail
