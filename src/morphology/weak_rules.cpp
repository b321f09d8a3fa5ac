#include "weak_rules.h"

namespace tervolan::morphology::detail {

namespace {

bool IsWeak(char16_t c) {
    return c == kWaw || c == kYa;
}

bool IsLongAlif(const Seg& s) {
    return s.ch == kAlif && s.v == Mark::None;
}

char16_t LongLetterFor(Mark v) {
    return v == Mark::Damma ? kWaw : v == Mark::Kasra ? kYa : kAlif;
}

void MakeLong(Seg& s, char16_t letter) {
    s.ch = letter;
    s.v = Mark::None;
}

// مَدْدُ, يَمْدُدُ, اِحْمَرَرَ: the first of two equal radicals gives its vowel to a silent
// letter before it (or drops it after a vowel) and the pair is written with shadda.
void Doubled(Word& w) {
    const int y = w.LastRadical();
    if (y < 1) return;
    const int x = y - 1;
    if (!IsRadical(w[x].role) || w[x].ch != w[y].ch) return;
    // The jussive of a doubled verb opens with fatha: لَمْ يَمُدَّ, not لَمْ يَمْدُدْ.
    if (w[y].v == Mark::Jazm) w[y].v = Mark::Fatha;
    if (!IsShortVowel(w[x].v) || IsSilent(w[y].v) || w[y].v == Mark::None) return;
    if (x > 0 && IsSilent(w[x - 1].v) && w[x - 1].role != Role::Wasl) w[x - 1].v = w[x].v;
    w[x].v = Mark::Sukun;
}

void Hollow(Word& w, Mark shortVowel) {
    const int x = w.FindLast(Role::R2);
    if (x <= 0 || !IsWeak(w[x].ch) || !IsShortVowel(w[x].v)) return;
    Seg& weak = w[x];
    Seg& prev = w[x - 1];
    if (IsLongAlif(prev)) {  // قَاوِل → قَائِل
        weak.ch = kHamza;
        return;
    }
    if (IsSilent(prev.v)) {  // يَقْوُلُ → يَقُولُ، أَقْوَمَ → أَقَامَ
        prev.v = weak.v;
        MakeLong(weak, LongLetterFor(weak.v));
    } else if (prev.v == Mark::Fatha) {  // قَوَلَ → قَالَ، اِخْتَيَرَ → اِخْتَارَ
        MakeLong(weak, kAlif);
    } else if (prev.v == Mark::Damma && weak.v == Mark::Kasra) {  // قُوِلَ → قِيلَ
        prev.v = Mark::Kasra;
        MakeLong(weak, kYa);
    } else {
        if (prev.v == Mark::Kasra) weak.ch = kYa;  // اِنْقِوَاد → اِنْقِيَاد
        return;
    }
    // A long vowel before a silent letter is shortened: قَالْتُ → قُلْتُ، يَقُولْ → يَقُلْ.
    if (x + 1 < w.size() && IsSilent(w[x + 1].v)) {
        w.erase(x);
        if (shortVowel != Mark::None) w[x - 1].v = shortVowel;
    }
}

void MakeMaqsura(Seg& s, bool pastAlif) {
    s.ch = pastAlif && s.ch == kWaw ? kAlif : kAlifMaqsura;
    s.v = Mark::None;
    s.role = Role::Maqsura;
}

void Defective(Word& w, bool pastAlif) {
    const int x = w.LastRadical();
    if (x <= 0 || !IsWeak(w[x].ch)) return;
    Seg& weak = w[x];
    Seg& prev = w[x - 1];
    Seg* next = x + 1 < w.size() ? &w[x + 1] : nullptr;
    if (IsLongAlif(prev)) {  // إِعْطَاي → إِعْطَاء، نِدَاي → نِدَاء
        weak.ch = kHamza;
        return;
    }
    const Mark pv = prev.v;
    if (next && (next->role == Role::PronWaw || next->role == Role::PronYa)) {
        // رَمَيُوا → رَمَوْا، يَرْمِيُونَ → يَرْمُونَ، تَدْعُوِينَ → تَدْعِينَ
        if (pv == Mark::Fatha)
            next->v = Mark::Sukun;
        else
            prev.v = next->role == Role::PronWaw ? Mark::Damma : Mark::Kasra;
        w.erase(x);
        return;
    }
    if (next && next->role == Role::PronAlif) return;  // دَعَوَا، يَرْمِيَانِ
    switch (weak.v) {
        case Mark::Jazm:  // لَمْ يَرْمِ
            w.erase(x);
            return;
        case Mark::Sukun:  // رَمَيْتُ keeps a diphthong; نَسِيْتُ → نَسِيتُ
            if (pv != Mark::Fatha) MakeLong(weak, pv == Mark::Damma ? kWaw : kYa);
            return;
        case Mark::Fatha:
            if (pv != Mark::Fatha) return;  // نَسِيَ، يَرْمِيَ
            if (!next) {
                MakeMaqsura(weak, pastAlif);  // رَمَى، دَعَا، لَنْ يَنْسَى
            } else if (next->ch == u'ت') {
                w.erase(x);  // رَمَتْ، رَمَتَا
            } else if (next->ch == u'ة') {
                MakeLong(weak, kAlif);  // مُنَادَيَة → مُنَادَاة
            }
            return;
        case Mark::Damma:  // يَرْمِي، يَدْعُو، يَنْسَى
            if (pv == Mark::Fatha)
                MakeMaqsura(weak, false);
            else if (pv == Mark::Damma || pv == Mark::Kasra)
                MakeLong(weak, pv == Mark::Damma ? kWaw : kYa);
            return;
        case Mark::TanDamm:  // رَامِيٌ → رَامٍ، مُعْطَيٌ → مُعْطًى
            if (pv == Mark::Kasra) {
                prev.v = Mark::TanKasr;
                w.erase(x);
            } else if (pv == Mark::Fatha) {
                prev.v = Mark::TanFath;
                MakeMaqsura(weak, false);
            }
            return;
        case Mark::TanFath:  // مَرْمَيًا → مَرْمًى; تَمَنِّيًا stays
            if (pv == Mark::Fatha) {
                prev.v = Mark::TanFath;
                MakeMaqsura(weak, false);
            }
            return;
        default:
            return;
    }
}

// Before the energetic nun the plural waw and feminine ya fall after their own vowel
// (يَكْتُبُنَّ، تَكْتُبِنَّ) but take a vowel after fatha (يَنْسَوُنَّ، تَنْسَيِنَّ).
void EnergeticPronouns(Word& w) {
    for (int i = 0; i + 1 < w.size(); ++i) {
        Seg& s = w[i];
        if (s.role != Role::PronWaw && s.role != Role::PronYa) continue;
        if (w[i + 1].ch != u'ن' || w[i + 1].v != Mark::Sukun) continue;
        if (s.v == Mark::None) {
            w.erase(i);
            --i;
        } else {
            s.v = s.role == Role::PronWaw ? Mark::Damma : Mark::Kasra;
        }
    }
}

}  // namespace

void ApplyWeakRules(Word& w, const RuleContext& ctx) {
    if (ctx.doubled) Doubled(w);
    if (ctx.hollow) Hollow(w, ctx.hollowShortVowel);
    if (ctx.defective) Defective(w, ctx.pastAlif);
    EnergeticPronouns(w);
}

void ApplySpellingRules(Word& w) {
    for (int i = 1; i < w.size(); ++i) {
        Seg& s = w[i];
        const Seg& prev = w[i - 1];
        if (s.ch == kHamza && IsSilent(s.v) && prev.ch == kHamza && IsShortVowel(prev.v)) {
            MakeLong(s, LongLetterFor(prev.v));
            continue;
        }
        if (!IsRadical(s.role) || !IsWeak(s.ch) || !IsSilent(s.v)) continue;
        const bool doubled = i + 1 < w.size() && w[i + 1].ch == s.ch;
        if (doubled) continue;
        if (prev.v == Mark::Kasra)
            MakeLong(s, kYa);
        else if (prev.v == Mark::Damma)
            MakeLong(s, kWaw);
    }
}

}  // namespace tervolan::morphology::detail
