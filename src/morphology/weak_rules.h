// The sound changes a verb's weak, doubled and hamzated letters go through once a form is
// built from its pattern: يَقْوُلُ → يَقُولُ، مَدَدَ → مَدَّ، رَمَيُوا → رَمَوْا، أَأْكُلُ → آكُلُ.
#pragma once

#include "word.h"

namespace tervolan::morphology::detail {

struct RuleContext {
    bool doubled = false;  // the last two radicals merge: مَدَدَ → مَدَّ، اِحْمَرَرَ → اِحْمَرَّ
    bool hollow = false;   // the middle radical gives way: قَوَلَ → قَالَ
    bool defective = false;  // the last radical gives way: رَمَيَ → رَمَى
    // Form I active past of a hollow verb: the first radical's vowel once the weak
    // letter falls (قُلْتُ، بِعْتُ، خِفْتُ); None elsewhere (أَقَمْتُ keeps its fatha).
    Mark hollowShortVowel = Mark::None;
    bool pastAlif = false;  // Form I past of a final-waw verb ends in ا, not ى (دَعَا)
};

// Doubled, hollow and defective rules, then the energetic nun's effect on the plural waw and
// feminine ya. Runs on a complete word (prefix, stem and ending).
void ApplyWeakRules(Word& w, const RuleContext& ctx);

// Last spelling adjustments of the letters themselves: a silent hamza after a hamza becomes
// a long vowel (أَأْكُلُ → آكُلُ، إِأْمَان → إِيمَان); a silent و after kasra becomes ي and a
// silent ي after damma becomes و (مِوْعَد → مِيعَد، يُيْقِنُ → يُوقِنُ).
void ApplySpellingRules(Word& w);

}  // namespace tervolan::morphology::detail
