// The working form of one Arabic word while the conjugation builds it: letters with their
// vowels and roles, read from a pattern and spelled out at the end.
// ParsePattern(u"فَاعِل") then FillRoot with ق و ل gives {ق/a, ا, و/i, ل}; Render → "قَاوِل".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tervolan::morphology::detail {

inline constexpr char16_t kHamza = u'ء';
inline constexpr char16_t kAlif = u'ا';
inline constexpr char16_t kWaw = u'و';
inline constexpr char16_t kYa = u'ي';
inline constexpr char16_t kAlifMaqsura = u'ى';

// Jazm is the mood's sukun on the last radical (weak letters fall, doubled letters open);
// Sukun is a plain sukun before a suffix. None marks a letter of prolongation.
enum class Mark : std::uint8_t {
    None,
    Fatha,
    Damma,
    Kasra,
    Sukun,
    Jazm,
    TanFath,
    TanDamm,
    TanKasr
};

enum class Role : std::uint8_t {
    Affix,
    R1,
    R2,
    R3,
    R4,
    Long,      // letter of prolongation written by the pattern
    Wasl,      // the alif of hamzat wasl
    PronWaw,   // the waw of the masculine plural
    PronYa,    // the ya of the feminine singular
    PronAlif,  // the alif of the dual
    Wiqaya,    // the protective alif after the plural waw
    Maqsura,   // a final weak radical written as alif
};

struct Seg {
    char16_t ch = 0;
    Mark v = Mark::None;
    Role role = Role::Affix;
};

inline bool IsShortVowel(Mark m) {
    return m == Mark::Fatha || m == Mark::Damma || m == Mark::Kasra;
}
inline bool IsSilent(Mark m) {
    return m == Mark::Sukun || m == Mark::Jazm;
}
inline bool IsRadical(Role r) {
    return r >= Role::R1 && r <= Role::R4;
}
inline int RadicalIndex(Role r) {
    return static_cast<int>(r) - static_cast<int>(Role::R1);
}

class Word {
  public:
    static constexpr int kCapacity = 32;

    int size() const { return n_; }
    bool empty() const { return n_ == 0; }
    Seg& operator[](int i) { return s_[i]; }
    const Seg& operator[](int i) const { return s_[i]; }
    Seg& back() { return s_[n_ - 1]; }

    void push_back(Seg seg);
    void append(const Word& other);
    void insert(int at, Seg seg);
    void erase(int at);
    // Index of the last segment with role r, or -1.
    int FindLast(Role r) const;
    // Index of the last radical segment, or -1.
    int LastRadical() const;

  private:
    std::array<Seg, kCapacity> s_{};
    int n_ = 0;
};

// Reads a pattern written with the radicals ف ع ل (quadriliteral: ف ع ل ل, the second ل
// being the fourth radical; a triliteral pattern that repeats ل repeats the third).
// Shadda doubles a letter (first copy silent); ا و ي after their own vowel are long;
// a leading alif with a vowel is hamzat wasl; أ إ become hamza.
Word ParsePattern(std::u16string_view pattern, bool quadriliteral);

// Writes the root letters into the radical slots.
void FillRoot(Word& w, const std::array<char16_t, 4>& root);

// Spells the word: hamza seats, آ, doubled letters as shadda (shadda before its vowel),
// tanwin with its alif, alif maqsura, bare letters of prolongation.
std::u16string Render(const Word& w);
void RenderTo(const Word& w, std::u16string& out);

}  // namespace tervolan::morphology::detail
