#include "verb_forms.h"

#include <algorithm>
#include <unordered_set>

#include "dictionary/dictionary.h"
#include "dictionary/field_reader.h"
#include "dictionary/normalize.h"
#include "lookup/affix_rules.h"
#include "lookup/clitic_analysis.h"
#include "morphology/tashrif.h"

namespace tervolan::vocabulary {
namespace {

// The entries as the program would load them, index built from the hand-listed forms.
void LoadHandForms(dictionary::Dictionary& d, const std::vector<dictionary::TsvEntry>& entries,
                   const std::vector<std::u16string>& alphabet) {
    for (size_t i = 0; i < alphabet.size() && i < d.AlphabetList.size(); ++i)
        d.AlphabetList[i] = alphabet[i];
    d.LoadVocabularyBytes(dictionary::FormatVocabulary(entries), true);
    d.UseGroupedIndex();
}

enum class Landing { OnEntry, Elsewhere, Nowhere };

constexpr size_t kMaxSharedEntries = 1;

// Where looking `form` up lands, as a search would run it: the cascade, then the second look
// at stacked clitics. `rows` receives the entries it lands on.
Landing WhereLands(const dictionary::Dictionary& d, const std::u16string& form, std::int32_t row,
                   std::vector<std::int32_t>& rows) {
    rows.clear();
    std::u16string word = form;
    if (lookup::FindDictionaryForm(d, word) < 0) {
        auto peeled = lookup::PeelClitics(d, word);
        if (!peeled) return Landing::Nowhere;
        word = std::move(*peeled);
    }
    std::int32_t from = 0, to = 0;
    d.CheckIndex(word, from, to);
    bool found = false;
    const bool exact = word == form;
    d.ForEachKeyPosition(word, from, to, [&](std::int32_t p) {
        // Entries that list the form itself stay in the results whatever is added; only
        // those reached through an affix rule would be hidden by a new exact form.
        if (!exact) rows.push_back(d.IndexList[p].Row);
        found = found || d.IndexList[p].Row == row;
        return true;
    });
    return found ? Landing::OnEntry : Landing::Elsewhere;
}

}  // namespace

DerivedForms AddGeneratedVerbForms(std::vector<dictionary::TsvEntry>& entries,
                                   const std::vector<std::u16string>& alphabet) {
    DerivedForms out;
    dictionary::Dictionary d;
    LoadHandForms(d, entries, alphabet);
    std::vector<std::u16string> additions(entries.size());
    std::vector<std::int32_t> rows;
    // A form listed for the verb would hide the words the lookup reached before (قولا, the
    // accusative of قول, is also the dual amr of قال): they get the form too, so both show.
    auto addTo = [&](size_t entry, const std::u16string& form) {
        std::u16string& list = additions[entry];
        const std::u16string padded = u" " + form;
        if (list.find(padded + u" ") != std::u16string::npos ||
            (list.size() >= padded.size() && list.ends_with(padded)))
            return;
        list += padded;
        ++out.formsAdded;
    };
    for (size_t i = 0; i < entries.size(); ++i) {
        dictionary::TsvEntry& e = entries[i];
        if (e.kind != 1) continue;
        ++out.verbs;
        const morphology::TashrifResult t = morphology::Conjugate(e.headword, e.root);
        if (!t.table) {
            out.refused.emplace_back(&e, t.error);
            continue;
        }
        ++out.conjugated;
        std::unordered_set<std::u16string> own;
        for (std::u16string_view form : dictionary::Split(e.forms, u' ')) own.emplace(form);
        // A sound verb's forms that find nothing keep to the affix rules' reach (the index
        // could not hold them all); those that land on another word are listed, as are every
        // weak verb's changed stems.
        const bool sound = t.table->verbClass == "sound";
        for (const std::u16string& form : morphology::UnvowelledVerbForms(*t.table)) {
            if (form.size() < 2 || own.count(form)) continue;
            const Landing landing = WhereLands(d, form, static_cast<std::int32_t>(i), rows);
            if (landing == Landing::OnEntry || (sound && landing == Landing::Nowhere)) continue;
            addTo(i, form);
            own.insert(form);
            // Only a few words stand behind one spelling; a key shared by many entries is a
            // name or particle stem that a verb form should not repeat everywhere.
            if (rows.size() <= kMaxSharedEntries)
                for (std::int32_t other : rows)
                    if (other >= 0 && static_cast<size_t>(other) < entries.size())
                        addTo(other, form);
        }
    }
    // Appended after every verb has been weighed against the same hand-listed index, so the
    // result does not depend on the order of the files.
    for (size_t i = 0; i < entries.size(); ++i) entries[i].forms += additions[i];
    return out;
}

void CheckVerbForms(const std::vector<dictionary::TsvEntry>& entries,
                    std::vector<dictionary::Problem>& problems) {
    for (const dictionary::TsvEntry& e : entries) {
        if (e.kind != 1) continue;
        const morphology::TashrifResult t = morphology::Conjugate(e.headword, e.root);
        if (!t.table) continue;
        std::unordered_set<std::u16string> made;
        for (std::u16string& f : morphology::UnvowelledForms(*t.table)) made.insert(std::move(f));
        for (std::u16string_view part : dictionary::Split(e.headword, u' ')) {
            std::u16string word = dictionary::StripHarakat(part);
            // The masdars are separated by the Arabic comma.
            if (!word.empty() && word.back() == u'\u060C') word.pop_back();
            // نَصْرًا is listed as نصر: the alif only carries the tanwin.
            if (word.size() > 2 && word.back() == u'\u0627' && part.find(u'\u064B') != part.npos)
                made.insert(word.substr(0, word.size() - 1));
            if (!word.empty()) made.insert(std::move(word));
        }
        std::unordered_set<std::u16string> marked(e.exceptions.begin(), e.exceptions.end());
        for (std::u16string_view part : dictionary::Split(e.forms, u' ')) {
            const std::u16string form(part);
            if (form.empty() || marked.count(form)) continue;
            // Spellings a stem takes before a pronoun or an ending: ى is written ا and ة
            // ت (اصطفاه، نجاتكم), the alif after و goes (صلبوه), and the past stem stands
            // without its ت or نا (دعو of دعوت، مدد of مددت).
            auto isMade = [&](std::u16string_view stem) {
                std::u16string w(stem);
                if (made.count(w)) return true;
                if (w.size() < 2) return false;
                if (made.count(w + u"\u062A") || made.count(w + u"\u0646\u0627")) return true;
                if (w.back() == u'\u0648') return made.count(w + u"\u0627") > 0;
                if (w.back() == u'\u0627')
                    w.back() = u'\u0649';
                else if (w.back() == u'\u062A')
                    w.back() = u'\u0629';
                else
                    return false;
                return made.count(w) > 0;
            };
            if (isMade(form)) continue;
            const auto stems = lookup::CliticStems(form);
            if (std::any_of(stems.begin(), stems.end(), isMade)) continue;
            problems.push_back(
                {e.file, e.line,
                 "verb form " + dictionary::ToUtf8(form) +
                     " is not an inflection of this headword: list it under its own word, or "
                     "write it " +
                     dictionary::ToUtf8(std::u16string(1, dictionary::kExceptionMark) + form) +
                     " if it belongs here although no rule makes it"});
        }
    }
}

}  // namespace tervolan::vocabulary
