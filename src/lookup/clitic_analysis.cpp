#include "clitic_analysis.h"

#include <algorithm>
#include <array>
#include <vector>

#include "affix_rules.h"
#include "dictionary/dictionary.h"

namespace tervolan::lookup {
namespace {

constexpr std::u16string_view kQuestion = u"\u0627";  // أ, written ا
constexpr std::array<std::u16string_view, 2> kConjunctions = {u"\u0648", u"\u0641"};  // و ف
constexpr std::array<std::u16string_view, 4> kParticles = {u"\u0628", u"\u0643", u"\u0644",
                                                           u"\u0633"};  // ب ك ل س
// Object and possessive pronouns, and the verb endings that carry one (كتبتموها، أسقيناكموه).
constexpr std::array<std::u16string_view, 19> kPronouns = {
    u"\u0643\u0645\u0648\u0647\u0627",  // كموها
    u"\u0643\u0645\u0648\u0647\u0645",  // كموهم
    u"\u062A\u0645\u0648\u0647\u0627",  // تموها
    u"\u062A\u0645\u0648\u0647\u0645",  // تموهم
    u"\u0643\u0645\u0648\u0647",        // كموه
    u"\u062A\u0645\u0648\u0647",        // تموه
    u"\u0647\u0645\u0627",              // هما
    u"\u0643\u0645\u0627",              // كما
    u"\u0647\u0645",                    // هم
    u"\u0647\u0646",                    // هن
    u"\u0643\u0645",                    // كم
    u"\u0643\u0646",                    // كن
    u"\u0647\u0627",                    // ها
    u"\u0646\u064A",                    // ني
    u"\u0646\u0627",                    // نا
    u"\u0647",                          // ه
    u"\u0643",                          // ك
    u"\u064A",                          // ي
    u"",
};
constexpr char16_t kEmphaticNun = u'\u0646';
constexpr size_t kMinStem = 2;

struct Split {
    size_t front = 0;  // characters taken off the front
    size_t back = 0;   // characters taken off the back
    int pieces = 0;
};

bool StartsWith(std::u16string_view s, std::u16string_view p) {
    return s.size() >= p.size() && s.substr(0, p.size()) == p;
}
bool EndsWith(std::u16string_view s, std::u16string_view p) {
    return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}

// The proclitic runs the word begins with: (length, pieces), at most two pieces.
std::vector<std::pair<size_t, int>> Fronts(std::u16string_view w) {
    std::vector<std::pair<size_t, int>> out{{0, 0}};
    auto add = [&](std::u16string_view first, std::u16string_view second) {
        std::u16string run(first);
        run += second;
        if (StartsWith(w, run)) out.emplace_back(run.size(), (first.empty() ? 0 : 1) + 1);
    };
    add({}, kQuestion);
    for (auto c : kConjunctions) {
        add({}, c);
        add(kQuestion, c);
        for (auto p : kParticles) add(c, p);
    }
    for (auto p : kParticles) {
        add({}, p);
        add(kQuestion, p);
    }
    return out;
}

// The enclitic runs the word ends with: a pronoun, optionally after the emphatic ن.
std::vector<std::pair<size_t, int>> Backs(std::u16string_view w) {
    std::vector<std::pair<size_t, int>> out;
    for (auto pronoun : kPronouns) {
        if (!EndsWith(w, pronoun)) continue;
        if (!pronoun.empty()) out.emplace_back(pronoun.size(), 1);
        std::u16string_view before = w.substr(0, w.size() - pronoun.size());
        if (!before.empty() && before.back() == kEmphaticNun)
            out.emplace_back(pronoun.size() + 1, pronoun.empty() ? 1 : 2);
    }
    out.emplace_back(0, 0);
    return out;
}

bool IsKey(const dictionary::Dictionary& dict, std::u16string_view key) {
    std::int32_t from = 0, to = 0;
    dict.CheckIndex(key, from, to);
    bool found = false;
    dict.ForEachKeyPosition(key, from, to, [&](std::int32_t) {
        found = true;
        return false;
    });
    return found;
}

}  // namespace

std::vector<std::u16string_view> CliticStems(std::u16string_view word) {
    std::vector<Split> splits;
    for (auto [front, frontPieces] : Fronts(word))
        for (auto [back, backPieces] : Backs(word)) {
            if (frontPieces + backPieces == 0) continue;  // the cascade has had the whole word
            if (front + back + kMinStem > word.size()) continue;
            splits.push_back({front, back, frontPieces + backPieces});
        }
    // Fewest pieces first: the plainest reading of the word wins; then the longest pieces.
    std::stable_sort(splits.begin(), splits.end(), [](const Split& a, const Split& b) {
        if (a.pieces != b.pieces) return a.pieces < b.pieces;
        return a.front + a.back > b.front + b.back;
    });
    std::vector<std::u16string_view> stems;
    stems.reserve(splits.size());
    for (const Split& s : splits)
        stems.push_back(word.substr(s.front, word.size() - s.front - s.back));
    return stems;
}

std::optional<std::u16string> PeelClitics(const dictionary::Dictionary& dict,
                                          std::u16string_view word) {
    const std::vector<std::u16string_view> stems = CliticStems(word);
    // A stem listed as it stands beats one the cascade must still cut: the cascade's own
    // affix is one more piece, and it reads ولنبلونكم as و + لنبلون + كم → نبل "arrow".
    for (std::u16string_view stem : stems)
        if (IsKey(dict, stem)) return std::u16string(stem);
    for (std::u16string_view s : stems) {
        std::u16string stem(s);
        if (FindDictionaryForm(dict, stem) >= 0) return stem;
    }
    return std::nullopt;
}

bool HasQuranicMarks(std::u16string_view word) {
    for (char16_t c : word)
        if (c == 0x0670 || c == 0x0671 || (c >= 0x0653 && c <= 0x065F) ||
            (c >= 0x06D6 && c <= 0x06ED))
            return true;
    return false;
}

std::u16string WithoutQuranicMarks(std::u16string_view word) {
    std::u16string out;
    out.reserve(word.size());
    for (size_t i = 0; i < word.size(); ++i) {
        const char16_t c = word[i];
        if (c == 0x0671) {  // alif wasla
            out += u'\u0627';
        } else if (c == 0x0621 && i + 1 < word.size() && word[i + 1] == 0x0627) {
            out += u'\u0627';  // ءا: the Uthmani spelling of آ
            ++i;
        } else if (c == 0x0670 || c == 0x0640 || (c >= 0x0653 && c <= 0x065F) ||
                   (c >= 0x06D6 && c <= 0x06ED)) {
            continue;  // small alif, tatweel, maddah and hamza marks, annotation signs
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace tervolan::lookup
