#include "nouns.h"

#include <string_view>

namespace tervolan::morphology::detail {

namespace {

bool IsWeak(char16_t c) {
    return c == kWaw || c == kYa;
}

std::u16string FromPattern(const Verb& v, std::u16string_view pattern, const RuleContext& ctx,
                           const std::array<char16_t, 4>& root) {
    Word w = ParsePattern(pattern, v.Quadriliteral());
    FillRoot(w, root);
    AssimilateInfix(w, v);
    ApplyWeakRules(w, ctx);
    ApplySpellingRules(w);
    return Render(w);
}

RuleContext NounContext(const Verb& v) {
    RuleContext ctx;
    ctx.doubled = v.Doubled();
    ctx.hollow = v.Hollow();
    ctx.defective = v.Defective();
    return ctx;
}

// A participle of a derived form: مُ before the present stem, the ending as tanwin.
std::u16string Participle(const Verb& v, bool passive) {
    Word w = Stem(v, Cell::Marfu);
    // The vowel before the last radical marks the voice: مُتَعَلِّمٌ beside مُتَعَلَّمٌ, whatever
    // the present stem has there (يَتَعَلَّمُ).
    const int last = w.LastRadical();
    for (int i = last - 1; i >= 0; --i) {
        if (IsRadical(w[i].role)) {
            if (IsShortVowel(w[i].v)) w[i].v = passive ? Mark::Fatha : Mark::Kasra;
            break;
        }
    }
    w.insert(0, {u'م', Mark::Damma, Role::Affix});
    w.back().v = Mark::TanDamm;
    ApplyWeakRules(w, NounContext(v));
    ApplySpellingRules(w);
    return Render(w);
}

std::u16string_view DerivedMasdarPattern(const Verb& v) {
    const bool hollow = v.Hollow();
    const bool defective = v.Defective();
    switch (v.form) {
        case 2:
            return defective ? u"تَفْعِلَةً" : u"تَفْعِيلً";
        case 3:
            return u"مُفَاعَلَةً";
        case 4:
            return hollow ? u"إِفَالَةً" : u"إِفْعَالً";
        case 5:
            return defective ? u"تَفَعِّلً" : u"تَفَعُّلً";
        case 6:
            return defective ? u"تَفَاعِلً" : u"تَفَاعُلً";
        case 7:
            return u"اِنْفِعَالً";
        case 8:
            return u"اِفْتِعَالً";
        case 9:
            return u"اِفْعِلَالً";
        case 10:
            return hollow ? u"اِسْتِفَالَةً" : u"اِسْتِفْعَالً";
        case kQuadI:
            return u"فَعْلَلَةً";
        case kQuadII:
            return u"تَفَعْلُلً";
        case kQuadIV:
            return u"اِفْعِلْلَالً";
    }
    return {};
}

void BuildFormOne(const Verb& v, Nouns& n) {
    const RuleContext ctx = NounContext(v);
    const std::array<char16_t, 4> root = v.root;
    const bool assimilated = v.root[0] == kWaw;
    const char16_t r2 = v.root[1], r3 = v.root[2];

    if (v.Hollow() && r3 == kHamza) {
        n.fail = std::u16string(1, v.root[0]) + u"َاءٍ";  // جَاءٍ، شَاءٍ: the hamza moves back
    } else {
        n.fail = FromPattern(v, u"فَاعِلٌ", ctx, root);
    }

    if (!v.Intransitive()) {
        if (v.Defective())  // مَدْعُوٌّ، مَرْمِيٌّ
            n.maful = FromPattern(v, r3 == kWaw ? u"مَفْعُوٌّ" : u"مَفْعِيٌّ", ctx, root);
        else if (v.Hollow())  // مَقُولٌ، مَبِيعٌ
            n.maful = FromPattern(v, r2 == kWaw ? u"مَفُولٌ" : u"مَفِيلٌ", ctx, root);
        else
            n.maful = FromPattern(v, u"مَفْعُولٌ", ctx, root);
    }

    // مَفْعِل for a present in kasra and for و-initial roots (مَجْلِسٌ، مَوْعِدٌ), else مَفْعَل;
    // a weak last radical always takes مَفْعَل (مَرْمًى).
    const bool kasra = !v.Defective() && (v.presentVowel == Mark::Kasra || assimilated);
    n.masdarMimi = FromPattern(v, assimilated && !v.Defective() ? u"مَفْعِلً" : u"مَفْعَلً", ctx, root);
    n.zamanMakan = FromPattern(v, kasra ? u"مَفْعِلٌ" : u"مَفْعَلٌ", ctx, root);

    // The instrument keeps a weak middle letter as a consonant: مِقْوَدٌ، مِكْيَالٌ's مِفْعَل.
    RuleContext alatCtx = ctx;
    alatCtx.hollow = false;
    n.alat = FromPattern(v, u"مِفْعَلٌ", alatCtx, root);
}

}  // namespace

Nouns BuildNouns(const Verb& v) {
    Nouns n;
    if (v.form == 1) {
        BuildFormOne(v, n);
        return n;
    }
    std::array<char16_t, 4> root = v.root;
    if (IsWeak(v.Last())) root[v.radicals - 1] = kYa;  // دَعَا → اِسْتِدْعَاءً، تَمَنِّيًا
    n.masdar.push_back(FromPattern(v, DerivedMasdarPattern(v), NounContext(v), root));
    n.fail = Participle(v, false);
    n.zamanMakan = Participle(v, true);
    if (!v.Intransitive()) n.maful = n.zamanMakan;
    return n;
}

}  // namespace tervolan::morphology::detail
