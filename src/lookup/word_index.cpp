#include "word_index.h"

#include <algorithm>
#include <unordered_map>

#include "clitic_analysis.h"
#include "dictionary/dictionary.h"
#include "dictionary/normalize.h"
#include "find_entries.h"
#include "spelling_distance.h"

namespace tervolan::lookup {
namespace dict = tervolan::dictionary;

namespace {

// How much being a headword weighs against being listed by one more entry.
constexpr std::int32_t kHeadwordWeight = 2;

bool IsMeaningWordChar(char16_t c) {
    if (c == u'\'' || c == u'-') return true;
    if (c < 0x80)
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
    // Latin letters with accents; Arabic in a meaning is not an Indonesian word.
    return c >= 0xC0 && c < 0x250;
}

// Calls f(word) for each word of the text, apostrophes and hyphens kept inside a word only.
template <class F>
void ForEachWord(std::u16string_view text, F f) {
    for (size_t i = 0; i < text.size();) {
        while (i < text.size() && !IsMeaningWordChar(text[i])) ++i;
        size_t j = i;
        while (j < text.size() && IsMeaningWordChar(text[j])) ++j;
        std::u16string_view w = text.substr(i, j - i);
        while (!w.empty() && (w.front() == u'\'' || w.front() == u'-')) w.remove_prefix(1);
        while (!w.empty() && (w.back() == u'\'' || w.back() == u'-')) w.remove_suffix(1);
        if (!w.empty()) f(w);
        i = j;
    }
}

std::vector<std::u16string_view> SplitSpaces(std::u16string_view text) {
    std::vector<std::u16string_view> words;
    for (size_t i = 0; i < text.size();) {
        while (i < text.size() && text[i] == u' ') ++i;
        size_t j = i;
        while (j < text.size() && text[j] != u' ') ++j;
        if (j > i) words.push_back(text.substr(i, j - i));
        i = j;
    }
    return words;
}

// Stricter for short words, where one change already makes another word.
int LimitFor(size_t length) {
    if (length <= 3) return 7;
    if (length <= 5) return 12;
    return 16;
}

bool HasWildcard(std::u16string_view s) {
    return s.find_first_of(u"*?#[") != std::u16string_view::npos;
}

// The Arabic word as the search box would look it up.
std::u16string NormalizedArabic(std::u16string_view text) {
    std::u16string w = dict::StripHarakat(dict::TrimSpaces(text));
    if (HasQuranicMarks(w)) w = WithoutQuranicMarks(w);
    return w;
}

// Long keys are stored without their article, so a misspelt word is also weighed without it.
std::vector<std::u16string> ArabicVariants(const std::u16string& word) {
    std::vector<std::u16string> variants{word};
    for (std::u16string_view article :
         {u"\u0648\u0627\u0644", u"\u0641\u0627\u0644", u"\u0628\u0627\u0644",
          u"\u0643\u0627\u0644", u"\u0627\u0644", u"\u0644\u0644"}) {
        if (word.size() >= article.size() + 2 && std::u16string_view(word).starts_with(article)) {
            variants.push_back(word.substr(article.size()));
            break;
        }
    }
    return variants;
}

// A cheap lower bound on SpellingDistance, to pass over most words without the table: every
// letter one word has beyond the other's letters costs at least the cheapest change, and one
// change accounts for at most one such letter on each side. Letters share 64 counters; a
// shared counter only weakens the bound.
class LetterBag {
  public:
    explicit LetterBag(std::u16string_view typed) : size_(static_cast<int>(typed.size())) {
        for (char16_t c : typed) ++count_[c & 63];
    }
    int Bound(std::u16string_view listed) {
        int onlyListed = 0;
        for (char16_t c : listed)
            if (--count_[c & 63] < 0) ++onlyListed;
        for (char16_t c : listed) ++count_[c & 63];
        const int onlyTyped = size_ - (static_cast<int>(listed.size()) - onlyListed);
        return std::min(kConfusableCost, kDoubledLetterCost) * std::max(onlyTyped, onlyListed);
    }

  private:
    int size_;
    int count_[64] = {};
};

}  // namespace

std::u16string LowerAscii(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& c : out)
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    return out;
}

WordIndex::WordIndex(const dict::Dictionary& d) {
    auto sorted = [](std::unordered_map<std::u16string, Word>& counts) {
        std::vector<Word> words;
        words.reserve(counts.size());
        for (auto& [text, word] : counts) words.push_back(std::move(word));
        std::sort(words.begin(), words.end(),
                  [](const Word& a, const Word& b) { return a.text < b.text; });
        return words;
    };
    std::unordered_map<std::u16string, Word> counts;
    counts.reserve(d.IndexList.size());
    for (const dict::IndexEntry& e : d.IndexList) {
        if (e.Key.empty()) continue;
        Word& w = counts[e.Key];
        if (w.count++ == 0) w.text = w.shown = e.Key;
    }
    // A word some entry is headed by (its first word, a verb's present) is what a reader is
    // after; the shorter stems the engine lists (يستغث beside يستغيث) come after it.
    for (const std::u16string& entry : d.EntryList) {
        const std::u16string_view headword = dict::EntryHeadword(entry);
        const size_t dash = headword.find(u'\u2013');
        for (std::u16string_view part :
             {headword.substr(0, headword.find(u' ')),
              dash == std::u16string_view::npos ? std::u16string_view()
                                                : dict::TrimSpaces(headword.substr(dash + 1))}) {
            part = part.substr(0, part.find(u' '));
            if (part.empty()) continue;
            auto it = counts.find(dict::NormalizeIndexKey(dict::StripHarakat(part)));
            if (it != counts.end()) it->second.count += kHeadwordWeight;
        }
    }
    arabic_ = sorted(counts);
    counts.clear();
    for (const std::u16string& entry : d.EntryList) {
        ForEachWord(dict::EntryMeaning(entry), [&](std::u16string_view w) {
            if (w.size() < 2) return;
            std::u16string lower = LowerAscii(w);
            Word& word = counts[lower];
            // A lower-case spelling, when the meanings have one, is what most searches type.
            if (word.count++ == 0 || w == lower) word.shown = w;
            word.text = std::move(lower);
        });
    }
    meaning_ = sorted(counts);
}

std::vector<std::u16string> WordIndex::Nearest(const std::vector<Word>& words,
                                               const std::vector<std::u16string>& variants,
                                               size_t max) const {
    struct Candidate {
        int distance;
        const Word* word;
    };
    std::vector<Candidate> found;
    int limit = LimitFor(variants.front().size());
    size_t prune = 4 * max;
    std::vector<SortedDistance> distances(variants.begin(), variants.end());
    std::vector<LetterBag> bags(variants.begin(), variants.end());
    for (size_t k = 0; k < words.size(); ++k) {
        const Word& w = words[k];
        int best = limit + 1;
        // A beginning of w from which no variant can come near, or 0.
        size_t hopeless = 0;
        for (size_t v = 0; v < variants.size(); ++v) {
            size_t h = 0;
            if (bags[v].Bound(w.text) <= limit)
                best = std::min(best, distances[v].Distance(w.text, limit, h));
            hopeless = h == 0 || (v > 0 && hopeless == 0) ? 0 : std::max(hopeless, h);
        }
        if (hopeless > 0) {
            // The following words that share that beginning are no nearer.
            const std::u16string_view beginning = std::u16string_view(w.text).substr(0, hopeless);
            while (k + 1 < words.size() && words[k + 1].text.starts_with(beginning)) ++k;
        }
        if (best > limit || best == 0) continue;
        found.push_back({best, &w});
        // Once enough are in hand, only words as near as the max-th best can still place:
        // the tighter limit lets most of the remaining words stop after a row or two.
        if (found.size() >= prune) {
            std::nth_element(
                found.begin(), found.begin() + static_cast<std::ptrdiff_t>(max - 1), found.end(),
                [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
            limit = found[max - 1].distance;
            std::erase_if(found, [&](const Candidate& c) { return c.distance > limit; });
            prune = std::max(prune, 2 * found.size());  // many ties: prune less often
        }
    }
    auto better = [](const Candidate& a, const Candidate& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        if (a.word->count != b.word->count) return a.word->count > b.word->count;
        if (a.word->text.size() != b.word->text.size())
            return a.word->text.size() < b.word->text.size();
        return a.word->text < b.word->text;
    };
    const size_t n = std::min(max, found.size());
    std::partial_sort(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(n), found.end(),
                      better);
    std::vector<std::u16string> out;
    for (size_t i = 0; i < n; ++i) out.push_back(found[i].word->shown);
    return out;
}

bool WordIndex::HasMeaningWord(std::u16string_view word) const {
    auto it = std::lower_bound(meaning_.begin(), meaning_.end(), word,
                               [](const Word& a, std::u16string_view b) { return a.text < b; });
    return it != meaning_.end() && it->text == word;
}

std::vector<std::u16string> WordIndex::SuggestMeaning(std::u16string_view text, size_t max) const {
    const std::u16string lower = LowerAscii(text);
    const std::vector<std::u16string_view> words = SplitSpaces(lower);
    if (words.empty()) return {};
    if (words.size() == 1) {
        if (words[0].size() < 2) return {};
        return Nearest(meaning_, {std::u16string(words[0])}, max);
    }
    // A phrase: the first word the meanings never use gets the alternatives, any later one
    // its best guess.
    const std::vector<std::u16string_view> typed = SplitSpaces(text);
    std::vector<std::u16string> fixed(typed.begin(), typed.end());
    std::vector<std::u16string> alternatives;
    size_t at = words.size();
    for (size_t i = 0; i < words.size(); ++i) {
        if (HasMeaningWord(words[i]) || words[i].size() < 2) continue;
        std::vector<std::u16string> near =
            Nearest(meaning_, {std::u16string(words[i])}, at == words.size() ? max : 1);
        if (near.empty()) continue;
        if (at == words.size()) {
            at = i;
            alternatives = std::move(near);
        } else {
            fixed[i] = near.front();
        }
    }
    std::vector<std::u16string> out;
    for (const std::u16string& alternative : alternatives) {
        std::u16string phrase;
        for (size_t i = 0; i < fixed.size(); ++i) {
            if (i) phrase += u' ';
            phrase += i == at ? alternative : fixed[i];
        }
        out.push_back(std::move(phrase));
    }
    return out;
}

std::vector<std::u16string> WordIndex::Suggest(std::u16string_view searchWord, size_t max) const {
    const std::u16string_view trimmed = dict::TrimSpaces(searchWord);
    if (max == 0 || trimmed.size() < 2 || HasWildcard(trimmed)) return {};
    if (IsArabicQueryWord(trimmed)) {
        const std::u16string word = NormalizedArabic(trimmed);
        if (word.size() < 2) return {};
        // The open-ت spelling a key takes before a pronoun (مدرست) leads where its ة spelling
        // does: offering both wastes a place.
        std::vector<std::u16string> found = Nearest(arabic_, ArabicVariants(word), max + 2);
        std::erase_if(found, [&](const std::u16string& w) {
            if (w.empty() || w.back() != u'\u062A') return false;
            std::u16string closed = w;
            closed.back() = u'\u0629';
            return std::find(found.begin(), found.end(), closed) != found.end();
        });
        if (found.size() > max) found.resize(max);
        return found;
    }
    return SuggestMeaning(trimmed, max);
}

std::vector<std::u16string> WordIndex::Complete(std::u16string_view text, size_t max) const {
    const std::u16string_view trimmed = dict::TrimSpaces(text);
    if (trimmed.empty() || HasWildcard(trimmed)) return {};
    const bool arabic = IsArabicQueryWord(trimmed);
    const std::u16string prefix = arabic ? NormalizedArabic(trimmed) : LowerAscii(trimmed);
    if (prefix.size() < kCompletionMinLength) return {};
    const std::vector<Word>& words = arabic ? arabic_ : meaning_;
    auto from = std::lower_bound(words.begin(), words.end(), prefix,
                                 [](const Word& a, const std::u16string& b) { return a.text < b; });
    std::vector<const Word*> hits;
    for (auto it = from; it != words.end() && it->text.starts_with(prefix); ++it)
        hits.push_back(&*it);
    auto better = [](const Word* a, const Word* b) {
        if (a->count != b->count) return a->count > b->count;
        if (a->text.size() != b->text.size()) return a->text.size() < b->text.size();
        return a->text < b->text;
    };
    const size_t n = std::min(max, hits.size());
    std::partial_sort(hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(n), hits.end(),
                      better);
    std::vector<std::u16string> out;
    for (size_t i = 0; i < n; ++i) out.push_back(hits[i]->shown);
    return out;
}

}  // namespace tervolan::lookup
