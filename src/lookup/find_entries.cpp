#include "find_entries.h"

#include <algorithm>
#include <string>
#include <vector>

#include "affix_rules.h"
#include "clitic_analysis.h"
#include "dictionary/cp1256.h"
#include "dictionary/dictionary.h"
#include "dictionary/normalize.h"
#include "wildcard.h"

namespace tervolan::lookup {
namespace dict = tervolan::dictionary;

namespace {

std::u16string Decimal(long n) {
    std::string s = std::to_string(n);
    return std::u16string(s.begin(), s.end());
}

class MatchCollector {
  public:
    explicit MatchCollector(LookupResult& r) : r_(r) { stored_.reserve(64); }
    void Append(const std::u16string& entry) {
        if (r_.MatchCount < kStoredMatches) stored_.push_back(&entry);
        r_.Found = true;
        if (r_.MatchCount < kMaxMatchCount) {
            ++r_.MatchCount;
            // Counted over every match, not only the stored ones, so the status line's
            // split stays true beyond the 3001 lines shown.
            if (!entry.empty() && entry[0] == u'0') ++r_.IsimCount;
        }
    }
    const std::vector<const std::u16string*>& Stored() const { return stored_; }

  private:
    LookupResult& r_;
    std::vector<const std::u16string*> stored_;
};

bool IsWordChar(char16_t c) {
    // Letters (Latin or not), digits, and the apostrophe and hyphen of Sya'ban and ke-1.
    if (c == u'\'' || c == u'-') return true;
    if (c < 0x80)
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
    return c != 0x060C && c != 0x061B && c != 0x061F && c != 0x2013 && c != 0x00A0;
}

bool HasWildcard(std::u16string_view s) {
    return s.find_first_of(u"*?#[") != std::u16string_view::npos;
}

// Whether the text is one whole sense of the meaning ("ilmu" in "ilmu; pengetahuan"), with
// a sense's parenthesised remarks left aside ("(nahwu) fa'il").
bool IsWholeSense(std::u16string_view meaning, std::u16string_view text) {
    std::u16string sense;
    int depth = 0;
    auto matches = [&] {
        const size_t first = sense.find_first_not_of(u' ');
        const size_t last = sense.find_last_not_of(u' ');
        return first != std::u16string::npos &&
               std::u16string_view(sense).substr(first, last - first + 1) == text;
    };
    for (char16_t c : meaning) {
        if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            depth = depth > 0 ? depth - 1 : 0;
        } else if (depth == 0 && (c == u';' || c == u',')) {
            if (matches()) return true;
            sense.clear();
        } else if (depth == 0) {
            sense += c;
        }
    }
    return matches();
}

}  // namespace

int MatchRank(std::u16string_view entry, std::u16string_view searchWord) {
    const std::u16string_view meaning = dict::EntryMeaning(entry);
    if (searchWord.empty()) return 3;
    int best = 3;
    if (!HasWildcard(searchWord)) {
        if (IsWholeSense(meaning, searchWord)) return 0;
        for (size_t at = meaning.find(searchWord); at != std::u16string_view::npos;
             at = meaning.find(searchWord, at + 1)) {
            const bool startsWord = at == 0 || !IsWordChar(meaning[at - 1]);
            const size_t end = at + searchWord.size();
            const bool endsWord = end == meaning.size() || !IsWordChar(meaning[end]);
            if (startsWord && endsWord) return 1;
            if (startsWord) best = 2;
        }
        return best;
    }
    // A pattern is weighed word by word: a word it matches whole, or one it begins.
    const WildcardPattern whole(searchWord);
    const WildcardPattern start(std::u16string(searchWord) + u"*");
    if (!whole.IsValid()) return 3;
    for (size_t i = 0; i < meaning.size();) {
        while (i < meaning.size() && !IsWordChar(meaning[i])) ++i;
        size_t j = i;
        while (j < meaning.size() && IsWordChar(meaning[j])) ++j;
        if (j > i) {
            const std::u16string_view word = meaning.substr(i, j - i);
            if (whole.Matches(word)) return 1;
            if (best > 2 && start.Matches(word)) best = 2;
        }
        i = j;
    }
    return best;
}

bool IsArabicQueryWord(std::u16string_view searchWord) {
    return searchWord.empty() || dict::Cp1256Code(searchWord[0]) > 193;
}

std::u16string MakePaneLine(std::u16string_view entry) {
    std::u16string_view text = entry.size() >= 2 ? entry.substr(2) : std::u16string_view();
    const bool verb = entry.empty() || entry[0] != u'0';
    std::u16string line;
    line.reserve(text.size() + 10);
    bool keepTabs = false;
    if (!verb) {
        size_t tab = text.find(u'\t');
        if (tab != std::u16string_view::npos) {
            std::u16string_view word = text.substr(tab + 1);
            word = word.substr(0, word.find(u'\t'));
            keepTabs = word == u" ";
        }
    }
    for (char16_t c : text) {
        if (c == u'\t' && !keepTabs)
            line += u"  =  ";
        else
            line += c;
    }
    line += u"\r\n";
    return line;
}

LookupResult FindEntries(const dict::Dictionary& d, std::u16string_view text, ResultOrder order) {
    LookupResult r;
    std::u16string SearchWord = dict::StripHarakat(dict::TrimSpaces(text));
    // A word copied from a Qur'an text in Uthmani script (ٱ, the small alif) could never match:
    // no data file can hold those marks. Read it in everyday spelling instead.
    if (HasQuranicMarks(SearchWord)) SearchWord = WithoutQuranicMarks(SearchWord);
    r.IsArabicQuery = IsArabicQueryWord(SearchWord);
    if (FindDictionaryForm(d, SearchWord) < 0 && r.IsArabicQuery && !SearchWord.empty()) {
        // Nothing for one affix: stacked clitics may still hide a listed word.
        if (auto peeled = PeelClitics(d, SearchWord)) SearchWord = std::move(*peeled);
    }
    MatchCollector matches(r);
    const auto entryCount = static_cast<std::int64_t>(d.EntryList.size());
    if (r.IsArabicQuery) {
        std::int32_t iAwal = 0, iAkhir = 0;
        d.CheckIndex(SearchWord, iAwal, iAkhir);
        d.ForEachKeyPosition(SearchWord, iAwal, iAkhir, [&](std::int32_t p) {
            std::int32_t row = d.IndexList[p].Row;
            // A row outside the vocabulary is a failing step: that match is passed over.
            if (row >= 0 && row < entryCount) matches.Append(d.EntryList[row]);
            return true;
        });
    } else {
        WildcardPattern pattern(u"*" + SearchWord + u"*");
        // A pattern of wildcards alone ("#", "*") has no word to weigh lines by.
        const bool hasLetter = std::any_of(SearchWord.begin(), SearchWord.end(), [](char16_t c) {
            return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c >= 0x80;
        });
        if (order == ResultOrder::Vocabulary || !pattern.IsValid() || !hasLetter) {
            for (const std::u16string& entry : d.EntryList)
                if (pattern.Matches(entry)) matches.Append(entry);
        } else {
            // Ranked over every match, so the best lines are among the 3001 shown.
            std::vector<const std::u16string*> groups[4];
            for (const std::u16string& entry : d.EntryList)
                if (pattern.Matches(entry)) groups[MatchRank(entry, SearchWord)].push_back(&entry);
            for (const auto& group : groups)
                for (const std::u16string* entry : group) matches.Append(*entry);
        }
    }
    for (const std::u16string* entry : matches.Stored()) {
        if (entry->empty()) continue;  // indistinguishable from an empty slot
        std::u16string line = MakePaneLine(*entry);
        if ((*entry)[0] == u'0') {
            r.IsimText += line;
            r.NonVerbSeen = true;
        } else {
            r.FiilText += line;
            r.VerbSeen = true;
        }
    }
    r.SearchWord = std::move(SearchWord);
    return r;
}

std::u16string StatusText(const LookupResult& r) {
    return Decimal(r.MatchCount) + u" mufrodat: " + Decimal(r.MatchCount - r.IsimCount) +
           u" Fiil, " + Decimal(r.IsimCount) + u" Ghair Fiil (Isim atau Haraf).";
}

}  // namespace tervolan::lookup
