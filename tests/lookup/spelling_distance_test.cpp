#include "lookup/spelling_distance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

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

// The shared rows and the passed-over words must give exactly what one table a word gives.
TEST(SortedDistance, AgreesWithSpellingDistanceOverSortedWords) {
    std::mt19937 rng(11);
    const std::u16string letters = u"\u0633\u0635\u0629\u0647\u062A\u0637\u0627\u0621ab";
    auto word = [&](size_t maxLength) {
        std::u16string w;
        const size_t n = rng() % (maxLength + 1);
        for (size_t i = 0; i < n; ++i) w += letters[rng() % letters.size()];
        return w;
    };
    for (int round = 0; round < 40; ++round) {
        std::vector<std::u16string> listed(300);
        for (auto& w : listed) w = word(7);
        std::sort(listed.begin(), listed.end());
        const std::u16string typed = word(6);
        const int limit = static_cast<int>(rng() % 25);
        SortedDistance sorted(typed);
        for (size_t k = 0; k < listed.size(); ++k) {
            size_t hopeless = 0;
            ASSERT_EQ(sorted.Distance(listed[k], limit, hopeless),
                      SpellingDistance(typed, listed[k], limit))
                << "round " << round << " word " << k;
            if (hopeless == 0) continue;
            const std::u16string beginning = listed[k].substr(0, hopeless);
            for (; k + 1 < listed.size() && listed[k + 1].starts_with(beginning); ++k)
                ASSERT_GT(SpellingDistance(typed, listed[k + 1], limit), limit);
        }
    }
}
