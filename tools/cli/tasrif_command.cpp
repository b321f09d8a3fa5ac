/*
 * Runs the tasrif command: the cleaned word is looked up as the search box does, the verb
 * headwords are taken from the verb pane, and each headword is conjugated against its vocabulary
 * root. Each result prints either as a text block or as one JSON object per line. A conjugation
 * that fails prints its error under its headword and does not stop the loop, so only an empty verb
 * pane gives a failing exit code.
 */
#include "tasrif_command.h"

#include <string_view>
#include <vector>

#include "dictionary/data_check.h"
#include "dictionary/dictionary.h"
#include "dictionary/normalize.h"
#include "json_text.h"
#include "lookup/find_entries.h"
#include "morphology/tashrif.h"
#include "morphology/vocabulary_root.h"

namespace tervolan::cli {

namespace {

using morphology::Tashrif;

// The headwords of the verb pane, in the order shown: the text after "  =  " on each line.
std::vector<std::u16string> VerbHeadwords(std::u16string_view fiilText) {
    std::vector<std::u16string> out;
    size_t start = 0;
    while (start < fiilText.size()) {
        size_t end = fiilText.find(u"\r\n", start);
        if (end == std::u16string_view::npos) end = fiilText.size();
        const std::u16string_view line = fiilText.substr(start, end - start);
        const size_t eq = line.find(u"  =  ");
        // Lines without the separator are skipped. Adding 5 steps over the five-character "  =  ",
        // so "x  =  y" yields "y".
        if (eq != std::u16string_view::npos) out.emplace_back(line.substr(eq + 5));
        start = end + 2;
    }
    return out;
}

// Puts a space between every UTF-16 unit, so "abc" becomes "a b c" and an empty root stays empty.
std::string SpacedRoot(std::u16string_view root) {
    std::u16string out;
    for (char16_t c : root) {
        if (!out.empty()) out += u' ';
        out += c;
    }
    return dictionary::ToUtf8(out);
}

template <class Range>
std::string JsonArray(const Range& items) {
    std::string out = "[";
    for (const auto& s : items) {
        // A comma goes before every item after the first. The buffer has grown past "[" only once
        // an item is written, and an empty range gives "[]".
        if (out.size() > 1) out += ',';
        out += JsonString(s);
    }
    return out + "]";
}

void PrintJson(std::u16string_view headword, const morphology::TashrifResult& r,
               std::ostream& out) {
    out << "{\"headword\":" << JsonString(headword);
    // Without a table, only the headword and the error are written, and that object ends the line.
    if (!r.table) {
        out << ",\"error\":" << JsonString(dictionary::FromUtf8(r.error)) << "}\n";
        return;
    }
    const Tashrif& t = *r.table;
    // form is written as a bare number. The other fields are JSON strings or arrays in a fixed key
    // order.
    out << ",\"root\":" << JsonString(dictionary::FromUtf8(SpacedRoot(t.root)))
        << ",\"form\":" << t.form << ",\"bab\":" << JsonString(dictionary::FromUtf8(t.bab))
        << ",\"class\":" << JsonString(dictionary::FromUtf8(t.verbClass))
        << ",\"madhi\":" << JsonArray(t.madhi) << ",\"mudhari\":" << JsonArray(t.mudhari)
        << ",\"manshub\":" << JsonArray(t.manshub) << ",\"majzum\":" << JsonArray(t.majzum)
        << ",\"madhi_majhul\":" << JsonArray(t.madhiMajhul)
        << ",\"mudhari_majhul\":" << JsonArray(t.mudhariMajhul) << ",\"amr\":" << JsonArray(t.amr)
        << ",\"masdar\":" << JsonArray(t.masdar) << ",\"masdar_mimi\":" << JsonString(t.masdarMimi)
        << ",\"fail\":" << JsonString(t.fail) << ",\"maful\":" << JsonString(t.maful)
        << ",\"nahi\":" << JsonString(t.nahi) << ",\"zaman_makan\":" << JsonString(t.zamanMakan)
        << ",\"alat\":" << JsonString(t.alat) << "}\n";
}

std::string U8(std::u16string_view s) {
    return dictionary::ToUtf8(s);
}

std::string OrDash(std::u16string_view s) {
    // Empty forms print as "-" so that each tab-separated column and each summary slot keeps its
    // place.
    return s.empty() ? "-" : U8(s);
}

void PrintText(std::u16string_view headword, const morphology::TashrifResult& r,
               std::ostream& out) {
    out << U8(headword) << '\n';
    if (!r.table) {
        out << "  " << r.error << "\n\n";
        return;
    }
    const Tashrif& t = *r.table;
    out << "  akar " << SpacedRoot(t.root) << ", bentuk " << t.form;
    if (!t.bab.empty()) out << ", bab " << t.bab;
    out << ", " << t.verbClass << '\n';
    std::string masdar;
    for (const auto& m : t.masdar) masdar += (masdar.empty() ? "" : "، ") + U8(m);
    // Reads element 0 of madhi, mudhari and amr, so these must be non-empty whenever a table is
    // present. The masdar forms are joined with the Arabic comma.
    out << "  tashrif istilahi: " << U8(t.madhi[0]) << " – " << U8(t.mudhari[0]) << " – "
        << (masdar.empty() ? "-" : masdar) << " – " << OrDash(t.masdarMimi) << " – "
        << OrDash(t.fail) << " – " << OrDash(t.maful) << " – " << OrDash(t.amr[0]) << " – "
        << OrDash(t.nahi) << " – " << OrDash(t.zamanMakan) << " – " << OrDash(t.alat) << '\n';
    out << "  persona\tmadhi\tmudhari\tmanshub\tmajzum\tmadhi majhul\tmudhari majhul\n";
    const auto& labels = morphology::PersonLabels();
    // The row at index p reads index p of the six arrays, so each of them needs at least kPersons
    // entries. Only the two passive columns can be empty and print "-".
    for (int p = 0; p < morphology::kPersons; ++p) {
        out << "  " << labels[p] << '\t' << U8(t.madhi[p]) << '\t' << U8(t.mudhari[p]) << '\t'
            << U8(t.manshub[p]) << '\t' << U8(t.majzum[p]) << '\t' << OrDash(t.madhiMajhul[p])
            << '\t' << OrDash(t.mudhariMajhul[p]) << '\n';
    }
    out << "  amr:";
    for (const auto& a : t.amr) out << ' ' << U8(a);
    // The blank line separates one verb's block from the next.
    out << "\n\n";
}

}  // namespace

int Tasrif(const dictionary::Dictionary& dict, const std::string& word, bool json,
           std::ostream& out, std::ostream& err) {
    // The search box deletes these strings from whatever is typed or pasted into it.
    const std::u16string query =
        dictionary::RemoveDictLines(dictionary::FromUtf8(word), dict.DictLines);
    const lookup::LookupResult found = lookup::FindEntries(dict, query);
    const std::vector<std::u16string> verbs = VerbHeadwords(found.FiilText);
    // Only an empty verb pane fails; conjugation errors still return 0 below.
    if (verbs.empty()) {
        err << "tasrif: no verb found for \"" << word << "\"\n";
        return 1;
    }
    for (const auto& headword : verbs) {
        // Each headword is conjugated with the root the dictionary's vocabulary gives for it.
        const auto r = morphology::Conjugate(headword, morphology::VocabularyRoot(dict, headword));
        if (json)
            PrintJson(headword, r, out);
        else
            PrintText(headword, r, out);
    }
    // Flushes so that all results are written before the exit code is returned.
    out.flush();
    return 0;
}

}  // namespace tervolan::cli
