#include "spelling_distance.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tervolan::lookup {

namespace {

// Each confusable group is one bit; a letter in two groups (ه, ت) carries two bits.
std::uint16_t GroupBits(char16_t c) {
    switch (c) {
        case u'\u0627':  // ا
        case u'\u0623':  // أ
        case u'\u0625':  // إ
        case u'\u0622':  // آ
        case u'\u0621':  // ء
        case u'\u0624':  // ؤ
        case u'\u0626':  // ئ
            return 1 << 0;
        case u'\u0629':  // ة
            return 1 << 1;
        case u'\u0647':  // ه: with ة ت, and with ح خ
            return 1 << 1 | 1 << 8;
        case u'\u062A':  // ت: with ة ه, and with ط
            return 1 << 1 | 1 << 4;
        case u'\u0649':  // ى
        case u'\u064A':  // ي
            return 1 << 2;
        case u'\u0633':  // س
        case u'\u0635':  // ص
            return 1 << 3;
        case u'\u0637':  // ط
            return 1 << 4;
        case u'\u062F':  // د
        case u'\u0636':  // ض
            return 1 << 5;
        case u'\u0630':  // ذ
        case u'\u0632':  // ز
        case u'\u0638':  // ظ
            return 1 << 6;
        case u'\u0643':  // ك
        case u'\u0642':  // ق
            return 1 << 7;
        case u'\u062D':  // ح
        case u'\u062E':  // خ
            return 1 << 8;
        case u'\u0639':  // ع
        case u'\u063A':  // غ
            return 1 << 9;
        default:
            return 0;
    }
}

}  // namespace

bool AreConfusable(char16_t a, char16_t b) {
    return a != b && (GroupBits(a) & GroupBits(b)) != 0;
}

int SpellingDistance(std::u16string_view typed, std::u16string_view listed, int limit) {
    const size_t n = typed.size();
    const size_t m = listed.size();
    const int over = limit + 1;
    // Every length difference costs at least the cheapest added or dropped letter.
    const int gap = static_cast<int>(n > m ? n - m : m - n);
    if (gap * kDoubledLetterCost > limit) return over;
    // Rows of the table: d[i][j] turns typed[0..i) into listed[0..j). Words are short; the
    // heap is only for long pasted text.
    constexpr size_t kStackColumns = 64;
    int stackRows[3 * kStackColumns];
    std::vector<int> heapRows;
    int* rows = stackRows;
    if (m + 1 > kStackColumns) {
        heapRows.resize(3 * (m + 1));
        rows = heapRows.data();
    }
    std::fill(rows, rows + 3 * (m + 1), over);
    int* prev2 = rows;
    int* prev = prev2 + (m + 1);
    int* cur = prev + (m + 1);
    auto dropCost = [&](size_t j) {  // listed[j-1] missing from typed
        return j >= 2 && listed[j - 1] == listed[j - 2] ? kDoubledLetterCost : kDroppedLetterCost;
    };
    auto extraCost = [&](size_t i) {  // typed[i-1] not in listed
        return i >= 2 && typed[i - 1] == typed[i - 2] ? kDoubledLetterCost : kExtraLetterCost;
    };
    prev[0] = 0;
    for (size_t j = 1; j <= m; ++j) prev[j] = std::min(over, prev[j - 1] + dropCost(j));
    int prevRowBest = 0;
    for (size_t i = 1; i <= n; ++i) {
        cur[0] = std::min(over, prev[0] + extraCost(i));
        int rowBest = cur[0];
        for (size_t j = 1; j <= m; ++j) {
            const char16_t a = typed[i - 1];
            const char16_t b = listed[j - 1];
            int sub = a == b ? 0
                      : (a >= u'\u0621' && b >= u'\u0621' && AreConfusable(a, b))
                          ? kConfusableCost
                          : kOtherLetterCost;
            int best = prev[j - 1] + sub;
            best = std::min(best, prev[j] + extraCost(i));
            best = std::min(best, cur[j - 1] + dropCost(j));
            if (i >= 2 && j >= 2 && a == listed[j - 2] && typed[i - 2] == b)
                best = std::min(best, prev2[j - 2] + kSwappedLettersCost);
            cur[j] = std::min(best, over);
            rowBest = std::min(rowBest, cur[j]);
        }
        // A swap reaches back two rows, so both must be out of reach.
        if (rowBest > limit && prevRowBest > limit) return over;
        prevRowBest = rowBest;
        std::swap(prev2, prev);
        std::swap(prev, cur);
    }
    return prev[m];
}

SortedDistance::SortedDistance(std::u16string_view typed) : typed_(typed) {
    const size_t n = typed_.size();
    rows_.resize(n + 1);
    rowMin_.assign(1, 0);
    int* row = Row(0);
    row[0] = 0;
    for (size_t i = 1; i <= n; ++i) {
        const bool doubled = i >= 2 && typed_[i - 1] == typed_[i - 2];
        row[i] = row[i - 1] + (doubled ? kDoubledLetterCost : kExtraLetterCost);
    }
}

int SortedDistance::Distance(std::u16string_view listed, int limit, size_t& hopeless) {
    hopeless = 0;
    const size_t n = typed_.size();
    const size_t m = listed.size();
    // Whatever the rows say, the length gap alone may settle it.
    const int gap = static_cast<int>(n > m ? n - m : m - n);
    if (gap * kDoubledLetterCost > limit) return limit + 1;
    size_t keep = 0;
    while (keep < filled_ && keep < m && listed_[keep] == listed[keep]) ++keep;
    listed_.assign(listed.begin(), listed.end());
    filled_ = keep;
    if (rows_.size() < (m + 1) * (n + 1)) rows_.resize((m + 1) * (n + 1));
    if (rowMin_.size() < m + 1) rowMin_.resize(m + 1);
    // The kept rows were filled for another word, so this word's own bound starts afresh.
    int bestBefore = 0;
    for (size_t d = keep + 1; d <= m; ++d) {
        const char16_t b = listed[d - 1];
        const int drop = d >= 2 && listed[d - 2] == b ? kDoubledLetterCost : kDroppedLetterCost;
        const int* up = Row(d - 1);
        int* row = Row(d);
        row[0] = up[0] + drop;
        int best = row[0];
        int bestThisWord =
            row[0] + static_cast<int>(m - d > n ? m - d - n : n - (m - d)) * kDoubledLetterCost;
        for (size_t i = 1; i <= n; ++i) {
            const char16_t a = typed_[i - 1];
            const bool doubled = i >= 2 && typed_[i - 2] == a;
            const int sub = a == b ? 0
                            : (a >= u'\u0621' && b >= u'\u0621' && AreConfusable(a, b))
                                ? kConfusableCost
                                : kOtherLetterCost;
            int v = up[i - 1] + sub;
            v = std::min(v, row[i - 1] + (doubled ? kDoubledLetterCost : kExtraLetterCost));
            v = std::min(v, up[i] + drop);
            if (d >= 2 && i >= 2 && a == listed[d - 2] && typed_[i - 2] == b)
                v = std::min(v, Row(d - 2)[i - 2] + kSwappedLettersCost);
            row[i] = v;
            best = std::min(best, v);
            // From here the rest of the two words differ in length by at least this much.
            const size_t restListed = m - d, restTyped = n - i;
            const int rest = static_cast<int>(restListed > restTyped ? restListed - restTyped
                                                                     : restTyped - restListed);
            bestThisWord = std::min(bestThisWord, v + rest * kDoubledLetterCost);
        }
        rowMin_[d] = best;
        filled_ = d;
        // Every way on passes through this row or the one before (a swap spans two rows).
        if (best > limit && rowMin_[d - 1] > limit) {
            hopeless = d;
            return limit + 1;
        }
        if (bestThisWord > limit && bestBefore > limit) return limit + 1;
        bestBefore = bestThisWord;
    }
    const int result = Row(m)[n];
    return result > limit ? limit + 1 : result;
}

}  // namespace tervolan::lookup
