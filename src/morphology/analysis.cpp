#include "analysis.h"

#include <algorithm>

namespace tervolan::morphology::detail {

namespace {

constexpr char16_t kEnDash = u'\u2013';

bool IsMarkChar(char16_t c) {
    return c >= 0x064B && c <= 0x0652;
}
bool IsArabicLetter(char16_t c) {
    return c >= 0x0621 && c <= 0x064A && c != 0x0640;
}
bool IsWeakLetter(char16_t c) {
    return c == kWaw || c == kYa;
}

std::u16string_view Trim(std::u16string_view s) {
    while (!s.empty() && (s.front() == u' ' || s.front() == u'\u00A0')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == u' ' || s.back() == u'\u00A0')) s.remove_suffix(1);
    return s;
}

std::vector<std::u16string_view> Split(std::u16string_view s, char16_t sep) {
    std::vector<std::u16string_view> parts;
    size_t start = 0;
    for (size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == sep) {
            parts.push_back(Trim(s.substr(start, i - start)));
            start = i + 1;
        }
    }
    return parts;
}

// The consonant skeleton the form patterns are matched against: marks dropped, shadda
// written out, every hamza seat as ء, آ as ءا and ى as ا.
std::u16string Skeleton(std::u16string_view word) {
    std::u16string out;
    for (char16_t c : word) {
        if (c == 0x0651) {
            if (!out.empty()) out += out.back();
        } else if (IsMarkChar(c)) {
            continue;
        } else if (c == u'أ' || c == u'إ' || c == u'ؤ' || c == u'ئ') {
            out += kHamza;
        } else if (c == u'آ') {
            out += kHamza;
            out += kAlif;
        } else if (c == kAlifMaqsura) {
            out += kYa;  // رَمَى: a final ي, where دَعَا shows a final و
        } else {
            out += c;
        }
    }
    return out;
}

// Past-tense skeletons of each form: digits are radicals, T is Form VIII's infix.
struct FormShape {
    int form;
    std::u16string_view shape;
};
constexpr FormShape kShapes[] = {
    {1, u"123"},       {2, u"1223"},        {3, u"1ا23"},         {4, u"ء123"},  {5, u"ت1223"},
    {6, u"ت1ا23"},     {7, u"ان123"},       {8, u"ا1T23"},        {9, u"ا1233"}, {10, u"است123"},
    {kQuadI, u"1234"}, {kQuadII, u"ت1234"}, {kQuadIV, u"ا12344"},
};

// The root letters a skeleton letter in a radical slot may stand for, most likely first.
std::u16string LettersFor(char16_t c, int radical, int form, bool last) {
    if (c == kAlif) return radical == 0 ? u"ءوي" : u"وي";
    if (c == kYa && last) return u"يو";
    if (c == u'ت' && radical == 0 && form == 8) return u"تويء";
    if (c == u'د' && radical == 0 && form == 8) return u"دذ";
    return std::u16string(1, c);
}

struct Candidate {
    int form;
    std::array<char16_t, 4> root;
};

void Match(std::u16string_view skel, const FormShape& fs, size_t si, size_t pi,
           std::array<std::u16string, 4>& slots, std::vector<Candidate>& out) {
    const int radicals = fs.form >= kQuadI ? 4 : 3;
    if (pi == fs.shape.size()) {
        if (si != skel.size()) return;
        // Expand every combination of the slots' letters.
        std::array<size_t, 4> idx{};
        while (true) {
            Candidate c{fs.form, {}};
            for (int k = 0; k < radicals; ++k) c.root[k] = slots[k][idx[k]];
            out.push_back(c);
            int k = radicals - 1;
            while (k >= 0 && ++idx[k] == slots[k].size()) idx[k--] = 0;
            if (k < 0) return;
        }
    }
    if (si == skel.size()) return;
    const char16_t p = fs.shape[pi];
    const char16_t c = skel[si];
    if (p >= u'1' && p <= u'4') {
        const int k = p - u'1';
        const bool last = k == radicals - 1;
        std::u16string letters = LettersFor(c, k, fs.form, last);
        if (!slots[k].empty()) {  // a repeated radical must agree with itself
            if (slots[k].find(c) == std::u16string::npos && slots[k] != letters) return;
            Match(skel, fs, si + 1, pi + 1, slots, out);
            return;
        }
        slots[k] = letters;
        Match(skel, fs, si + 1, pi + 1, slots, out);
        slots[k].clear();
        return;
    }
    if (p == u'T') {
        if (c == u'ت' || c == u'ط' || c == u'د') Match(skel, fs, si + 1, pi + 1, slots, out);
        return;
    }
    if (p == c) Match(skel, fs, si + 1, pi + 1, slots, out);
}

struct Bab {
    Mark past, present;
};
// fa'ila–yaf'alu before fa'ala–yaf'alu: where the past hides its vowel (خَافَ، مَسَّ) the
// former is the bab the tables give.
constexpr Bab kBabs[] = {
    {Mark::Fatha, Mark::Damma}, {Mark::Fatha, Mark::Kasra}, {Mark::Kasra, Mark::Fatha},
    {Mark::Fatha, Mark::Fatha}, {Mark::Kasra, Mark::Kasra}, {Mark::Damma, Mark::Damma},
};

// Form I pairs weak letters with present vowels: a weak و does not take yaf'ilu (قَالَ –
// يَقُولُ، دَعَا – يَدْعُو) and a weak ي does not take yaf'ulu (بَاعَ – يَبِيعُ، رَمَى – يَرْمِي).
bool PlausibleFormOne(const Verb& v) {
    const bool hollow = v.Hollow();
    const char16_t weak = hollow ? v.root[1] : v.Defective() ? v.Last() : 0;
    if (weak == kWaw) return v.presentVowel != Mark::Kasra;
    if (weak == kYa) return v.presentVowel != Mark::Damma;
    return true;
}

bool IsHamzaForm(char16_t c) {
    return c == kHamza || c == u'أ' || c == u'إ' || c == u'ؤ' || c == u'ئ';
}

// Equal, or equal but for the seat of a hamza: spellings differ there (يَئُودُ beside
// يَؤُودُ) and the tables keep to one.
bool SameWord(std::u16string_view generated, std::u16string_view given) {
    if (generated == given) return true;
    if (generated.size() != given.size()) return false;
    for (size_t i = 0; i < given.size(); ++i)
        if (generated[i] != given[i] && !(IsHamzaForm(generated[i]) && IsHamzaForm(given[i])))
            return false;
    return true;
}

bool Fits(const Verb& v, std::u16string_view past, std::u16string_view present) {
    return SameWord(BuildOne(v, Cell::Past, 0), past) &&
           SameWord(BuildOne(v, Cell::Marfu, 0), present);
}

// Tries the variants of one candidate root; true with `found` set on the first that fits.
bool TryCandidate(const Candidate& c, std::u16string_view past, std::u16string_view present,
                  Verb& found) {
    Verb v;
    v.root = c.root;
    v.radicals = c.form >= kQuadI ? 4 : 3;
    v.form = c.form;
    const bool weakMiddle = v.radicals == 3 && IsWeakLetter(c.root[1]);
    for (int sound = 0; sound <= (weakMiddle ? 1 : 0); ++sound) {
        v.middleSound = sound == 1;
        if (c.form == 1) {
            for (int drop = 0; drop <= (c.root[0] == kWaw ? 1 : 0); ++drop) {
                v.dropFirstWaw = drop == 1;
                for (const Bab& b : kBabs) {
                    v.pastVowel = b.past;
                    v.presentVowel = b.present;
                    if (PlausibleFormOne(v) && Fits(v, past, present)) {
                        found = v;
                        return true;
                    }
                }
            }
            continue;
        }
        for (int h = 0; h <= (c.form == 8 && c.root[0] == kHamza ? 1 : 0); ++h) {
            v.assimilateHamza = h == 1;
            if (Fits(v, past, present)) {
                found = v;
                return true;
            }
        }
    }
    return false;
}

std::u16string HintLetters(std::u16string_view hint) {
    std::u16string out;
    for (char16_t c : hint) {
        if (c == u' ' || IsMarkChar(c)) continue;
        if (c == u'أ' || c == u'إ' || c == u'ؤ' || c == u'ئ' || c == u'آ') c = kHamza;
        if (c == kAlifMaqsura) c = kYa;
        out += c;
    }
    return out;
}

// Shadda before its vowel, the order the tables are written in; the vocabulary often types
// the vowel first (مَّ).
std::u16string ShaddaFirst(std::u16string_view word) {
    std::u16string out(word);
    for (size_t i = 0; i + 1 < out.size(); ++i)
        if (IsMarkChar(out[i]) && out[i] != 0x0651 && out[i + 1] == 0x0651)
            std::swap(out[i], out[i + 1]);
    return out;
}

std::string CheckLetters(std::u16string_view part) {
    if (part.empty()) return "an empty part in the headword";
    for (char16_t c : part)
        if (!IsArabicLetter(c) && !IsMarkChar(c))
            return "the headword holds a character that is not an Arabic letter or vowel mark";
    if (!IsArabicLetter(part.front())) return "the headword begins with a vowel mark";
    return {};
}

}  // namespace

std::variant<Analysis, std::string> Analyse(std::u16string_view headword,
                                            std::u16string_view rootHint) {
    std::vector<std::u16string_view> parts = Split(Trim(headword), kEnDash);
    if (parts.size() == 1 && parts[0].find(u'-') != std::u16string_view::npos)
        parts = Split(parts[0], u'-');
    if (parts.size() < 2 || parts[1].empty())
        return std::string(
            "the headword gives no present tense (past – present expected); a verb that "
            "has only a past, such as لَيْسَ or عَسَى, has no tashrif");
    if (parts.size() > 3) return std::string("the headword has more than three parts");
    for (int i = 0; i < 2; ++i)
        if (std::string e = CheckLetters(parts[i]); !e.empty()) return e;
    if (parts[0].size() > 1 && parts[0][1] == 0x064F)
        return std::string("the headword is a passive; look up its active verb");
    if (parts[0].back() == 0x0652 && parts[0].size() > 2 && parts[0][parts[0].size() - 2] == u'ت')
        return std::string("the headword is not in the third person masculine (هو)");
    bool marked = false;
    for (char16_t c : parts[0]) marked |= IsMarkChar(c);
    if (!marked) return std::string("the past tense is not vowelled");

    Analysis a;
    a.past = ShaddaFirst(parts[0]);
    a.present = ShaddaFirst(parts[1]);
    if (parts.size() == 3)
        for (std::u16string_view m : Split(parts[2], u'،'))
            if (!m.empty()) a.masdar.emplace_back(m);

    const std::u16string skel = Skeleton(a.past);
    std::vector<Candidate> candidates;
    for (const FormShape& fs : kShapes) {
        std::array<std::u16string, 4> slots;
        Match(skel, fs, 0, 0, slots, candidates);
    }
    // أَرَى – يُرِي has lost the hamza of its root ر ء ي.
    if (skel == u"ءري") candidates.push_back({4, {u'ر', kHamza, kYa, 0}});
    const std::u16string hint = HintLetters(rootHint);
    if (!hint.empty()) {
        std::stable_partition(candidates.begin(), candidates.end(), [&](const Candidate& c) {
            const int n = c.form >= kQuadI ? 4 : 3;
            return static_cast<int>(hint.size()) == n &&
                   std::equal(hint.begin(), hint.end(), c.root.begin());
        });
    }
    for (const Candidate& c : candidates) {
        if (TryCandidate(c, a.past, a.present, a.verb)) return a;
    }
    return std::string("the past and present fit no verb pattern (forms I–X, فَعْلَلَ)");
}

}  // namespace tervolan::morphology::detail
