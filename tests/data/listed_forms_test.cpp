// Every index form of the shipped vocabulary, looked up, shows the entry that lists it. A form
// that leads elsewhere is a wrong capture: a homograph's form filed under the wrong word, or a
// spelling an affix rule turns into another word before the index sees it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lookup/find_entries.h"
#include "staged_dictionary.h"
#include "support/temp_data_dir.h"

using tervolan::testing::U8;

TEST(ListedForms, EachLeadsBackToTheEntryThatListsIt) {
    const tervolan::dictionary::Dictionary& dict = tervolan::testing::StagedDictionary();
    std::vector<std::string> strays;
    size_t checked = 0;
    std::u16string lastKey;
    tervolan::lookup::LookupResult found;
    for (const tervolan::dictionary::IndexEntry& e : dict.IndexList) {
        if (e.Key.empty() || e.Row <= 0 || static_cast<size_t>(e.Row) >= dict.EntryList.size())
            continue;
        // The index is grouped by key: one lookup serves every entry listing the same form.
        if (e.Key != lastKey) {
            found = tervolan::lookup::FindEntries(dict, e.Key);
            lastKey = e.Key;
        }
        ++checked;
        // "kind TAB meaning TAB headword" is shown as "meaning  =  headword".
        const std::u16string& entry = dict.EntryList[e.Row];
        const size_t first = entry.find(u'\t');
        const size_t second = entry.find(u'\t', first + 1);
        if (first == std::u16string::npos || second == std::u16string::npos) continue;
        const std::u16string line = entry.substr(first + 1, second - first - 1) + u"  =  " +
                                    entry.substr(second + 1) + u"\r\n";
        const std::u16string& pane = entry[0] == u'1' ? found.FiilText : found.IsimText;
        if (pane.find(line) == std::u16string::npos)
            strays.push_back(U8(e.Key) + " -> not " + U8(entry.substr(second + 1)));
    }
    EXPECT_GT(checked, 50000u);
    std::string shown;
    for (size_t i = 0; i < strays.size() && i < 40; ++i) shown += "  " + strays[i] + "\n";
    EXPECT_TRUE(strays.empty()) << strays.size() << " of " << checked << " forms:\n" << shown;
}
