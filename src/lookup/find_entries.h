// From the search box text to the two pane texts and the counts of one lookup.
// Arabic goes through the affix cascade and the index; anything else is matched as a
// wildcard pattern "*text*" against every vocabulary element.
// FindEntries(dict, u"كِتَابٌ") looks up كتاب; its non-verb line: "buku  =  كِتَابٌ\r\n".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tervolan::dictionary {
class Dictionary;
}

namespace tervolan::lookup {

inline constexpr int kStoredMatches = 3001;  // MatchList slots 0..3000
inline constexpr std::int16_t kMaxMatchCount = 32767;

struct LookupResult {
    std::u16string FiilText;  // verb pane lines, each ending in CR LF
    std::u16string IsimText;  // non-verb pane lines
    std::int16_t MatchCount = 0;
    std::int16_t IsimCount = 0;  // non-verbs among the MatchCount matches
    bool Found = false;
    bool VerbSeen = false;
    bool NonVerbSeen = false;
    std::u16string SearchWord;  // the word looked up, after the cascade
    bool IsArabicQuery = false;
};

// How Indonesian results are ordered. Match: lines where the searched text is a whole sense
// of the meaning first, then where it stands as a whole word, then where it starts a word,
// then the rest, each group in vocabulary order. Vocabulary: vocabulary order only. Arabic
// results keep their order.
enum class ResultOrder { Match, Vocabulary };

LookupResult FindEntries(const dictionary::Dictionary& dict, std::u16string_view text,
                         ResultOrder order = ResultOrder::Match);

// 0: the searched text is a whole sense of the entry's meaning (parenthesised remarks left
// aside); 1: it stands as a whole word; 2: it starts a word; 3: anywhere else.
// MatchRank(u"0\tilmu; pengetahuan\tعِلْمٌ", u"ilmu") == 0; for "mendalami (ilmu)" it is 1.
int MatchRank(std::u16string_view entry, std::u16string_view searchWord);

// Whether a normalized search word takes the Arabic road: its first character's
// Windows-1256 code is above 193; an empty word counts as Arabic.
bool IsArabicQueryWord(std::u16string_view searchWord);

// The pane line of one vocabulary element (without the kind digit's handling of empty
// elements): "makan  =  أَكَلَ\r\n".
std::u16string MakePaneLine(std::u16string_view entry);

// The status bar text of a result: "5 mufrodat: 3 Fiil, 2 Ghair Fiil (Isim atau Haraf)."
std::u16string StatusText(const LookupResult& r);

}  // namespace tervolan::lookup
