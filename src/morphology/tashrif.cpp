/*
 * Runs a headword through Analyse and, on success, fills a Tashrif with the root, public form
 * number, bab and class labels, the six verb rows, the amr, the nahi and the nouns. On failure
 * only the error is set. The Unvowelled functions flatten a finished Tashrif into a list of its
 * cells without harakat, each spelling once. They skip cells the verb lacks and add the untied
 * spellings of doubled verbs.
 */
#include "tashrif.h"

#include <algorithm>
#include <variant>

#include "analysis.h"
#include "nouns.h"
#include "paradigms.h"

namespace tervolan::morphology {

namespace {

using detail::Cell;
using detail::Mark;
using detail::Verb;

// Fatha/Damma gives "fa'ala–yaf'ulu", and any mark other than fatha or kasra is named as damma.
// The result is empty for derived and quadriliteral verbs.
std::string BabOf(const Verb& v) {
    if (v.form != 1 || v.Quadriliteral()) return {};
    auto name = [](Mark m, bool present) -> std::string {
        const char* a = present ? "yaf'" : "fa'";
        switch (m) {
            case Mark::Fatha:
                return std::string(a) + (present ? "alu" : "ala");
            case Mark::Kasra:
                return std::string(a) + (present ? "ilu" : "ila");
            default:
                return std::string(a) + (present ? "ulu" : "ula");
        }
    };
    return name(v.pastVowel, false) + "\u2013" + name(v.presentVowel, true);
}

bool IsWeak(char16_t c) {
    return c == detail::kWaw || c == detail::kYa;
}

// The first match wins. A weak letter plus another weak letter or a hamza makes the root
// doubly-weak (ر ء ي). Doubled comes before the positional checks, so و د د is doubled. Only the
// root is read, so derived forms of a doubled root stay doubled.
std::string ClassOf(const Verb& v) {
    const int n = v.radicals;
    int weak = 0, hamza = 0;
    for (int i = 0; i < n; ++i) {
        weak += IsWeak(v.root[i]);
        hamza += v.root[i] == detail::kHamza;
    }
    if (weak >= 1 && weak + hamza >= 2) return "doubly-weak";
    if (n == 3 && v.root[1] == v.root[2]) return "doubled";
    if (IsWeak(v.root[0])) return "assimilated";
    if (n == 3 && IsWeak(v.root[1])) return "hollow";
    if (IsWeak(v.root[n - 1])) return "defective";
    if (v.root[0] == detail::kHamza) return "hamzated-first";
    if (v.root[n - 1] == detail::kHamza) return "hamzated-last";
    if (hamza) return "hamzated-middle";
    return "sound";
}

// kQuadI, kQuadII and kQuadIV become 1, 2 and 4; the quadriliteral flag tells them apart from the
// triliteral forms.
int PublicForm(int form) {
    switch (form) {
        case detail::kQuadI:
            return 1;
        case detail::kQuadII:
            return 2;
        case detail::kQuadIV:
            return 4;
        default:
            return form;
    }
}

// Removes U+064B–U+0652 (tanwin, short vowels, shadda, sukun) and folds أ, إ and آ into ا; ء, ؤ
// and ئ pass through.
void StripInto(std::u16string_view s, std::u16string& out) {
    out.clear();
    for (char16_t c : s) {
        if (c >= 0x064B && c <= 0x0652) continue;
        if (c == u'أ' || c == u'إ' || c == u'آ') c = u'ا';
        out += c;
    }
}

}  // namespace

TashrifResult Conjugate(std::u16string_view headword, std::u16string_view rootHint) {
    TashrifResult r;
    auto analysed = detail::Analyse(headword, rootHint);
    if (auto* e = std::get_if<std::string>(&analysed)) {
        r.error = "cannot conjugate: " + *e;
        return r;
    }
    const detail::Analysis& a = std::get<detail::Analysis>(analysed);
    const Verb& v = a.verb;
    Tashrif t;
    t.headword = headword;
    for (int i = 0; i < v.radicals; ++i) t.root += v.root[i];
    t.form = PublicForm(v.form);
    t.quadriliteral = v.Quadriliteral();
    t.bab = BabOf(v);
    t.verbClass = ClassOf(v);
    detail::BuildRow(v, Cell::Past, t.madhi);
    detail::BuildRow(v, Cell::Marfu, t.mudhari);
    detail::BuildRow(v, Cell::Manshub, t.manshub);
    detail::BuildRow(v, Cell::Majzum, t.majzum);
    detail::BuildRow(v, Cell::PastPassive, t.madhiMajhul);
    detail::BuildRow(v, Cell::MarfuPassive, t.mudhariMajhul);
    detail::BuildAmr(v, t.amr);
    detail::Nouns nouns = detail::BuildNouns(v);
    t.masdar = v.form == 1 ? a.masdar : std::move(nouns.masdar);
    t.masdarMimi = std::move(nouns.masdarMimi);
    t.fail = std::move(nouns.fail);
    t.maful = std::move(nouns.maful);
    t.zamanMakan = std::move(nouns.zamanMakan);
    t.alat = std::move(nouns.alat);
    // The prohibition is لَا plus the jussive of أنتَ (person 6), e.g. لَا تَكْتُبْ.
    t.nahi = u"لَا " + t.majzum[6];
    r.table = std::move(t);
    return r;
}

// Same fourteen-person order as the rows.
const std::array<std::string_view, kPersons>& PersonLabels() {
    static const std::array<std::string_view, kPersons> kLabels = {
        "dia (lk)",    "mereka berdua (lk)", "mereka (lk)", "dia (pr)",    "mereka berdua (pr)",
        "mereka (pr)", "kamu (lk)",          "kamu berdua", "kalian (lk)", "kamu (pr)",
        "kamu berdua", "kalian (pr)",        "saya",        "kami"};
    return kLabels;
}

namespace {

// Keeps the first occurrence and its position. Stripping makes duplicates common: كَتَبَ and
// كُتِبَ both become كتب.
void AddOnce(std::u16string plain, std::vector<std::u16string>& out) {
    if (std::find(out.begin(), out.end(), plain) == out.end()) out.push_back(std::move(plain));
}

void AddUnvowelled(std::u16string_view s, std::vector<std::u16string>& out) {
    if (s.empty()) return;
    std::u16string plain;
    StripInto(s, plain);
    AddOnce(std::move(plain), out);
}

// The untied jussive and amr of a doubled verb, as the Qur'an writes them beside the tied
// ones: يَمُدَّ is also يَمْدُدْ, مُدَّ also اُمْدُدْ, اِسْتَغِلَّ also اِسْتَغْلِلْ. Only cells that end in
// the doubled radical have one.
void AddUntied(const Tashrif& t, std::u16string_view s, bool amr,
               std::vector<std::u16string>& out) {
    if (s.size() < 3 || s.back() != u'\u064E' || s[s.size() - 2] != u'\u0651') return;
    std::u16string plain;
    StripInto(s, plain);
    if (plain.empty()) return;
    plain += plain.back();
    // Form I's amr loses the vowel of its first letter and needs the alif wasl again.
    if (amr && t.form == 1 && !t.quadriliteral) plain.insert(plain.begin(), u'\u0627');
    AddOnce(std::move(plain), out);
}

void AddUnvowelledVerbForms(const Tashrif& t, std::vector<std::u16string>& out) {
    for (const PersonRow* row :
         {&t.madhi, &t.mudhari, &t.manshub, &t.majzum, &t.madhiMajhul, &t.mudhariMajhul})
        for (const auto& s : *row) AddUnvowelled(s, out);
    for (const auto& s : t.amr) AddUnvowelled(s, out);
    // Gated on ClassOf's label, so doubly-weak roots with a repeated radical get no untied forms.
    if (t.verbClass != "doubled") return;
    for (const auto& s : t.majzum) AddUntied(t, s, false, out);
    for (const auto& s : t.amr) AddUntied(t, s, true, out);
}

}  // namespace

std::vector<std::u16string> UnvowelledVerbForms(const Tashrif& t) {
    std::vector<std::u16string> out;
    AddUnvowelledVerbForms(t, out);
    return out;
}

std::vector<std::u16string> UnvowelledForms(const Tashrif& t) {
    std::vector<std::u16string> out;
    AddUnvowelledVerbForms(t, out);
    for (const auto& s : t.masdar) AddUnvowelled(s, out);
    for (const auto* s : {&t.masdarMimi, &t.fail, &t.maful, &t.zamanMakan, &t.alat})
        AddUnvowelled(*s, out);
    return out;
}

}  // namespace tervolan::morphology
