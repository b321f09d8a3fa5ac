// Inflected words a reader meets, looked up in the shipped vocabulary exactly as the program
// looks them up. Only one affix rule applies per lookup and the first index form found wins,
// so each word here once landed on the wrong entry or on none; the data lists the inflected
// form itself (or a stem) under the right entry.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "lookup/find_entries.h"
#include "staged_dictionary.h"
#include "support/temp_data_dir.h"

using tervolan::testing::U;
using tervolan::testing::U8;

namespace {

struct Case {
    const char* word;     // as typed, vowel marks optional
    const char* present;  // text that must appear among the results (meaning or "=  headword")
    const char* absent;   // text that must not appear, or nullptr
};

std::ostream& operator<<(std::ostream& os, const Case& c) {
    return os << c.word;
}

class Inflection : public ::testing::TestWithParam<Case> {};

TEST_P(Inflection, LandsOnTheEntryItCameFrom) {
    const Case& c = GetParam();
    auto r = tervolan::lookup::FindEntries(tervolan::testing::StagedDictionary(), U(c.word));
    const std::string panes = U8(r.FiilText) + U8(r.IsimText);
    ASSERT_TRUE(r.Found) << c.word << " found nothing (searched as " << U8(r.SearchWord) << ")";
    EXPECT_NE(panes.find(c.present), std::string::npos)
        << c.word << " (searched as " << U8(r.SearchWord) << ") shows:\n"
        << panes;
    if (c.absent) {
        EXPECT_EQ(panes.find(c.absent), std::string::npos)
            << c.word << " (searched as " << U8(r.SearchWord) << ") shows:\n"
            << panes;
    }
}

// clang-format off
const Case kCases[] = {
    // article and its joins in front of nouns
    {"وَالْكِتَابِ", "buku", nullptr},
    {"بالمدرسة", "sekolah", nullptr},
    {"المسلمون", "orang Islam", nullptr},
    {"العلماء", "ulama", nullptr},
    {"العالمين", "alam", nullptr},
    {"بالحق", "kebenaran", nullptr},
    // feminine plurals, with and without the article
    {"المؤمنات", "beriman", nullptr},
    {"سيارات", "mobil", nullptr},
    {"السيارات", "mobil", nullptr},
    {"البينات", "bukti", nullptr},
    {"النفاثات", "peniup", nullptr},
    // pronoun suffixes on nouns, broken plurals and ta-marbuta stems
    {"قلوبهم", "hati", nullptr},
    {"مدرسته", "sekolah", nullptr},
    {"مدرستي", "sekolah", nullptr},
    {"مدرستكم", "sekolah", nullptr},
    {"صلاتهم", "shalat", nullptr},
    {"رحمته", "rahmat", nullptr},
    {"نعمتي", "nikmat", "sebaik-baik"},
    {"امراته", "istri", nullptr},
    {"اخوته", "saudara laki-laki", nullptr},
    {"ربكما", "Tuhan", nullptr},
    {"نبينا", "nabi", "menjelaskan"},
    {"شيئا", "sesuatu", nullptr},
    // a prefix letter that belongs to the root must not be taken for a particle
    {"كتبوا", "menulis", "menempati"},
    {"كفروا", "kafir", "lari"},
    {"كسبوا", "memperoleh", "mencaci"},
    {"تجري", "mengalir", "berdagang"},
    {"فاتوا", "datang", nullptr},
    // verb inflections no single rule reaches
    {"يقولون", "berkata", nullptr},
    {"تقولوا", "berkata", nullptr},
    {"قلتم", "berkata", nullptr},
    {"امنوا", "beriman", "keamanan"},
    {"تستطيع", "mampu", nullptr},
    {"تستغفر", "ampun", nullptr},
    {"تكذبان", "mendustakan", nullptr},
    {"يدعون", "berdoa", nullptr},
    {"ادت", "menunaikan", nullptr},
    {"ملكت", "memiliki", nullptr},
    {"اصابتهم", "menimpa", nullptr},
    // fused conjunction or preposition with a suffixed word
    {"وَرَسُولِهِ", "rasul", nullptr},
    {"لنفسه", "diri", nullptr},
    {"باذنه", "izin", nullptr},
    {"ياقوم", "kaum", "berdiri"},
    {"فعليه", "di atas", "Ali bin Abi Thalib"},
    {"وبينهم", "di antara", "jelas; nyata"},
    {"فكان", "ada; adalah", "rahang"},
    // verbs without a present tense show their past alone
    {"ليس", "=  لَيْسَ\r\n", "لَيْسَ –"},
    {"عسى", "=  عَسَى\r\n", "عَسَى –"},
    {"بئس", "=  بِئْسَ\r\n", "بِئْسَ –"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(StagedVocabulary, Inflection, ::testing::ValuesIn(kCases));

}  // namespace
