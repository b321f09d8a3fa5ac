// Properties over every verb of the shipped vocabulary (data/vocabulary/*.tsv): each one
// conjugates or is refused with a reason, its forms are fully vowelled, and each form,
// unvowelled, leads the lookup back to this verb or to a word of the same root.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "dictionary/data_check.h"
#include "dictionary/dictionary.h"
#include "lookup/find_entries.h"
#include "morphology/tashrif.h"
#include "support/temp_data_dir.h"

using tervolan::morphology::Conjugate;
using tervolan::morphology::Tashrif;
using tervolan::testing::U;
using tervolan::testing::U8;

namespace {

using tervolan::dictionary::TsvEntry;

// Every entry of the vocabulary sources, in file order.
std::vector<TsvEntry> ReadSources() {
    std::vector<tervolan::dictionary::Problem> problems;
    std::vector<TsvEntry> entries;
    std::vector<std::filesystem::path> files;
    for (const auto& f : std::filesystem::directory_iterator(TERVOLAN_VOCABULARY_DIR))
        if (f.path().extension() == ".tsv") files.push_back(f.path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        auto more = tervolan::dictionary::ReadTsv(f, problems);
        entries.insert(entries.end(), more.begin(), more.end());
    }
    return entries;
}

// The vocabulary's root as the engine writes one: no spaces, every hamza seat as ء (a bare ا
// in a root can only be a hamza: ك ف ا), ى as ي.
std::string Letters(std::u16string_view spacedRoot) {
    std::u16string out;
    for (char16_t c : spacedRoot) {
        if (c == u' ') continue;
        if (c == u'أ' || c == u'إ' || c == u'ؤ' || c == u'ئ' || c == u'آ' || c == u'ا') c = u'ء';
        if (c == u'ى') c = u'ي';
        out += c;
    }
    return U8(out);
}

// Headwords no pattern of the engine fits, by their past: an unmerged doubled stem, Forms VI
// whose ت merged into the first radical, Form IX of a weak last radical and Form XII. A verb with
// no present or given only in the passive or the feminine is refused by its own reason and needs no
// entry here; any other that fits no pattern is a typo or a gap to decide on.
const std::set<std::string> kNoPattern = {"اِسْتَعْفَفَ", "اِدَّارَأَ", "اِدَّارَكَ", "اِغْرَوْرَقَ", "اِرْعَوَى"};

// The lexicon files some verbs under a root their letters no longer show: reduplicated and
// ي-infixed quadriliterals (حَصْحَصَ، سَيْطَرَ) are told apart by their length, Forms II and
// V that write a و root's middle letter as ي (قَيَّمَ، سَيَّسَ، تَحَيَّزَ) by their form, and
// doubled roots whose last letter turned ي (لَبَّى، أَمْلَى، تَسَرَّى) by that letter.
bool FiledUnderAnotherRoot(const Tashrif& t, const std::string& given) {
    if (t.quadriliteral) return given.size() != U8(t.root).size();
    if (t.root.size() != 3) return false;
    std::u16string middleWaw = t.root, doubled = t.root;
    middleWaw[1] = u'و';
    doubled[2] = t.root[1];
    const bool middleYa = (t.form == 2 || t.form == 5) && t.root[1] == u'ي';
    return (middleYa && given == U8(middleWaw)) || (t.root[2] == u'ي' && given == U8(doubled));
}

std::string PastOf(const std::string& headword) {
    return headword.substr(0, headword.find(" \u2013"));
}

bool IsMark(char16_t c) {
    return c >= 0x064B && c <= 0x0652;
}

// Whether every consonant of a form carries a mark: letters of prolongation after their own
// vowel, the alif after the plural waw and after tanwin fath, ى and آ go bare.
std::string UnvowelledLetter(std::u16string_view w) {
    char16_t lastVowel = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        const char16_t c = w[i];
        if (IsMark(c)) {
            if (c != 0x0651) lastVowel = c;
            continue;
        }
        if (c == u' ') continue;
        const bool marked = i + 1 < w.size() && IsMark(w[i + 1]);
        if (marked) continue;
        const bool longA = c == u'ا' && (lastVowel == 0x064E || lastVowel == 0x064B);
        const bool longU = c == u'و' && lastVowel == 0x064F;
        const bool longI = c == u'ي' && lastVowel == 0x0650;
        const bool wiqaya = c == u'ا' && i > 0 && w[i - 1] == u'و' && i + 1 == w.size();
        const bool bare = c == u'ى' || c == u'آ' || (c == u'ا' && i + 1 == w.size());
        if (!longA && !longU && !longI && !wiqaya && !bare)
            return U8(std::u16string(1, c)) + " in " + U8(w);
        lastVowel = 0;
    }
    return {};
}

template <class F>
void ForEachForm(const Tashrif& t, F f) {
    for (const auto* row :
         {&t.madhi, &t.mudhari, &t.manshub, &t.majzum, &t.madhiMajhul, &t.mudhariMajhul})
        for (const auto& s : *row) f(s);
    for (const auto& s : t.amr) f(s);
    for (const auto& s : t.masdar) f(s);
    for (const auto* s : {&t.masdarMimi, &t.fail, &t.maful, &t.nahi, &t.zamanMakan, &t.alat}) f(*s);
}

TEST(VocabularyVerbs, EachConjugatesOrIsRefusedWithAReason) {
    size_t verbs = 0, refused = 0;
    for (const TsvEntry& v : ReadSources()) {
        if (v.kind != 1) continue;
        ++verbs;
        const std::string headword = U8(v.headword);
        const auto r = Conjugate(v.headword, v.root);
        if (!r.table) {
            ++refused;
            std::cout << "  refused (" << v.file << "): " << headword << " — " << r.error << "\n";
            EXPECT_EQ(r.error.rfind("cannot conjugate: ", 0), 0u) << r.error;
            const bool fitsNoPattern = r.error.find("fit no verb pattern") != std::string::npos;
            EXPECT_TRUE(!fitsNoPattern || kNoPattern.count(PastOf(headword)))
                << v.file << ": " << headword << " — " << r.error;
            continue;
        }
        const Tashrif& t = *r.table;
        const bool rootDiffers = FiledUnderAnotherRoot(t, Letters(v.root));
        if (!v.root.empty() && v.root != u"-" && !rootDiffers) {
            EXPECT_EQ(U8(t.root), Letters(v.root)) << v.file << ": " << headword;
        }
        ForEachForm(t, [&](const std::u16string& form) {
            const std::string bad = UnvowelledLetter(form);
            EXPECT_TRUE(bad.empty()) << headword << ": unvowelled " << bad;
        });
    }
    ASSERT_GT(verbs, 100u);
    std::cout << "  " << verbs - refused << " of " << verbs << " verbs conjugated\n";
}

// A dictionary loaded from vocabulary entries as `tervolan-cli import` writes them.
std::unique_ptr<tervolan::dictionary::Dictionary> Load(
    const tervolan::testing::TempDataDir& dir,
    const std::vector<tervolan::dictionary::TsvEntry>& entries) {
    for (const char* name : {"Dict.txt", "Abjad.txt"})
        std::filesystem::copy_file(std::filesystem::path(TERVOLAN_STAGE) / name, dir.path() / name,
                                   std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(dir.path() / "inex.txt");
    std::ofstream(dir.path() / "mufrodat.txt", std::ios::binary)
        << tervolan::dictionary::FormatVocabulary(entries);
    auto d = std::make_unique<tervolan::dictionary::Dictionary>(dir.path());
    tervolan::dictionary::LoadReadOnly(*d);
    return d;
}

// Headwords shown by one lookup: the text after "  =  " on each pane line.
std::vector<std::u16string> ShownHeadwords(const std::u16string& text) {
    std::vector<std::u16string> out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(u"\r\n", start);
        if (end == std::u16string::npos) end = text.size();
        const std::u16string_view line(text.data() + start, end - start);
        const size_t eq = line.find(u"  =  ");
        if (eq != std::u16string_view::npos) out.emplace_back(line.substr(eq + 5));
        start = end + 2;
    }
    return out;
}

// The generated forms of entry i that the lookup does not lead back to it or its root.
std::vector<std::u16string> Strays(const tervolan::dictionary::Dictionary& dict,
                                   const std::map<std::u16string, std::u16string>& rootOf,
                                   const tervolan::dictionary::TsvEntry& e) {
    std::vector<std::u16string> strays;
    const auto r = Conjugate(e.headword, e.root);
    if (!r.table) return strays;
    for (const std::u16string& form : tervolan::morphology::UnvowelledForms(*r.table)) {
        const auto found = tervolan::lookup::FindEntries(dict, form);
        bool ok = false;
        for (const std::u16string& hw : ShownHeadwords(found.FiilText + found.IsimText)) {
            auto it = rootOf.find(hw);
            if (hw == e.headword ||
                (it != rootOf.end() && !e.root.empty() && it->second == e.root)) {
                ok = true;
                break;
            }
        }
        if (!ok) strays.push_back(form);
    }
    return strays;
}

// The import is to list, beside the hand-written forms, each generated form the affix cascade
// does not reach, under every verb that generates it (اجروا is أَجَّرُوا and أَجْرَوْا). With
// those added, every form of every verb must lead back to the verb or its root; a form that
// still lands elsewhere is one the lookup mangles. Listing every such form whole would not
// fit the 110,001 index forms, so each source file (one first radical, so whole roots) is
// checked in a dictionary of its own.
TEST(VocabularyVerbs, EveryFormLeadsBackToItsRootOnceTheImportAddsWhatTheCascadeMisses) {
    const std::vector<TsvEntry> all = ReadSources();
    std::map<std::u16string, std::u16string> rootOf;
    for (const auto& e : all) rootOf[e.headword] = e.root;
    std::map<std::string, std::vector<TsvEntry>> byFile;
    for (const auto& e : all) byFile[e.file].push_back(e);

    size_t added = 0, forms = 0;
    int strays = 0;
    for (auto& [file, entries] : byFile) {
        std::map<std::u16string, std::vector<size_t>> owners;
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].kind != 1) continue;
            const auto r = Conjugate(entries[i].headword, entries[i].root);
            if (!r.table) continue;
            for (const auto& f : tervolan::morphology::UnvowelledForms(*r.table)) {
                owners[f].push_back(i);
                ++forms;
            }
        }
        // A key added for one verb can shadow a cascade step another form relied on, so the
        // import repeats until nothing is missed; a few rounds settle it.
        std::set<std::u16string> listed;
        for (int round = 0; round < 4; ++round) {
            tervolan::testing::TempDataDir dir;
            const auto dict = Load(dir, entries);
            std::set<std::u16string> missed;
            for (const auto& e : entries)
                if (e.kind == 1)
                    for (const auto& s : Strays(*dict, rootOf, e))
                        if (!listed.count(s)) missed.insert(s);
            if (missed.empty()) break;
            for (const auto& s : missed) {
                listed.insert(s);
                for (size_t i : owners[s]) {
                    entries[i].forms += u' ';
                    entries[i].forms += s;
                    ++added;
                }
            }
        }
        tervolan::testing::TempDataDir dir;
        const auto dict = Load(dir, entries);
        for (const auto& e : entries) {
            if (e.kind != 1) continue;
            for (const auto& s : Strays(*dict, rootOf, e))
                if (++strays <= 50)
                    std::cout << "  " << file << ": " << U8(e.headword) << ": " << U8(s) << "\n";
        }
    }
    std::cout << "  " << forms
              << " generated forms; listed because the cascade misses them: " << added << "\n";
    EXPECT_EQ(strays, 0);
}

}  // namespace
