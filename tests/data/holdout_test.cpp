// Inflected words as readers meet them in running text (Qur'an, hadith, pesantren books,
// newspapers), each with the entry it belongs to. The table is kept apart from the forms the
// vocabulary lists, so the share that lands right measures how far the data and the affix
// cascade reach into text nobody tuned them for. Every miss is printed to show what to mend.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "lookup/find_entries.h"
#include "staged_dictionary.h"
#include "support/temp_data_dir.h"

using tervolan::testing::U;
using tervolan::testing::U8;

namespace {

// Measured 86% when the table was written and 93% once the import derived verb forms; the
// floor sits a little below so that the vocabulary writers' daily churn does not trip it,
// and is raised as the data improves.
constexpr double kFloor = 0.90;

struct HoldoutCase {
    int line = 0;
    std::string form;      // as met in text, marks and clitics included
    std::string headword;  // the vowelled headword, or enough of its start to tell homographs apart
    std::string group;     // what makes the form hard, e.g. hollow-jussive
};

// Rows are "form TAB headword TAB group"; # starts a comment. A malformed row is reported,
// not skipped, so a broken edit cannot quietly shrink the table.
std::vector<HoldoutCase> ReadTable(const std::filesystem::path& path,
                                   std::vector<std::string>& problems) {
    std::vector<HoldoutCase> cases;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problems.push_back("cannot open " + path.string());
        return cases;
    }
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (text.empty() || text[0] == '#') continue;
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (std::size_t tab; (tab = text.find('\t', start)) != std::string::npos;
             start = tab + 1) {
            fields.push_back(text.substr(start, tab - start));
        }
        fields.push_back(text.substr(start));
        if (fields.size() != 3 || fields[0].empty() || fields[1].empty() || fields[2].empty()) {
            problems.push_back("line " + std::to_string(line) + ": " + text);
            continue;
        }
        cases.push_back({line, fields[0], fields[1], fields[2]});
    }
    return cases;
}

// Pane lines end in "=  " and the vowelled headword; what the table gives may be followed
// by the rest of it (" – present – masdar", " ج plural"), but a longer word that merely
// starts alike is no match.
bool ShowsHeadword(const std::string& panes, const std::string& headword) {
    const std::string needle = "=  " + headword;
    for (std::size_t at = panes.find(needle); at != std::string::npos;
         at = panes.find(needle, at + 1)) {
        const std::size_t after = at + needle.size();
        if (after == panes.size() || panes[after] == ' ' || panes[after] == '\r') return true;
    }
    return false;
}

std::string ShownHeadwords(const std::string& panes) {
    std::string shown;
    for (std::size_t at = panes.find("=  "); at != std::string::npos;
         at = panes.find("=  ", at + 1)) {
        const std::size_t end = panes.find('\r', at);
        if (!shown.empty()) shown += " | ";
        shown += panes.substr(at + 3, end == std::string::npos ? end : end - at - 3);
    }
    return shown.empty() ? "(nothing)" : shown;
}

TEST(Holdout, RunningTextFormsLandOnTheirEntries) {
    std::vector<std::string> problems;
    const auto cases = ReadTable(TERVOLAN_HOLDOUT_TABLE, problems);
    for (const auto& p : problems) ADD_FAILURE() << "holdout table: " << p;
    ASSERT_FALSE(cases.empty());

    struct Tally {
        int right = 0;
        int total = 0;
    };
    std::map<std::string, Tally> byGroup;
    int right = 0;
    for (const auto& c : cases) {
        const auto r =
            tervolan::lookup::FindEntries(tervolan::testing::StagedDictionary(), U(c.form));
        const std::string panes = U8(r.FiilText) + U8(r.IsimText);
        const bool hit = ShowsHeadword(panes, c.headword);
        auto& g = byGroup[c.group];
        ++g.total;
        if (hit) {
            ++g.right;
            ++right;
        } else {
            std::cout << "miss [" << c.group << "] line " << c.line << ": " << c.form << " wants "
                      << c.headword << "; searched " << U8(r.SearchWord) << "; showed "
                      << ShownHeadwords(panes) << "\n";
        }
    }
    for (const auto& [group, t] : byGroup) {
        std::cout << group << ": " << t.right << "/" << t.total << "\n";
    }
    const double share = static_cast<double>(right) / static_cast<double>(cases.size());
    std::cout << "right: " << right << "/" << cases.size() << " (" << 100.0 * share << "%)\n";
    EXPECT_GE(share, kFloor) << right << " of " << cases.size() << " forms landed right";
}

}  // namespace
