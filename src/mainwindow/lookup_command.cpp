#include "lookup_command.h"

#include "dictionary/dictionary.h"
#include "history_list.h"
#include "study/root_listing.h"

namespace tervolan::mainwindow {

std::int16_t ViewModeFor(bool verbSeen, bool nonVerbSeen) {
    const int v = (nonVerbSeen ? 2 : 0) + (verbSeen ? 1 : 0);
    return static_cast<std::int16_t>(v == 3 ? 0 : v);
}

LookupOutcome RunLookup(SearchHistory& history, const dictionary::Dictionary& dict,
                        std::u16string_view searchText, lookup::ResultOrder order) {
    LookupOutcome out;
    out.Recorded = history.RecordSearch(searchText);
    // A root typed with its letters apart ("ك ت ب") lists every entry of that root.
    const std::optional<std::u16string> root =
        dict.HasRoots() ? study::ParseSpacedRoot(searchText) : std::nullopt;
    out.Result =
        root ? study::RootResult(dict, *root) : lookup::FindEntries(dict, searchText, order);
    out.ViewMode = ViewModeFor(out.Result.VerbSeen, out.Result.NonVerbSeen);
    // The root isolated, so the status line's left-to-right text keeps its letters together.
    out.Status = root ? study::RootStatusText(u"\u2068" + *root + u"\u2069", out.Result)
                      : lookup::StatusText(out.Result);
    return out;
}

}  // namespace tervolan::mainwindow
