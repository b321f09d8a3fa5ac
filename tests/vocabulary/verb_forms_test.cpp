/*
 * Tests for the verb-forms vocabulary step and the TSV reader. AddGeneratedVerbForms runs on a
 * small set of entries, and the test checks its counts, its single refused entry, which forms each
 * entry's list gains or lacks, that no entry lists a form twice, and that the result does not
 * depend on entry order. CheckVerbForms runs on one entry at a time, and the forms named in its
 * problems are compared with an expected list. ReadTsv reads a file written into a temporary
 * folder. The helpers build entries and test whether a form occurs in a form list as a whole word.
 */
#include "vocabulary/verb_forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <sstream>

#include "support/temp_data_dir.h"

using namespace tervolan;
using tervolan::testing::U;
using tervolan::testing::U8;

namespace {

// Built once on first use, from a function-local static set by a lambda: one single-character
// string for each char16_t of the literal, in literal order, handed to AddGeneratedVerbForms as
// its alphabet.
const std::vector<std::u16string>& Alphabet() {
    static const std::vector<std::u16string> letters = [] {
        std::vector<std::u16string> out;
        for (char16_t c : U("ابتثجحخدذرزسشصضطظعغفقكلمنهوي")) out.emplace_back(1, c);
        return out;
    }();
    return letters;
}

// Only the fields these tests read are filled. The file is always "t.tsv", which the
// CheckVerbForms test then expects in every Problem it gets.
dictionary::TsvEntry Entry(int kind, const char* meaning, const char* headword, const char* forms,
                           const char* root) {
    dictionary::TsvEntry e;
    e.kind = kind;
    e.meaning = U(meaning);
    e.headword = U(headword);
    e.forms = U(forms);
    e.root = U(root);
    e.file = "t.tsv";
    return e;
}

// Spaces around both the list and the form make this a whole-word match. For forms "قال يقول",
// searching " قال " in " قال يقول " succeeds, but a form that occurs only inside a longer listed
// form is not found.
bool Lists(const dictionary::TsvEntry& e, const char* form) {
    const std::u16string padded = u" " + e.forms + u" ";
    return padded.find(u" " + U(form) + u" ") != std::u16string::npos;
}

}  // namespace

// Seven entries, six of kind 1 and one of kind 0, including one passive headword that the engine
// refuses; the cases below show which derived forms each entry must or must not list afterwards.
TEST(AddGeneratedVerbForms, ListsTheStemsTheLookupWouldMissOrGiveToAnotherWord) {
    std::vector<dictionary::TsvEntry> entries{
        Entry(1, "berkata", "قَالَ – يَقُولُ – قَوْلًا", "قال يقول", "ق و ل"),
        Entry(1, "menulis", "كَتَبَ – يَكْتُبُ – كِتَابَةً", "كتب يكتب", "ك ت ب"),
        Entry(1, "bertobat", "تَابَ – يَتُوبُ – تَوْبَةً", "تاب يتوب تبتم", "ت و ب"),
        Entry(0, "setiap", "كُلٌّ", "كل", "ك ل ل"),
        Entry(1, "makan", "أَكَلَ – يَأْكُلُ – أَكْلًا", "اكل ياكل", "أ ك ل"),
        Entry(1, "dibuat-buat", "جُبِلَ – يُجْبَلُ", "جبل", "ج ب ل"),  // a passive headword
        Entry(1, "belajar", "دَرَسَ – يَدْرُسُ – دَرْسًا", "درس يدرس", "د ر س"),
    };
    // The expected counts are 6 verbs (the kind-1 entries) and 5 conjugated (every verb except the
    // refused one).
    const vocabulary::DerivedForms d = vocabulary::AddGeneratedVerbForms(entries, Alphabet());
    EXPECT_EQ(d.verbs, 6u);
    EXPECT_EQ(d.conjugated, 5u);
    ASSERT_EQ(d.refused.size(), 1u);
    // The refused pair holds a pointer to the caller's element, compared by address, so the vector
    // must not reallocate between the call and this check; its second member is the reason text.
    EXPECT_EQ(d.refused[0].first, &entries[5]);
    EXPECT_NE(d.refused[0].second.find("cannot conjugate"), std::string::npos);

    // Each case names an entry by index, a form, whether that entry's forms must contain it, and
    // the reason printed when the expectation fails.
    const struct {
        size_t entry;
        const char* form;
        bool listed;
        const char* why;
    } cases[] = {
        {0, "يقل", true, "hollow jussive: no affix rule brings it back to قال"},
        {0, "قل", true, "hollow amr"},
        {0, "قيل", true, "hollow passive"},
        {0, "قالوا", false, "the cascade's وا already leads to قال"},
        {1, "كتبتم", true, "ك + تبتم would land on تاب"},
        {2, "كتبتم", true, "and تاب keeps the spelling it was reached by"},
        {1, "كتبتما", true, "ك + تبتما would land on تاب too"},
        {6, "درستما", false, "a sound verb's form that finds nothing stays out (capacity)"},
        {4, "كل", true, "the amr of أكل, beside كلّ which lists it itself"},
        {3, "كل", true, "كلّ keeps its own form"},
        {5, "جبل", true, "a refused verb keeps its listed forms"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Lists(entries[c.entry], c.form), c.listed) << c.form << ": " << c.why;
    // No form twice in one entry.
    for (const auto& e : entries) {
        // Splitting the UTF-8 text on whitespace gives the forms; sorting puts any repeated form
        // next to its twin, so adjacent_find returns end only when every form is distinct.
        std::istringstream words(U8(e.forms));
        std::vector<std::string> forms(std::istream_iterator<std::string>(words), {});
        std::sort(forms.begin(), forms.end());
        EXPECT_EQ(std::adjacent_find(forms.begin(), forms.end()), forms.end()) << U8(e.forms);
    }
}

// Three verbs are processed once in given order and once reversed; element i of the forward run
// must end with the same forms as element size-1-i of the reversed run.
TEST(AddGeneratedVerbForms, DoesNotDependOnTheOrderOfTheEntries) {
    auto make = [] {
        return std::vector<dictionary::TsvEntry>{
            Entry(1, "berkata", "قَالَ – يَقُولُ – قَوْلًا", "قال يقول", "ق و ل"),
            Entry(1, "berdiri", "قَامَ – يَقُومُ – قِيَامًا", "قام يقوم", "ق و م"),
            Entry(1, "menyeru", "دَعَا – يَدْعُو – دُعَاءً", "دعا يدعو", "د ع و")};
    };
    // make is called twice so each run gets its own vector, because AddGeneratedVerbForms rewrites
    // the entries' forms in place.
    auto forward = make();
    auto backward = make();
    std::reverse(backward.begin(), backward.end());
    vocabulary::AddGeneratedVerbForms(forward, Alphabet());
    vocabulary::AddGeneratedVerbForms(backward, Alphabet());
    for (size_t i = 0; i < forward.size(); ++i)
        EXPECT_EQ(U8(forward[i].forms), U8(backward[forward.size() - 1 - i].forms));
}

// Each case holds one entry, checked alone, and the forms its problems must name, in the order
// they are reported.
TEST(CheckVerbForms, ReportsListedFormsThatAreNotInflectionsOfTheHeadword) {
    // Forms given in marked are stored as the entry's exceptions; the second and third cases
    // differ only in that mark, and only the unmarked one reports the form.
    auto entry = [](const char* headword, const char* forms, const char* root,
                    std::vector<const char*> marked = {}) {
        dictionary::TsvEntry e = Entry(1, "arti", headword, forms, root);
        for (const char* m : marked) e.exceptions.push_back(U(m));
        return e;
    };
    const struct {
        dictionary::TsvEntry e;
        std::vector<const char*> reported;
        const char* why;
    } cases[] = {
        {entry("أَكَنَّ – يُكِنُّ – إِكْنَانًا", "اكن يكن اكنوا كنتم", "ك ن ن"),
         {"كنتم"},
         "كنتم is كان's; يكن is يُكِنُّ as well as كان's يَكُنْ"},
        {entry("كَانَ – يَكُونُ – كَوْنًا", "كان يكون يكن كن فكان ولتكونن يك", "ك و ن", {"يك"}),
         {},
         "jussive, amr, clitics, the emphatic ن, and a marked exception"},
        {entry("كَانَ – يَكُونُ – كَوْنًا", "كان يكون يك", "ك و ن"),
         {"يك"},
         "an unmarked form no rule makes"},
        {entry("مَدَّ – يَمُدُّ – مَدًّا", "مد يمد امدد يمدد يمددكم مدد مدا", "م د د"),
         {},
         "untied jussive and amr, the past stem before ت, the masdar with and without its alif"},
        {entry("أَمَدَّ – يُمِدُّ – إِمْدَادًا", "امد يمد فمد", "م د د"), {"فمد"}, "ف + مدّ is مَدَّ, not أَمَدَّ"},
        {entry("اِصْطَفَى – يَصْطَفِي – اِصْطِفَاءً", "اصطفى يصطفي اصطفاه", "ص ف و"),
         {},
         "ى is written ا before a pronoun"},
        {entry("صَلَبَ – يَصْلُبُ – صَلْبًا", "صلب يصلب صلبوه تلا", "ص ل ب"),
         {"تلا"},
         "the alif of وا goes before a pronoun; تلا is another verb"},
        {entry("نَجَا – يَنْجُو – نَجَاةً، نَجَاءً", "نجا ينجو نجاة نجات نجاء", "ن ج و"),
         {},
         "every masdar of the headword, ة written ت before a pronoun"},
    };
    for (const auto& c : cases) {
        std::vector<dictionary::Problem> problems;
        // A fresh problem list for each case, so a case's reports never mix with another's.
        vocabulary::CheckVerbForms({c.e}, problems);
        std::vector<std::string> got;
        for (const auto& p : problems) {
            EXPECT_EQ(p.file, "t.tsv");
            EXPECT_FALSE(p.warning);
            // The form starts at offset 10, the length of the "verb form " prefix, and runs to the
            // next space; for "verb form كنتم …" this yields "كنتم".
            got.push_back(p.message.substr(10, p.message.find(' ', 10) - 10));  // "verb form X …"
        }
        std::vector<std::string> want(c.reported.begin(), c.reported.end());
        EXPECT_EQ(got, want) << c.why;
    }
    // Nouns and verbs the engine refuses are not judged.
    std::vector<dictionary::Problem> problems;
    // A noun and a refused verb each list an extra form, yet no problem is expected because
    // neither entry is judged.
    vocabulary::CheckVerbForms({Entry(0, "buku", "كِتَابٌ ج كُتُبٌ", "كتاب كتب يكن", "ك ت ب"),
                                Entry(1, "x", "جُبِلَ – يُجْبَلُ", "جبل يكن", "ج ب ل")},
                               problems);
    EXPECT_TRUE(problems.empty());
}

// Each line holds tab-separated kind, meaning, headword, forms and root; a '!' before a form marks
// it as an exception.
TEST(ReadTsv, MarkedFormsLoseTheMarkAndEmptyFormsComeFromTheHeadword) {
    // The temporary folder holds the written file for the length of the test.
    tervolan::testing::TempDataDir dir;
    const auto file = dir.path() / "v.tsv";
    dir.WriteBytes("v.tsv",
                   "1\tada\tكَانَ – يَكُونُ – كَوْنًا\tكان يكون !يك !تك\tك و ن\n"
                   "0\tx\tكِتَابٌ\tكتاب !\t-\n"
                   "1\tmenulis\tكَتَبَ – يَكْتُبُ – كِتَابَةً\t\tك ت ب\n"
                   "0\tsyekh\tشَيْخٌ ج شُيُوخٌ ، أَشْيَاخٌ\t \tش ي خ\n");
    std::vector<dictionary::Problem> problems;
    const auto entries = dictionary::ReadTsv(file, problems);
    ASSERT_EQ(entries.size(), 4u);
    // The marks are stripped from the forms field, while the marked forms are kept in exceptions,
    // in the order they were written.
    EXPECT_EQ(U8(entries[0].forms), "كان يكون يك تك");
    ASSERT_EQ(entries[0].exceptions.size(), 2u);
    EXPECT_EQ(U8(entries[0].exceptions[1]), "تك");
    // A mark with no form after it is kept, for the letter checks to refuse.
    EXPECT_EQ(U8(entries[1].forms), "كتاب !");
    EXPECT_TRUE(entries[1].exceptions.empty());
    // Without forms, the headword gives them: the word, the present, every plural.
    EXPECT_EQ(U8(entries[2].forms), "كتب يكتب");
    // A forms field holding only a space counts as empty too, and the plurals after ج and ، are
    // added after the singular.
    EXPECT_EQ(U8(entries[3].forms), "شيخ شيوخ اشياخ");
    EXPECT_TRUE(problems.empty());
}
