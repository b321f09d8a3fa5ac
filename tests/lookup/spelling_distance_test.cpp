#include "lookup/spelling_distance.h"

#include <gtest/gtest.h>

#include "support/temp_data_dir.h"

using namespace tervolan::lookup;
using tervolan::testing::U;

TEST(SpellingDistance, WeighsCommonSlipsBelowOtherChanges) {
    const struct {
        const char* typed;
        const char* listed;
        int distance;
    } cases[] = {
        {"كتاب", "كتاب", 0},
        {"مدرصه", "مدرسة", 2 * kConfusableCost},  // ص for س, ه for ة
        {"مسئول", "مسؤول", kConfusableCost},      // the hamza's seat
        {"ءامن", "امن", kExtraLetterCost},        // a hamza typed as its own letter
        {"مصطفي", "مصطفى", kConfusableCost},      // ي for ى
        {"طالب", "تالب", kConfusableCost},        // ت ط
        {"ضرب", "درب", kConfusableCost},          // د ض
        {"زكر", "ذكر", kConfusableCost},          // ذ ز ظ
        {"ظلم", "زلم", kConfusableCost},
        {"قلب", "كلب", kConfusableCost},  // ك ق
        {"خلق", "حلق", kConfusableCost},  // ح خ
        {"هلق", "حلق", kConfusableCost},  // ه ح
        {"غلم", "علم", kConfusableCost},  // ع غ
        {"بلد", "نلد", kOtherLetterCost},
        // ت sits with ة and with ط, but ة and ط are not mixed up with each other.
        {"ة", "ط", kOtherLetterCost},
        {"س", "ط", kOtherLetterCost},
        {"mkan", "makan", kDroppedLetterCost},
        {"makxan", "makan", kExtraLetterCost},
        {"makkan", "makan", kDoubledLetterCost},  // a letter pressed twice
        {"ala", "alla", kDoubledLetterCost},      // a doubled letter typed once
        {"amkan", "makan", kSwappedLettersCost},
        {"", "ab", 2 * kDroppedLetterCost},
        {"ab", "", 2 * kExtraLetterCost},
        {"abc", "xyz", 3 * kOtherLetterCost},  // cheaper than dropping and adding all three
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SpellingDistance(U(c.typed), U(c.listed), 100), c.distance)
            << c.typed << " → " << c.listed;
    }
}

TEST(SpellingDistance, StopsAtTheLimit) {
    const struct {
        const char* typed;
        const char* listed;
        int limit;
        int distance;
    } cases[] = {
        {"mkan", "makan", 5, 5},            // exactly at the limit
        {"mkan", "makan", 4, 5},            // one above: limit + 1
        {"abcdefgh", "zyxwvuts", 12, 13},   // hopeless from the second row on
        {"a", "abcdefghijklmnop", 20, 21},  // the length gap alone is too much
        {"bacdefgh", "abcdefgh", 6, 6},     // a swap right at the start
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SpellingDistance(U(c.typed), U(c.listed), c.limit), c.distance)
            << c.typed << " → " << c.listed << " within " << c.limit;
    }
}
