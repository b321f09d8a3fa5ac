// The plain part of LookupWord: record the search, find the entries, and decide what the
// window shows. Recorded "كَتَبَ" stays vowelled in the history; only verbs found -> view 1.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "lookup/find_entries.h"

namespace tervolan::dictionary {
class Dictionary;
}

namespace tervolan::mainwindow {

class SearchHistory;

// Which panes to show after a lookup: 1 the verb pane alone, 2 the non-verb pane alone,
// 0 both (when both kinds or nothing were found).
std::int16_t ViewModeFor(bool verbSeen, bool nonVerbSeen);

struct LookupOutcome {
    lookup::LookupResult Result;
    bool Recorded = false;
    std::int16_t ViewMode = 0;
    std::u16string Status;  // the third status bar panel; a root's list names the root
};

// Records `searchText` as typed (unless a history flag is set), then looks it up.
LookupOutcome RunLookup(SearchHistory& history, const dictionary::Dictionary& dict,
                        std::u16string_view searchText,
                        lookup::ResultOrder order = lookup::ResultOrder::Match);

}  // namespace tervolan::mainwindow
