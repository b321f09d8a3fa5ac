/*
 * Implements recording and stepping for the search history. A lookup calls RecordSearch, which
 * either fills the lone empty start element in place or, in every other case, trims a full list
 * with MakeRoom, appends an empty slot and lets AddToHistory insert the text just after
 * HistoryPos. StepPrevious and StepNext move HistoryPos and set Navigating, so later RecordSearch
 * calls record nothing until that flag is cleared.
 */
#include "history_list.h"

namespace tervolan::mainwindow {

void SearchHistory::Reset() {
    HistoryList.assign(1, std::u16string());
    HistoryPos = 0;
    PickingFromList = false;
    Navigating = false;
}

bool SearchHistory::RecordSearch(std::u16string_view text) {
    if (PickingFromList || Navigating) return false;
    // The start state after Reset: the text replaces the empty element and HistoryPos stays 0, so
    // the list does not grow.
    if (HistoryList.size() == 1 && HistoryList.front().empty()) {
        HistoryList.front() = std::u16string(text);
        return true;
    }
    if (HistoryList.empty()) {
        // Only reachable if the list was emptied by hand; start over rather than index it.
        HistoryList.emplace_back(text);
        HistoryPos = 0;
        return true;
    }
    MakeRoom();
    HistoryList.emplace_back();
    AddToHistory(text);
    return true;
}

void SearchHistory::AddToHistory(std::u16string_view text) {
    const std::int32_t last = LastIndex();
    const std::int32_t pos = HistoryPos;
    if (pos + 1 > last) return;  // the list was not grown: nowhere to store the text
    if (last == pos + 1) {
        HistoryList[last] = std::u16string(text);
    } else {
        // Shifts the entries after HistoryPos one place on into the new slot: [w1,w2,w3,""] at 0
        // gives [w1,w2,w2,w3], then index 1 takes w4.
        for (std::int32_t i = last; i > pos + 1; --i)
            HistoryList[i] = std::move(HistoryList[i - 1]);
        HistoryList[pos + 1] = std::u16string(text);
    }
    HistoryPos = static_cast<std::int16_t>(pos + 1);
}

void SearchHistory::MakeRoom() {
    if (HistoryList.size() < kMaxEntries) return;
    // Dropping the front moves every index down one, so HistoryPos is lowered to stay on the same
    // entry.
    if (HistoryPos > 0) {
        HistoryList.erase(HistoryList.begin());
        HistoryPos = static_cast<std::int16_t>(HistoryPos - 1);
    } else {
        // At position 0 the front is the current entry, so the newest entry is dropped instead.
        HistoryList.pop_back();
    }
}

std::optional<std::u16string> SearchHistory::StepPrevious() {
    if (!CanGoPrevious()) return std::nullopt;
    Navigating = true;
    HistoryPos = static_cast<std::int16_t>(HistoryPos - 1);
    return HistoryList[HistoryPos];
}

std::optional<std::u16string> SearchHistory::StepNext() {
    if (!CanGoNext()) return std::nullopt;
    Navigating = true;
    HistoryPos = static_cast<std::int16_t>(HistoryPos + 1);
    return HistoryList[HistoryPos];
}

}  // namespace tervolan::mainwindow
