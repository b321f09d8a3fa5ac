#include "find_entries.h"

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

}  // namespace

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

LookupResult FindEntries(const dict::Dictionary& d, std::u16string_view text) {
    LookupResult r;
    std::u16string SearchWord = dict::StripHarakat(dict::TrimSpaces(text));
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
        for (const std::u16string& entry : d.EntryList)
            if (pattern.Matches(entry)) matches.Append(entry);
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
