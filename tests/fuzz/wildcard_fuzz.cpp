// The wildcard matcher against a plain reference written here: a table over (pattern
// position, text position) that knows nothing of segments or leftmost placement. Both must
// give the same answer on short patterns and texts over a small alphabet.
#include <algorithm>
#include <optional>
#include <vector>

#include "fuzz_support.h"
#include "lookup/wildcard.h"

namespace {

// What one pattern element accepts: nothing of a "[]" list takes part.
struct Elem {
    enum Kind { Star, One } kind = One;
    std::vector<std::pair<char16_t, char16_t>> ranges;  // One: accepted ranges
    bool negated = false;                               // One: accept outside the ranges
    bool any = false;                                   // One: accept every character
};

// Nothing when the pattern cannot be read (an unclosed "[" or a reversed range).
std::optional<std::vector<Elem>> Parse(std::u16string_view p) {
    std::vector<Elem> out;
    for (size_t i = 0; i < p.size(); ++i) {
        Elem e;
        switch (p[i]) {
            case u'*':
                e.kind = Elem::Star;
                break;
            case u'?':
                e.any = true;
                break;
            case u'#':
                e.ranges = {{u'0', u'9'}};
                break;
            case u'[': {
                size_t j = i + 1;
                std::u16string list;
                while (j < p.size() && p[j] != u']') list += p[j++];
                if (j == p.size()) return std::nullopt;
                i = j;
                if (list.empty()) continue;
                size_t k = 0;
                if (list[0] == u'!') e.negated = true, k = 1;
                while (k < list.size()) {
                    // "a-z" is a range only with a character on both sides of the dash.
                    if (k + 2 < list.size() && list[k + 1] == u'-') {
                        if (list[k + 2] < list[k]) return std::nullopt;
                        e.ranges.emplace_back(list[k], list[k + 2]);
                        k += 3;
                    } else {
                        e.ranges.emplace_back(list[k], list[k]);
                        k += 1;
                    }
                }
                break;
            }
            default:
                e.ranges = {{p[i], p[i]}};
        }
        out.push_back(std::move(e));
    }
    return out;
}

bool Accepts(const Elem& e, char16_t c) {
    if (e.any) return true;
    bool in = false;
    for (auto [lo, hi] : e.ranges) in = in || (c >= lo && c <= hi);
    return in != e.negated;
}

bool ReferenceMatch(std::u16string_view pattern, std::u16string_view text) {
    auto elems = Parse(pattern);
    if (!elems) return true;
    const size_t n = elems->size(), m = text.size();
    // can[i][j]: elements i.. match text j..
    std::vector<std::vector<char>> can(n + 1, std::vector<char>(m + 1, 0));
    can[n][m] = 1;
    for (size_t i = n; i-- > 0;) {
        for (size_t j = m + 1; j-- > 0;) {
            const Elem& e = (*elems)[i];
            if (e.kind == Elem::Star)
                can[i][j] = can[i + 1][j] || (j < m && can[i][j + 1]);
            else
                can[i][j] = j < m && Accepts(e, text[j]) && can[i + 1][j + 1];
        }
    }
    return can[0][0];
}

// Bytes become characters of a small alphabet so that hits are common.
std::u16string Small(std::string_view bytes, std::u16string_view alphabet) {
    std::u16string out;
    for (char b : bytes) out += alphabet[static_cast<unsigned char>(b) % alphabet.size()];
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size < 1 || size > 64) return 0;
    std::string_view bytes = tervolan::fuzz::Bytes(data, size);
    size_t split = std::min<size_t>(bytes[0] % 16, bytes.size() - 1);
    std::u16string pattern = Small(bytes.substr(1, split), u"ab*?#[]!-0\u0643");
    std::u16string text = Small(bytes.substr(1 + split), u"ab0-!]\u0643");
    tervolan::lookup::WildcardPattern compiled(pattern);
    const bool got = compiled.Matches(text);
    const bool want = ReferenceMatch(pattern, text);
    if (got != want) {
        std::fprintf(stderr, "pattern and text (UTF-16 units):\n");
        for (char16_t c : pattern) std::fprintf(stderr, " %04x", c);
        std::fprintf(stderr, "\n");
        for (char16_t c : text) std::fprintf(stderr, " %04x", c);
        std::fprintf(stderr, "\nmatcher says %d, reference says %d\n", got, want);
    }
    FUZZ_CHECK(got == want);
    FUZZ_CHECK(compiled.IsValid() == Parse(pattern).has_value());
    return 0;
}
