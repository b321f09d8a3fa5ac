/*
 * Turns a Verb into its written cells. Stem parses the form's pattern, writes in the root from
 * WorkingRoot, sets Form I's vowels and applies Form VIII assimilation. BuildWith then adds the
 * person prefix and the ending from the person tables, runs the weak and spelling rules on the
 * whole word and renders it. BuildRow computes the stem and RuleContext once for all fourteen
 * persons. BuildAmr reuses the jussive stem and then adds an alif wasl or Form IV's hamza.
 */
#include "paradigms.h"

#include <string_view>

#include "weak_rules.h"

namespace tervolan::morphology::detail {

namespace {

bool IsWeak(char16_t c) {
    return c == kWaw || c == kYa;
}

struct FormPatterns {
    std::u16string_view past, present, pastPassive, presentPassive;
    Mark prefixVowel;
};

// Stems of the four tenses, present without its prefix. Form I's vowels come from the verb.
const FormPatterns& PatternsOf(int form) {
    // Indexed by form minus one, so form must lie in 1–14, and form 13 has an empty row between
    // kQuadII and kQuadIV. The empty passive patterns of Forms VII, IX and kQuadIV are never
    // parsed: those forms are Intransitive, so HasCell rejects their passive cells.
    static const FormPatterns kForms[] = {
        {u"فَعَل", u"فْعَل", u"فُعِل", u"فْعَل", Mark::Fatha},
        {u"فَعَّل", u"فَعِّل", u"فُعِّل", u"فَعَّل", Mark::Damma},
        {u"فَاعَل", u"فَاعِل", u"فُوعِل", u"فَاعَل", Mark::Damma},
        {u"أَفْعَل", u"فْعِل", u"أُفْعِل", u"فْعَل", Mark::Damma},
        {u"تَفَعَّل", u"تَفَعَّل", u"تُفُعِّل", u"تَفَعَّل", Mark::Fatha},
        {u"تَفَاعَل", u"تَفَاعَل", u"تُفُوعِل", u"تَفَاعَل", Mark::Fatha},
        {u"اِنْفَعَل", u"نْفَعِل", u"", u"", Mark::Fatha},
        {u"اِفْتَعَل", u"فْتَعِل", u"اُفْتُعِل", u"فْتَعَل", Mark::Fatha},
        {u"اِفْعَلَل", u"فْعَلِل", u"", u"", Mark::Fatha},
        {u"اِسْتَفْعَل", u"سْتَفْعِل", u"اُسْتُفْعِل", u"سْتَفْعَل", Mark::Fatha},
        {u"فَعْلَل", u"فَعْلِل", u"فُعْلِل", u"فَعْلَل", Mark::Damma},
        {u"تَفَعْلَل", u"تَفَعْلَل", u"تُفُعْلِل", u"تَفَعْلَل", Mark::Fatha},
        {},
        {u"اِفْعَلْلَل", u"فْعَلْلِل", u"", u"", Mark::Fatha},
    };
    return kForms[form - 1];
}

// last replaces the vowel of the stem's last segment. pron, unless it is Affix, adds the pronoun
// letter و, ي or the dual alif. wiqaya adds a silent alif after it, and rest is suffix text that
// EndingOf parses.
struct Ending {
    Mark last;  // vowel of the last radical
    Role pron;  // Affix: no pronoun letter
    bool wiqaya;
    std::u16string_view rest;
};

constexpr Role kNo = Role::Affix, kWa = Role::PronWaw, kYaP = Role::PronYa, kDual = Role::PronAlif;
constexpr Mark kA = Mark::Fatha, kU = Mark::Damma, kI = Mark::Kasra, kS = Mark::Sukun,
               kJ = Mark::Jazm;

// Person order: هو هما هم هي هما هن أنتَ أنتما أنتم أنتِ أنتما أنتن أنا نحن.
constexpr Ending kPast[14] = {
    {kA, kNo, false, u""},  {kA, kDual, false, u""},  {kU, kWa, true, u""},
    {kA, kNo, false, u"تْ"}, {kA, kNo, false, u"تَا"},  {kS, kNo, false, u"نَ"},
    {kS, kNo, false, u"تَ"}, {kS, kNo, false, u"تُمَا"}, {kS, kNo, false, u"تُمْ"},
    {kS, kNo, false, u"تِ"}, {kS, kNo, false, u"تُمَا"}, {kS, kNo, false, u"تُنَّ"},
    {kS, kNo, false, u"تُ"}, {kS, kNo, false, u"نَا"},
};
// In the indicative the duals, the masculine plurals and أنتِ end in نِ or نَ after their pronoun
// letter. The feminine plurals take sukun and نَ here and in the next two tables.
constexpr Ending kMarfu[14] = {
    {kU, kNo, false, u""},   {kA, kDual, false, u"نِ"}, {kU, kWa, false, u"نَ"},
    {kU, kNo, false, u""},   {kA, kDual, false, u"نِ"}, {kS, kNo, false, u"نَ"},
    {kU, kNo, false, u""},   {kA, kDual, false, u"نِ"}, {kU, kWa, false, u"نَ"},
    {kI, kYaP, false, u"نَ"}, {kA, kDual, false, u"نِ"}, {kS, kNo, false, u"نَ"},
    {kU, kNo, false, u""},   {kU, kNo, false, u""},
};
// Subjunctive and jussive drop that نِ/نَ and give the masculine plurals the wiqaya alif, as in
// the past هم.
constexpr Ending kManshub[14] = {
    {kA, kNo, false, u""},  {kA, kDual, false, u""}, {kU, kWa, true, u""},
    {kA, kNo, false, u""},  {kA, kDual, false, u""}, {kS, kNo, false, u"نَ"},
    {kA, kNo, false, u""},  {kA, kDual, false, u""}, {kU, kWa, true, u""},
    {kI, kYaP, false, u""}, {kA, kDual, false, u""}, {kS, kNo, false, u"نَ"},
    {kA, kNo, false, u""},  {kA, kNo, false, u""},
};
constexpr Ending kMajzum[14] = {
    {kJ, kNo, false, u""},  {kA, kDual, false, u""}, {kU, kWa, true, u""},
    {kJ, kNo, false, u""},  {kA, kDual, false, u""}, {kS, kNo, false, u"نَ"},
    {kJ, kNo, false, u""},  {kA, kDual, false, u""}, {kU, kWa, true, u""},
    {kI, kYaP, false, u""}, {kA, kDual, false, u""}, {kS, kNo, false, u"نَ"},
    {kJ, kNo, false, u""},  {kJ, kNo, false, u""},
};
constexpr Ending kMuakkad[14] = {
    {kA, kNo, false, u"نَّ"},  {kA, kDual, false, u"نِّ"}, {kU, kWa, false, u"نَّ"},
    {kA, kNo, false, u"نَّ"},  {kA, kDual, false, u"نِّ"}, {kS, kNo, false, u"نَانِّ"},
    {kA, kNo, false, u"نَّ"},  {kA, kDual, false, u"نِّ"}, {kU, kWa, false, u"نَّ"},
    {kI, kYaP, false, u"نَّ"}, {kA, kDual, false, u"نِّ"}, {kS, kNo, false, u"نَانِّ"},
    {kA, kNo, false, u"نَّ"},  {kA, kNo, false, u"نَّ"},
};
// Present prefix per person: ي for هو, هما, هم and هن; ت for هي, هما (f) and every second person;
// hamza for أنا; ن for نحن.
constexpr char16_t kPrefixLetter[14] = {u'ي', u'ي', u'ي', u'ت', u'ت', u'ي',   u'ت',
                                        u'ت', u'ت', u'ت', u'ت', u'ت', kHamza, u'ن'};

int TableOf(Cell cell) {
    switch (cell) {
        case Cell::Past:
        case Cell::PastPassive:
            return 0;
        case Cell::Marfu:
        case Cell::MarfuPassive:
            return 1;
        case Cell::Manshub:
            return 2;
        case Cell::Majzum:
            return 3;
        case Cell::Muakkad:
            return 4;
    }
    return 0;
}

constexpr const Ending* kTables[5] = {kPast, kMarfu, kManshub, kMajzum, kMuakkad};

// The ending of one person with its suffix letters parsed once.
struct ParsedEnding {
    const Ending* ending;
    Word rest;
};

// All 5×14 suffixes are parsed once, on the first call, into a function-local static. table must
// be 0–4 and person 0–13.
const ParsedEnding& EndingOf(int table, int person) {
    static const auto parsed = [] {
        std::array<std::array<ParsedEnding, 14>, 5> t{};
        for (int k = 0; k < 5; ++k)
            for (int p = 0; p < 14; ++p)
                t[k][p] = {&kTables[k][p], ParsePattern(kTables[k][p].rest, false)};
        return t;
    }();
    return parsed[table][person];
}

// w must be non-empty, because the ending's vowel overwrites w.back(), the stem's last radical.
// Past هم (person 2) on كَتَب puts damma on ب, then the PronWaw و and the wiqaya alif: كَتَبُوا.
void AppendEnding(Word& w, const ParsedEnding& pe) {
    const Ending& e = *pe.ending;
    w.back().v = e.last;
    if (e.pron == Role::PronWaw) w.push_back({kWaw, Mark::None, e.pron});
    if (e.pron == Role::PronYa) w.push_back({kYa, Mark::None, e.pron});
    if (e.pron == Role::PronAlif) w.push_back({kAlif, Mark::None, e.pron});
    if (e.wiqaya) w.push_back({kAlif, Mark::None, Role::Wiqaya});
    w.append(pe.rest);
}

bool IsPast(Cell c) {
    return c == Cell::Past || c == Cell::PastPassive;
}
bool IsPassive(Cell c) {
    return c == Cell::PastPassive || c == Cell::MarfuPassive;
}

// رَأَى drops its hamza in the present (يَرَى) and all through Form IV (أَرَى، يُرِي).
bool DropsHamzaOfRaa(const Verb& v, Cell cell) {
    const bool raa = v.root[0] == u'ر' && v.root[1] == kHamza && v.root[2] == kYa;
    return raa && v.radicals == 3 && (v.form == 4 || (v.form == 1 && !IsPast(cell)));
}

}  // namespace

// A final و stays only in two places: Form I's active past when the past vowel isn't kasra
// (دَعَا), and its active present when the present vowel is damma (يَدْعُو). Every passive and
// derived cell, and رَضِيَ's past, writes ي. Other roots come back unchanged.
std::array<char16_t, 4> WorkingRoot(const Verb& v, Cell cell) {
    std::array<char16_t, 4> r = v.root;
    char16_t& last = r[v.radicals - 1];
    if (last != kWaw) return r;
    bool keep = false;
    if (v.form == 1 && cell == Cell::Past) keep = v.pastVowel != Mark::Kasra;
    if (v.form == 1 && !IsPast(cell) && !IsPassive(cell)) keep = v.presentVowel == Mark::Damma;
    if (!keep) last = kYa;
    return r;
}

void AssimilateInfix(Word& w, const Verb& v) {
    if (v.form != 8) return;
    for (int i = 0; i + 1 < w.size(); ++i) {
        if (w[i].role != Role::R1 || w[i + 1].ch != u'ت') continue;
        Seg& c1 = w[i];
        Seg& t = w[i + 1];
        switch (c1.ch) {
            case u'ص':
            case u'ض':
            case u'ط':
            case u'ظ':
                t.ch = u'ط';
                break;
            case u'د':
            case u'ز':
                t.ch = u'د';
                break;
            case u'ذ':  // اِدَّخَرَ، اِدَّكَرَ: both letters become د
                c1.ch = u'د';
                t.ch = u'د';
                break;
            case kWaw:
            case kYa:
                c1.ch = u'ت';
                break;
            case kHamza:
                if (v.assimilateHamza) c1.ch = u'ت';
                break;
            default:
                break;
        }
        return;
    }
}

namespace {

// The hamza's vowel moves to the letter before it and the hamza is removed, so the present stem
// رْأَي becomes رَي. With no R2, or an R2 at index 0, w is left unchanged.
void DropRaaHamza(Word& w) {
    const int h = w.FindLast(Role::R2);
    if (h <= 0) return;
    w[h - 1].v = w[h].v;
    w.erase(h);
}

}  // namespace

Word Stem(const Verb& v, Cell cell) {
    const FormPatterns& f = PatternsOf(v.form);
    std::u16string_view pattern;
    switch (cell) {
        case Cell::Past:
            pattern = f.past;
            break;
        case Cell::PastPassive:
            pattern = f.pastPassive;
            break;
        case Cell::MarfuPassive:
            pattern = f.presentPassive;
            break;
        default:
            pattern = f.present;
            break;
    }
    Word w = ParsePattern(pattern, v.Quadriliteral());
    FillRoot(w, WorkingRoot(v, cell));
    // Form I's active patterns carry a placeholder vowel on R2, which the verb's own vowel
    // replaces; the passive patterns are fixed. dropFirstWaw removes R1 only in the four active
    // present moods (يَعِدُ), so the passives keep it.
    if (v.form == 1 && !IsPassive(cell)) {
        const int c2 = w.FindLast(Role::R2);
        w[c2].v = cell == Cell::Past ? v.pastVowel : v.presentVowel;
        if (!IsPast(cell) && v.dropFirstWaw) w.erase(w.FindLast(Role::R1));
    }
    AssimilateInfix(w, v);
    if (DropsHamzaOfRaa(v, cell)) DropRaaHamza(w);
    return w;
}

// Only Form I's past gets the extra fields. A hollow verb's middle takes damma when it is و and
// the past vowel isn't kasra (قُلْتُ), and kasra otherwise (بِعْتُ). pastAlif covers the final-و
// verbs whose و WorkingRoot keeps in the past (دَعَا).
RuleContext ContextFor(const Verb& v, Cell cell) {
    RuleContext ctx;
    ctx.doubled = v.Doubled();
    ctx.hollow = v.Hollow();
    ctx.defective = v.Defective();
    if (v.form == 1 && cell == Cell::Past) {
        if (ctx.hollow)
            ctx.hollowShortVowel =
                v.root[1] == kWaw && v.pastVowel != Mark::Kasra ? Mark::Damma : Mark::Kasra;
        ctx.pastAlif = v.Last() == kWaw && v.pastVowel != Mark::Kasra;
    }
    return ctx;
}

namespace {

bool HasCell(const Verb& v, Cell cell) {
    return !IsPassive(cell) || !v.Intransitive();
}

// Passive prefixes always take damma. Active ones take the form's prefixVowel: damma for II, III,
// IV and kQuadI, fatha otherwise.
Mark PrefixVowel(const Verb& v, Cell cell) {
    return IsPassive(cell) ? Mark::Damma : PatternsOf(v.form).prefixVowel;
}

// out is cleared first, so a reused Row entry is overwritten. The weak and spelling rules run only
// once the prefix and ending are attached.
void BuildWith(const Verb& v, Cell cell, const Word& stem, const RuleContext& ctx, int person,
               std::u16string& out) {
    Word w;
    if (!IsPast(cell)) w.push_back({kPrefixLetter[person], PrefixVowel(v, cell), Role::Affix});
    w.append(stem);
    AppendEnding(w, EndingOf(TableOf(cell), person));
    ApplyWeakRules(w, ctx);
    ApplySpellingRules(w);
    out.clear();
    RenderTo(w, out);
}

}  // namespace

bool Verb::Hollow() const {
    return radicals == 3 && IsWeak(root[1]) && !IsWeak(root[2]) && !middleSound &&
           (form == 1 || form == 4 || form == 7 || form == 8 || form == 10);
}

bool Verb::Defective() const {
    return IsWeak(Last());
}

// Forms IX and kQuadIV double their last radical in the pattern itself, so any root counts for
// them. Forms II and V are left out because their pattern's shadda falls on the middle radical.
bool Verb::Doubled() const {
    if (form == 9 || form == kQuadIV) return true;
    // حَيِيَ keeps its two ي apart: a weak pair is defective, not doubled.
    if (radicals != 3 || root[1] != root[2] || IsWeak(root[2])) return false;
    return form == 1 || form == 3 || form == 4 || form == 6 || form == 7 || form == 8 || form == 10;
}

bool Verb::Intransitive() const {
    return (form == 1 && pastVowel == Mark::Damma) || form == 7 || form == 9 || form == kQuadIV;
}

void BuildRow(const Verb& v, Cell cell, Row& out) {
    if (!HasCell(v, cell)) {
        for (auto& s : out) s.clear();
        return;
    }
    const Word stem = Stem(v, cell);
    const RuleContext ctx = ContextFor(v, cell);
    for (int p = 0; p < 14; ++p) BuildWith(v, cell, stem, ctx, p, out[p]);
}

std::u16string BuildOne(const Verb& v, Cell cell, int person) {
    std::u16string out;
    if (HasCell(v, cell)) BuildWith(v, cell, Stem(v, cell), ContextFor(v, cell), person, out);
    return out;
}

// Uses the jussive stem with no person prefix and the jussive endings of persons 6–11, so out[0]
// is أنتَ and out[5] is أنتن.
void BuildAmr(const Verb& v, std::array<std::u16string, 6>& out) {
    const Word stem = Stem(v, Cell::Majzum);
    const RuleContext ctx = ContextFor(v, Cell::Majzum);
    const bool hamzaFalls =
        v.form == 1 && v.radicals == 3 && v.root[0] == kHamza &&
        ((v.root[1] == u'خ' && v.root[2] == u'ذ') || (v.root[1] == u'ك' && v.root[2] == u'ل') ||
         (v.root[1] == u'م' && v.root[2] == u'ر'));
    for (int k = 0; k < 6; ++k) {
        Word w = stem;
        AppendEnding(w, EndingOf(3, 6 + k));
        ApplyWeakRules(w, ctx);
        // Removing the hamza first leaves a vowelled first letter, so no alif wasl follows: أْخُذْ
        // becomes خُذْ.
        if (hamzaFalls && w[0].ch == kHamza && IsSilent(w[0].v)) w.erase(0);  // خُذْ، كُلْ، مُرْ
        if (v.form == 4) {
            w.insert(0, {kHamza, Mark::Fatha, Role::Affix});  // أَكْرِمْ: hamzat qat'
        } else if (IsSilent(w[0].v)) {
            const bool damma = v.form == 1 && v.presentVowel == Mark::Damma;
            w.insert(0, {kAlif, damma ? Mark::Damma : Mark::Kasra, Role::Wasl});
        }
        ApplySpellingRules(w);
        out[k] = Render(w);
    }
}

}  // namespace tervolan::morphology::detail
