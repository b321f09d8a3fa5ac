/*
 * Collects the vocabulary entries of one Arabic root into a lookup result, and maps pane lines
 * back to their roots. Roots are compared through RootKey, which drops spaces and folds hamza
 * seats, bare alif and alif maqsura, so different spellings of a root match. RootRows scans
 * EntryList and RootList in step, groups verbs by the form the conjugation engine reports, and
 * stable-sorts the rows by group. RootResult fills the verb and non-verb pane texts in that order.
 * RootsOfPaneLines goes the other way, through a map keyed by pane line text.
 */
#include "root_listing.h"

#include "morphology/tashrif.h"

#include <algorithm>
#include <unordered_map>

#include "dictionary/dictionary.h"
#include "dictionary/normalize.h"

namespace tervolan::study {
namespace {

constexpr char16_t kShadda = u'\u0651';
constexpr char16_t kAlif = u'\u0627';
constexpr char16_t kTa = u'\u062A';

bool IsMark(char16_t c) {
    return (c >= u'\u064B' && c <= u'\u0652') || c == u'\u0670' || c == u'\u0640';
}
bool IsArabicLetter(char16_t c) {
    // Takes the block from hamza to yeh but leaves out tatweel, which lies inside that range.
    return c >= u'\u0621' && c <= u'\u064A' && c != u'\u0640';
}
bool IsHamza(char16_t c) {
    return c == u'\u0621' || c == u'\u0623' || c == u'\u0625' || c == u'\u0622' || c == u'\u0624' ||
           c == u'\u0626';
}
// Letters a root may write one way and a word another.
char16_t Fold(char16_t c) {
    // Every hamza form, bare or seated on alif, waw or yeh, folds to bare hamza; alif maqsura
    // folds to yeh.
    if (IsHamza(c)) return u'\u0621';
    if (c == u'\u0649') return u'\u064A';
    return c;
}

std::u16string RootKey(std::u16string_view root) {
    std::u16string key;
    for (char16_t c : root)
        if (c != u' ') key += c == kAlif ? u'\u0621' : Fold(c);
    return key;
}

std::u16string_view Line(std::u16string_view text, std::size_t& pos) {
    // Returns the text up to the next CR LF and moves pos past it. For "ab\r\ncd" the first call
    // gives "ab" with pos 4; the second gives "cd" with pos 8, past the size, which ends the
    // callers' loops.
    const std::size_t end = std::min(text.find(u"\r\n", pos), text.size());
    std::u16string_view line = text.substr(pos, end - pos);
    pos = end + 2;
    return line;
}

std::u16string PaneLineOf(const std::u16string& entry) {
    std::u16string line = lookup::MakePaneLine(entry);
    // The trim makes the key match lines as Line returns them, without the CR LF.
    line.resize(line.size() - 2);  // CR LF
    return line;
}

// "كَتَبَ – يَكْتُبُ – كِتَابَةً" -> "يَكْتُبُ".
std::u16string_view PresentOf(std::u16string_view headword) {
    constexpr std::u16string_view kDash = u" \u2013 ";
    const std::size_t from = headword.find(kDash);
    if (from == std::u16string_view::npos) return {};
    const std::u16string_view rest = headword.substr(from + kDash.size());
    return rest.substr(0, rest.find(kDash));
}

bool HasRoot(std::u16string_view root) {
    // An empty root or "-" counts as an entry with no root.
    return !root.empty() && root != u"-";
}

}  // namespace

// Returns 0 both when Conjugate yields no table and for quadriliteral tables.
int VerbForm(std::u16string_view headword, std::u16string_view root) {
    // The conjugation engine is the one place that knows a verb's form.
    const morphology::TashrifResult t = morphology::Conjugate(headword, root);
    // Quadriliteral verbs number their own forms; they follow the triliteral I–X.
    return t.table && !t.table->quadriliteral ? t.table->form : 0;
}

std::optional<std::u16string> ParseSpacedRoot(std::u16string_view text) {
    std::u16string root;
    std::size_t letters = 0;
    // spaceBefore starts true, so the first letter needs no space before it. Every later letter
    // must follow a space: "ك  ت ب " gives "ك ت ب", while "كتب" fails at its second letter. Only 2
    // to 5 letters pass.
    bool spaceBefore = true;
    for (char16_t c : text) {
        if (c == u' ') {
            spaceBefore = true;
            continue;
        }
        if (!IsArabicLetter(c) || !spaceBefore) return std::nullopt;
        if (!root.empty()) root += u' ';
        root += c;
        ++letters;
        spaceBefore = false;
    }
    if (letters < 2 || letters > 5) return std::nullopt;
    return root;
}

bool SameRoot(std::u16string_view a, std::u16string_view b) {
    return RootKey(a) == RootKey(b);
}

std::vector<std::int32_t> RootRows(const dictionary::Dictionary& dict, std::u16string_view root) {
    const std::u16string key = RootKey(root);
    struct Row {
        int group;  // 1..10 verb forms, 11 other verbs, 12 the rest
        std::int32_t row;
    };
    std::vector<Row> rows;
    // Only rows present in both lists are scanned, so a shorter RootList is never indexed past its
    // end.
    const auto count = std::min(dict.EntryList.size(), dict.RootList.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::u16string& entry = dict.EntryList[i];
        if (entry.empty() || !HasRoot(dict.RootList[i]) || RootKey(dict.RootList[i]) != key)
            continue;
        int group = 12;
        // Entries beginning with '0' are non-verbs and stay in group 12.
        if (entry[0] != u'0') {
            const int form = VerbForm(dictionary::EntryHeadword(entry), dict.RootList[i]);
            // Form X gives group 10; a verb with no recognised form gets group 11.
            group = form == 0 ? 11 : form;
        }
        rows.push_back({group, static_cast<std::int32_t>(i)});
    }
    // The stable sort keeps vocabulary order within each group.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.group < b.group; });
    std::vector<std::int32_t> out;
    for (const Row& r : rows) out.push_back(r.row);
    return out;
}

lookup::LookupResult RootResult(const dictionary::Dictionary& dict, std::u16string_view root) {
    lookup::LookupResult r;
    r.SearchWord = root;
    r.IsArabicQuery = true;
    for (std::int32_t row : RootRows(dict, root)) {
        const std::u16string& entry = dict.EntryList[row];
        const bool verb = entry[0] != u'0';
        (verb ? r.FiilText : r.IsimText) += lookup::MakePaneLine(entry);
        (verb ? r.VerbSeen : r.NonVerbSeen) = true;
        // Every row goes into a pane text, but MatchCount and IsimCount stop at kMaxMatchCount, so
        // the counts are capped while the texts are not.
        if (r.MatchCount < lookup::kMaxMatchCount) {
            ++r.MatchCount;
            if (!verb) ++r.IsimCount;
        }
    }
    r.Found = r.MatchCount > 0;
    return r;
}

std::u16string RootStatusText(std::u16string_view root, const lookup::LookupResult& r) {
    if (!r.Found) return u"Akar " + std::u16string(root) + u" tidak ditemukan.";
    return u"Akar " + std::u16string(root) + u": " + lookup::StatusText(r);
}

std::vector<std::u16string> RootsOfPaneLines(const dictionary::Dictionary& dict,
                                             std::u16string_view paneText) {
    // One pass over the vocabulary for all lines together.
    std::unordered_map<std::u16string, std::vector<std::u16string>> rootsOfLine;
    for (std::size_t pos = 0; pos < paneText.size();) {
        const std::u16string_view line = Line(paneText, pos);
        // try_emplace keeps one slot per distinct line, so repeated lines share their roots.
        if (!line.empty()) rootsOfLine.try_emplace(std::u16string(line));
    }
    const auto count = std::min(dict.EntryList.size(), dict.RootList.size());
    // Keys are never removed, so the emptiness test skips the scan only when the text had no
    // non-empty lines.
    for (std::size_t i = 0; i < count && !rootsOfLine.empty(); ++i) {
        if (dict.EntryList[i].empty() || !HasRoot(dict.RootList[i])) continue;
        const auto it = rootsOfLine.find(PaneLineOf(dict.EntryList[i]));
        if (it != rootsOfLine.end()) it->second.push_back(dict.RootList[i]);
    }
    std::vector<std::u16string> roots;
    for (std::size_t pos = 0; pos < paneText.size();) {
        const auto it = rootsOfLine.find(std::u16string(Line(paneText, pos)));
        // Empty lines have no key and are skipped; pos still advances inside Line, so continue
        // cannot loop forever.
        if (it == rootsOfLine.end()) continue;
        // Roots are added in the order lines first name them, and any root that is SameRoot as one
        // already listed is skipped. So "أ م ن" after "ا م ن" adds nothing.
        for (const auto& root : it->second)
            if (std::none_of(roots.begin(), roots.end(),
                             [&](const auto& known) { return SameRoot(known, root); }))
                roots.push_back(root);
    }
    return roots;
}

}  // namespace tervolan::study
