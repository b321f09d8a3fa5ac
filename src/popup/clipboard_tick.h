// One look at the clipboard by the pop-up watcher: trims white space (space, TAB, CR, LF) at
// both ends, then accepts a short text (under 30 characters) whose first character is Arabic
// and that differs from the last text taken. Reads that fail skip steps as the watcher's error
// rules say; the clipboard itself is never changed. Clipboard " كتاب\n" with last "" -> "كتاب".
#pragma once

#include <optional>
#include <string>

namespace tervolan::popup {

// What the watcher needs of a clipboard. Each call reads afresh; nothing means the read failed
// (typically: another program holds the clipboard open).
class ClipboardSource {
  public:
    virtual ~ClipboardSource() = default;
    virtual std::optional<bool> HasPlainText() = 0;
    virtual std::optional<std::u16string> Text() = 0;
};

inline constexpr size_t kClipboardLengthLimit = 30;

// Runs the tick's tests in order and updates LastClipboardText. Returns the text to look up
// (LastClipboardText after the tick) when the tick goes on to the lookup, else nothing.
std::optional<std::u16string> ClipboardTick(ClipboardSource& clipboard,
                                            std::u16string& LastClipboardText);

}  // namespace tervolan::popup
