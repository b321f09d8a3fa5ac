#include "clipboard_tick.h"

#include "dictionary/normalize.h"

namespace tervolan::popup {

namespace {

// A word copied from a line of text often carries the line break or a TAB with it.
std::optional<std::u16string> ReadTrimmed(ClipboardSource& clipboard) {
    auto text = clipboard.Text();
    if (!text) return std::nullopt;
    constexpr std::u16string_view kWhite = u" \t\r\n";
    const size_t first = text->find_first_not_of(kWhite);
    if (first == std::u16string::npos) return std::u16string();
    const size_t last = text->find_last_not_of(kWhite);
    return text->substr(first, last - first + 1);
}

}  // namespace

std::optional<std::u16string> ClipboardTick(ClipboardSource& clipboard,
                                            std::u16string& LastClipboardText) {
    // 1. Plain text present? A failed test lets the next step decide.
    if (auto has = clipboard.HasPlainText(); has && !*has) return std::nullopt;
    // 2. Short enough once trimmed? A failed read goes on.
    if (auto text = ReadTrimmed(clipboard); text && text->size() >= kClipboardLengthLimit)
        return std::nullopt;
    // 3. First character Arabic? Any failure ends the tick, an empty text included.
    auto text = ReadTrimmed(clipboard);
    if (!text || text->empty() ||
        !dictionary::IsArabicChar(std::u16string_view(*text).substr(0, 1)))
        return std::nullopt;
    // 4. New? A failed read counts as new.
    if (auto again = ReadTrimmed(clipboard); again && *again == LastClipboardText)
        return std::nullopt;
    // 5. Take it; a failed read keeps the old value, which is then looked up.
    if (auto taken = ReadTrimmed(clipboard)) LastClipboardText = std::move(*taken);
    return LastClipboardText;
}

}  // namespace tervolan::popup
