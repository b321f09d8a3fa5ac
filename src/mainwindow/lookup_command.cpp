#include "lookup_command.h"

#include "history_list.h"

namespace tervolan::mainwindow {

std::int16_t ViewModeFor(bool verbSeen, bool nonVerbSeen) {
    const int v = (nonVerbSeen ? 2 : 0) + (verbSeen ? 1 : 0);
    return static_cast<std::int16_t>(v == 3 ? 0 : v);
}

LookupOutcome RunLookup(SearchHistory& history, const dictionary::Dictionary& dict,
                        std::u16string_view searchText, lookup::ResultOrder order) {
    LookupOutcome out;
    out.Recorded = history.RecordSearch(searchText);
    out.Result = lookup::FindEntries(dict, searchText, order);
    out.ViewMode = ViewModeFor(out.Result.VerbSeen, out.Result.NonVerbSeen);
    out.Status = lookup::StatusText(out.Result);
    return out;
}

}  // namespace tervolan::mainwindow
