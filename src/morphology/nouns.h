// The nouns of tashrif istilahi built from a verb's analysis: masdar (derived forms),
// masdar mimi, isim fa'il, isim maf'ul, isim zaman/makan, isim alat.
// Verb{ن ص ر, Form I, a/u}: fail "نَاصِرٌ", maful "مَنْصُورٌ", masdarMimi "مَنْصَرًا".
#pragma once

#include <string>
#include <vector>

#include "paradigms.h"

namespace tervolan::morphology::detail {

// Masdar and masdar mimi in the accusative as the tables recite them (إِكْرَامًا، مَنْصَرًا);
// the others nominative with tanwin. "" where the verb has none.
struct Nouns {
    std::vector<std::u16string> masdar;  // derived forms only; Form I takes the headword's
    std::u16string masdarMimi, fail, maful, zamanMakan, alat;
};
Nouns BuildNouns(const Verb& v);

}  // namespace tervolan::morphology::detail
