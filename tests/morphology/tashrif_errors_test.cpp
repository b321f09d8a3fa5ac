// Headwords the engine must refuse with a reason, input it must survive, and the
// unvowelled forms the vocabulary import derives from a table.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>

#include "morphology/tashrif.h"
#include "support/temp_data_dir.h"

using tervolan::morphology::Conjugate;
using tervolan::morphology::UnvowelledForms;
using tervolan::testing::U;
using tervolan::testing::U8;

namespace {

TEST(TashrifErrors, RefusesWhatIsNotAConjugableVerb) {
    const struct {
        const char* headword;
        const char* reason;  // a word of the error text
    } cases[] = {
        {"", "present"},
        {"لَيْسَ", "present"},
        {"كَتَبَ – ", "present"},
        {"كتب – يكتب", "vowelled"},
        {"كَتَبَ – يَقْرَأُ", "fit no verb pattern"},   // present of another verb
        {"كَتَبَ – يَكْتُبْ", "fit no verb pattern"},   // a jussive for the present
        {"كَتَبَ – يَكْتُبُ – كِتَابَةً – كَتْبًا", "three"},  // masdars go after one dash
        {"كِتَابٌ – كُتُبٌ", "fit no verb pattern"},   // a noun and its plural
        {"write – writes", "Arabic letter"},
        {"كَتَبَ – يَكْتُبُ5", "Arabic letter"},
        {"َكَتَبَ – يَكْتُبُ", "vowel mark"},
        {"اِسْتَكْتَبْتَبَ – يَسْتَكْتِبْتِبُ", "fit no verb pattern"},
        {"كُتِبَ – يُكْتَبُ", "passive"},
    };
    for (const auto& c : cases) {
        const auto r = Conjugate(U(c.headword));
        EXPECT_FALSE(r.table) << c.headword;
        EXPECT_EQ(r.error.rfind("cannot conjugate: ", 0), 0u) << c.headword << ": " << r.error;
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << c.headword << ": " << r.error;
    }
}

// Random strings over the letters, marks and separators a headword is made of: every one
// gets a table or a reason, and a table always starts from the headword's own past.
TEST(TashrifErrors, SurvivesArbitraryInput) {
    const std::u16string alphabet = u"ءأإآؤئابتثجحخدذرزسشصضطظعغفقكلمنهوىيةَُِّْ ًٌٍ–-،";
    std::mt19937 rng(12);
    for (int i = 0; i < 20000; ++i) {
        std::u16string s;
        const int n = std::uniform_int_distribution<int>(0, 40)(rng);
        for (int k = 0; k < n; ++k)
            s += alphabet[std::uniform_int_distribution<size_t>(0, alphabet.size() - 1)(rng)];
        const auto r = Conjugate(s);
        ASSERT_NE(static_cast<bool>(r.table), !r.error.empty()) << U8(s);
    }
}

TEST(UnvowelledForms, StripsMarksAndHamzaSeatsOnceEach) {
    const auto r = Conjugate(u"أَكَلَ – يَأْكُلُ – أَكْلًا");
    ASSERT_TRUE(r.table) << r.error;
    const auto forms = UnvowelledForms(*r.table);
    const std::set<std::u16string> unique(forms.begin(), forms.end());
    EXPECT_EQ(unique.size(), forms.size());
    for (const auto& f : forms) {
        for (char16_t c : f) {
            EXPECT_FALSE(c >= 0x064B && c <= 0x0652) << U8(f);
            EXPECT_TRUE(c != u'أ' && c != u'إ' && c != u'آ') << U8(f);
        }
    }
    for (const char* expected :
         {"اكل", "ياكل", "اكلوا", "كل", "كلوا", "يؤكل", "اكلا", "اكل", "ماكول", "اكلت"})
        EXPECT_NE(std::find(forms.begin(), forms.end(), U(expected)), forms.end()) << expected;
    // The first-person present آكُلُ and the past أَكَلَ both come out as اكل.
    EXPECT_EQ(std::count(forms.begin(), forms.end(), U("اكل")), 1);
}

// Doubled verbs also give the untied jussive and amr (يَمْسَسْكُمْ، وَاغْضُضْ، يُشَاقِقِ).
TEST(UnvowelledVerbForms, DoubledVerbsGiveTheUntiedJussiveAndAmrToo) {
    const struct {
        const char* headword;
        std::vector<const char*> untied;
    } cases[] = {
        {"مَدَّ – يَمُدُّ – مَدًّا", {"يمدد", "تمدد", "امدد", "نمدد"}},
        {"أَتَمَّ – يُتِمُّ – إِتْمَامًا", {"يتمم", "اتمم"}},
        {"شَاقَّ – يُشَاقُّ – مُشَاقَّةً", {"يشاقق", "شاقق"}},
        {"اِسْتَغَلَّ – يَسْتَغِلُّ – اِسْتِغْلَالًا", {"يستغلل", "استغلل"}},
    };
    for (const auto& c : cases) {
        const auto r = Conjugate(U(c.headword));
        ASSERT_TRUE(r.table) << c.headword << ": " << r.error;
        const auto forms = tervolan::morphology::UnvowelledVerbForms(*r.table);
        for (const char* f : c.untied)
            EXPECT_NE(std::find(forms.begin(), forms.end(), U(f)), forms.end())
                << c.headword << ": " << f;
    }
    // A sound verb has no such second form: كتب's jussive is not doubled into كتبب.
    const auto r = Conjugate(u"كَتَبَ – يَكْتُبُ – كِتَابَةً");
    ASSERT_TRUE(r.table);
    const auto forms = tervolan::morphology::UnvowelledVerbForms(*r.table);
    EXPECT_EQ(std::find(forms.begin(), forms.end(), U("يكتبب")), forms.end());
}

}  // namespace
