// The search history of one session and the two flags that decide whether a lookup is
// recorded. [w1, w2, w3] at 2, back twice, search w4 -> [w1, w4, w2, w3] at 1.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tervolan::mainwindow {

class SearchHistory {
  public:
    // HistoryPos is 16-bit, so the list keeps at most this many entries; a search recorded
    // into a full list first drops the oldest entry (or, when the current entry is the
    // oldest, the last one), so the current entry and the order of the rest survive.
    static constexpr std::size_t kMaxEntries = 32767;

    SearchHistory() { Reset(); }

    // One empty element at position 0, as at start-up.
    void Reset();

    // The recording step of a lookup: nothing while PickingFromList or Navigating; the
    // single empty element takes the text; otherwise the list grows and AddToHistory runs.
    // True when something was recorded.
    bool RecordSearch(std::u16string_view text);

    // Stores text just after HistoryPos and moves onto it. The caller has already grown the
    // list by one empty element at its end.
    void AddToHistory(std::u16string_view text);

    bool CanGoPrevious() const { return HistoryPos > 0; }
    bool CanGoNext() const { return HistoryPos < LastIndex(); }

    // Sets Navigating, steps one entry back or on and gives the entry's text; nothing (and
    // no change) when there is no entry in that direction.
    std::optional<std::u16string> StepPrevious();
    std::optional<std::u16string> StepNext();

    std::int32_t LastIndex() const { return static_cast<std::int32_t>(HistoryList.size()) - 1; }

    std::vector<std::u16string> HistoryList;
    std::int16_t HistoryPos = 0;
    bool PickingFromList = false;
    bool Navigating = false;

  private:
    void MakeRoom();
};

}  // namespace tervolan::mainwindow
