/*
 * Writes a synthetic vocabulary into a directory. mufrodat.txt gets one record per line, in this
 * order: a flag, a meaning made of syllables, the head word with a mark after each letter, and the
 * space-separated forms. Abjad.txt gets 28 letters and Dict.txt four punctuation lines. All text
 * goes through EncodeCp1256 with CR LF line ends. Every random draw comes from one mt19937 seeded
 * by the caller, so the same seed and shape give byte-identical files, but only while the order of
 * the draws stays as it is.
 */
#include "vocab_generator.h"

#include <fstream>
#include <random>
#include <vector>

#include "dictionary/cp1256.h"
#include "dictionary/data_check.h"

namespace tervolan::bench {
namespace {

// Letters of the alphabet with rough relative frequencies of Arabic text (per mille).
const std::vector<std::pair<char16_t, int>> kLetters = {
    {u'\u0627', 120}, {u'\u0644', 110}, {u'\u064A', 65}, {u'\u0645', 60}, {u'\u0648', 55},
    {u'\u0646', 55},  {u'\u0631', 45},  {u'\u062A', 40}, {u'\u0639', 38}, {u'\u0628', 36},
    {u'\u0647', 33},  {u'\u0643', 30},  {u'\u0641', 28}, {u'\u062F', 26}, {u'\u0642', 24},
    {u'\u0633', 22},  {u'\u062D', 20},  {u'\u062C', 14}, {u'\u0634', 10}, {u'\u0635', 10},
    {u'\u0637', 8},   {u'\u062E', 8},   {u'\u0630', 8},  {u'\u0632', 6},  {u'\u0636', 6},
    {u'\u062B', 5},   {u'\u063A', 5},   {u'\u0638', 3},
};

// Syllables are drawn uniformly. Repeating a syllable is how a frequent Indonesian fragment could
// be weighted.
const char* const kSyllables[] = {"ma", "ka",  "ta",  "sa",  "ba",  "ra",  "la",  "na",  "pa", "da",
                                  "ki", "ti",  "si",  "bi",  "ri",  "li",  "ni",  "mu",  "ku", "tu",
                                  "su", "bu",  "ru",  "lu",  "nu",  "me",  "ke",  "te",  "se", "be",
                                  "an", "ang", "kan", "nya", "ter", "per", "ber", "men", "ng"};

}  // namespace

void WriteVocabulary(const std::filesystem::path& dir, VocabularyShape shape, unsigned seed) {
    std::filesystem::create_directories(dir);
    std::mt19937 rng(seed);
    std::vector<int> weights;
    for (const auto& l : kLetters) weights.push_back(l.second);
    // discrete_distribution treats the weights as relative, so they do not need to add up to 1000.
    std::discrete_distribution<int> letter(weights.begin(), weights.end());
    auto word = [&](int minLen, int maxLen) {
        std::u16string w;
        // The length is inclusive at both ends. word(3, 6) adds rng() % 4, which is 0 to 3, to 3,
        // giving 3 to 6 letters.
        int len = minLen + static_cast<int>(rng() % (maxLen - minLen + 1));
        for (int i = 0; i < len; ++i) w += kLetters[letter(rng)].first;
        return w;
    };
    auto meaning = [&] {
        std::string m;
        // A meaning has 1 to 4 words. The separator before the third word is "; ", so four words
        // come out as "a b; c d".
        int words = 1 + static_cast<int>(rng() % 4);
        for (int i = 0; i < words; ++i) {
            if (i) m += i == 2 ? "; " : " ";
            int syl = 2 + static_cast<int>(rng() % 3);
            for (int s = 0; s < syl; ++s) m += kSyllables[rng() % std::size(kSyllables)];
        }
        return m;
    };
    std::string out;
    out.reserve(static_cast<size_t>(shape.records) * 64);
    for (int r = 0; r < shape.records; ++r) {
        std::u16string forms;
        std::u16string head = word(3, 6);
        // The first form is always the head itself, and each further form is an independent word
        // of 3 to 7 letters. A record therefore adds formsPerRecord forms to the index.
        for (int f = 0; f < shape.formsPerRecord; ++f) {
            if (f) forms += u' ';
            forms += f == 0 ? head : word(3, 7);
        }
        // Marks between letters make the shown word look vowelled.
        std::u16string shown;
        for (char16_t c : head) {
            shown += c;
            shown += u'\u064E';
        }
        // About a third of records get the flag 1. This draw comes before meaning(), so moving it
        // would change every later value for the same seed.
        out += (rng() % 3 == 0) ? "1" : "0";
        out += ",\"" + meaning() + "\",\"" + dictionary::EncodeCp1256(shown) + "\",\"" +
               dictionary::EncodeCp1256(forms) + "\"\r\n";
    }
    std::ofstream(dir / "mufrodat.txt", std::ios::binary) << out;
    std::string abjad;
    for (const char* l : {"ا", "ب", "ت", "ث", "ج", "ح", "خ", "د", "ذ", "ر", "ز", "س", "ش", "ص",
                          "ض", "ط", "ظ", "ع", "غ", "ف", "ق", "ك", "ل", "م", "ن", "ه", "و", "ي"})
        abjad += dictionary::EncodeCp1256(dictionary::FromUtf8(l)) + "\r\n";
    std::ofstream(dir / "Abjad.txt", std::ios::binary) << abjad;
    std::ofstream(dir / "Dict.txt", std::ios::binary)
        << dictionary::EncodeCp1256(dictionary::FromUtf8("،\r\n؟\r\n.\r\n,\r\n"));
}

}  // namespace tervolan::bench
