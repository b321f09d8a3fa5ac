/*
 * Holds the segment-buffer operations of Word, turns a vowelled pattern string into segments and
 * spells segments back out as vowelled text. ParsePattern folds each mark and shadda onto the
 * segment before it, so a doubled letter becomes two segments, the first silent. FillRoot then
 * overwrites the radical slots, and the weak and spelling rules edit the Word in place. RenderTo
 * undoes the doubling by writing one letter with shadda and the second copy's vowel. It chooses
 * each hamza's seat from the neighbours it finds at render time, so the seat depends on every edit
 * made before rendering.
 */
#include "word.h"

#include <cassert>

namespace tervolan::morphology::detail {

namespace {

constexpr char16_t kFatha = 0x064E, kDamma = 0x064F, kKasra = 0x0650, kShadda = 0x0651,
                   kSukun = 0x0652, kFathatan = 0x064B, kDammatan = 0x064C, kKasratan = 0x064D;

// Any code unit that is not one of the seven marks maps to None, letters and shadda included;
// ParsePattern relies on this to tell letters from marks, and deals with shadda before calling
// here. Jazm is never produced by parsing.
Mark MarkOf(char16_t c) {
    switch (c) {
        case kFatha:
            return Mark::Fatha;
        case kDamma:
            return Mark::Damma;
        case kKasra:
            return Mark::Kasra;
        case kSukun:
            return Mark::Sukun;
        case kFathatan:
            return Mark::TanFath;
        case kDammatan:
            return Mark::TanDamm;
        case kKasratan:
            return Mark::TanKasr;
        default:
            return Mark::None;
    }
}

// The short vowel a mark stands for when a hamza seat is chosen.
Mark BaseVowel(Mark m) {
    switch (m) {
        case Mark::TanFath:
            return Mark::Fatha;
        case Mark::TanDamm:
            return Mark::Damma;
        case Mark::TanKasr:
            return Mark::Kasra;
        default:
            return m;
    }
}

// Jazm and Sukun write the same sukun sign, since the difference only matters to the weak rules;
// None writes nothing, which is how a letter of prolongation comes out bare.
void AppendMark(std::u16string& out, Mark m) {
    switch (m) {
        case Mark::Fatha:
            out += kFatha;
            break;
        case Mark::Damma:
            out += kDamma;
            break;
        case Mark::Kasra:
            out += kKasra;
            break;
        case Mark::Sukun:
        case Mark::Jazm:
            out += kSukun;
            break;
        case Mark::TanFath:
            out += kFathatan;
            break;
        case Mark::TanDamm:
            out += kDammatan;
            break;
        case Mark::TanKasr:
            out += kKasratan;
            break;
        case Mark::None:
            break;
    }
}

// The seat of the hamza at i whose vowel is carried by segment vi (vi > i when doubled).
char16_t HamzaSeat(const Word& w, int i, int vi) {
    // The vowel is read from vi, so a doubled hamza is seated by the vowel of its second copy.
    const Mark own = BaseVowel(w[vi].v);
    if (i == 0) return own == Mark::Kasra ? u'إ' : u'أ';
    const Seg& prev = w[i - 1];
    const Mark pv = BaseVowel(prev.v);
    // A previous segment with no mark is a letter of prolongation.
    const bool prevLong = prev.v == Mark::None;
    // Word-final hamza: after a long or silent letter it stands alone; otherwise the previous
    // vowel alone picks the seat, so after kasra it is ئ.
    if (vi == w.size() - 1) {
        if (prevLong || IsSilent(pv)) return kHamza;
        return pv == Mark::Fatha ? u'أ' : pv == Mark::Damma ? u'ؤ' : u'ئ';
    }
    // After a long letter: ya gives ئ; alif gives a seat only for damma or kasra (قَاوِل →
    // قَائِل); any other long letter leaves the hamza bare.
    if (prevLong) {
        if (prev.ch == kYa) return u'ئ';
        if (prev.ch != kAlif) return kHamza;
        return own == Mark::Damma ? u'ؤ' : own == Mark::Kasra ? u'ئ' : kHamza;
    }
    // بِيئَة، هَيْئَة; a first radical ي keeps the ordinary seat (يَيْأَسُ، اِسْتَيْأَسَ).
    if (prev.ch == kYa && IsSilent(pv) && prev.role != Role::R1) return u'ئ';
    // A silent or bare hamza inside the word takes the seat of the vowel before it.
    if (IsSilent(own) || own == Mark::None) {
        if (pv == Mark::Kasra) return u'ئ';
        if (pv == Mark::Damma) return u'ؤ';
        return pv == Mark::Fatha ? u'أ' : kHamza;
    }
    // Both sides voiced: kasra on either side wins over damma, and damma wins over fatha.
    if (own == Mark::Kasra || pv == Mark::Kasra) return u'ئ';
    if (own == Mark::Damma || pv == Mark::Damma) return u'ؤ';
    return u'أ';
}

bool IsLongAlif(const Seg& s) {
    return s.ch == kAlif && s.v == Mark::None;
}

}  // namespace

// The caller must keep the count below kCapacity; only the assert checks it.
void Word::push_back(Seg seg) {
    assert(n_ < kCapacity);
    s_[n_++] = seg;
}

void Word::append(const Word& other) {
    for (int i = 0; i < other.n_; ++i) push_back(other.s_[i]);
}

// Shifts from the end down so no segment is overwritten before it moves; at == size() appends.
void Word::insert(int at, Seg seg) {
    assert(n_ < kCapacity && at >= 0 && at <= n_);
    for (int i = n_; i > at; --i) s_[i] = s_[i - 1];
    s_[at] = seg;
    ++n_;
}

// Closes the gap by shifting the tail left, so a caller walking forward must step its index back,
// as EnergeticPronouns does.
void Word::erase(int at) {
    assert(at >= 0 && at < n_);
    for (int i = at; i + 1 < n_; ++i) s_[i] = s_[i + 1];
    --n_;
}

int Word::FindLast(Role r) const {
    for (int i = n_ - 1; i >= 0; --i)
        if (s_[i].role == r) return i;
    return -1;
}

int Word::LastRadical() const {
    for (int i = n_ - 1; i >= 0; --i)
        if (IsRadical(s_[i].role)) return i;
    return -1;
}

// A mark or shadda always modifies the segment pushed last, so a pattern must begin with a letter.
Word ParsePattern(std::u16string_view pattern, bool quadriliteral) {
    Word w;
    // Set by the first ل, so that in a quadriliteral pattern the second ل becomes R4; in a
    // triliteral pattern every ل is R3.
    bool sawLam = false;
    for (size_t k = 0; k < pattern.size(); ++k) {
        const char16_t c = pattern[k];
        if (c == kShadda) {
            // The vowel may come before or after the shadda and still ends up on the second copy,
            // with the first made silent: in فَعَّلَ the ع becomes ع/sukun then ع/fatha. A doubled
            // letter of prolongation is a consonant, so the copy loses Long.
            Seg copy = w.back();
            w.back().v = Mark::Sukun;
            if (copy.role == Role::Long) copy.role = Role::Affix;
            w.push_back(copy);
            continue;
        }
        const Mark m = MarkOf(c);
        // A vowel on ا, و or ي makes it a consonant, so Long is dropped; a later mark replaces an
        // earlier one.
        if (m != Mark::None) {
            w.back().v = m;
            if (w.back().role == Role::Long) w.back().role = Role::Affix;
            continue;
        }
        Seg s{c, Mark::None, Role::Affix};
        switch (c) {
            case u'ف':
                s.role = Role::R1;
                break;
            case u'ع':
                s.role = Role::R2;
                break;
            case u'ل':
                s.role = quadriliteral && sawLam ? Role::R4 : Role::R3;
                sawLam = true;
                break;
            // The seat is dropped here; RenderTo picks it again from the surrounding vowels.
            case u'أ':
            case u'إ':
                s.ch = kHamza;
                break;
            case kAlif:
                // Only the first segment can be wasl; an alif anywhere else starts as Long until a
                // mark follows it.
                s.role = w.empty() ? Role::Wasl : Role::Long;
                break;
            case kWaw:
            case kYa:
                s.role = Role::Long;
                break;
            default:
                break;
        }
        w.push_back(s);
    }
    return w;
}

// ParsePattern makes R4 only for quadriliteral patterns, so a triliteral root's fourth entry is
// never read.
void FillRoot(Word& w, const std::array<char16_t, 4>& root) {
    for (int i = 0; i < w.size(); ++i)
        if (IsRadical(w[i].role)) w[i].ch = root[RadicalIndex(w[i].role)];
}

// Appends without clearing, so several words can be written into one buffer.
void RenderTo(const Word& w, std::u16string& out) {
    const int n = w.size();
    for (int i = 0; i < n; ++i) {
        const Seg& s = w[i];
        // A silent letter followed by the same letter carrying a real vowel is the first half of a
        // pair: it is written once, with shadda and the second's vowel, and i = vi then skips the
        // second. In يَمْدُدْ the second د is jazm, so both are written.
        const bool doubled = s.v == Mark::Sukun && s.role != Role::Wasl && i + 1 < n &&
                             w[i + 1].ch == s.ch && w[i + 1].v != Mark::None &&
                             !IsSilent(w[i + 1].v);
        const int vi = doubled ? i + 1 : i;
        const Mark v = w[vi].v;
        char16_t ch = s.ch;
        if (ch == kHamza) {
            ch = HamzaSeat(w, i, vi);
            // أ followed by a long alif merges into آ and consumes both segments, as in آكُلُ.
            if (ch == u'أ' && vi + 1 < n && IsLongAlif(w[vi + 1])) {
                out += u'آ';
                i = vi + 1;
                continue;
            }
        } else if (ch == kAlifMaqsura && i > 0 && w[i - 1].ch == kYa) {
            ch = kAlif;
        }
        out += ch;
        if (doubled) out += kShadda;
        AppendMark(out, v);
        // Final tanwin fatha adds a seat alif, except on ة, on أ, or on a bare hamza after a long
        // alif (نِدَاءً).
        if (v == Mark::TanFath && vi == n - 1) {
            const bool afterLongAlif = vi > 0 && i > 0 && IsLongAlif(w[i - 1]);
            const bool noAlif = ch == u'ة' || ch == u'أ' || (ch == kHamza && afterLongAlif);
            if (!noAlif) out += kAlif;
        }
        i = vi;
    }
}

std::u16string Render(const Word& w) {
    std::u16string out;
    // Only a size hint, allowing about one mark per letter plus a little more.
    out.reserve(w.size() * 2 + 2);
    RenderTo(w, out);
    return out;
}

}  // namespace tervolan::morphology::detail
