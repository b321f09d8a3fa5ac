#include "clipboard_tick.h"

#include "dictionary/normalize.h"

namespace tervolan::popup {

std::optional<std::u16string> ClipboardTick(ClipboardSource& clipboard,
                                            std::u16string& LastClipboardText) {
    // 1. Plain text present? A failed test lets the next step decide.
    if (auto has = clipboard.HasPlainText(); has && !*has) return std::nullopt;
    // 2. Short enough? A failed read goes on.
    if (auto text = clipboard.Text(); text && text->size() >= kClipboardLengthLimit)
        return std::nullopt;
    // 3. First character after trimming spaces is Arabic? Any failure ends the tick, an
    //    empty text included.
    auto text = clipboard.Text();
    if (!text) return std::nullopt;
    std::u16string_view trimmed = dictionary::TrimSpaces(*text);
    if (trimmed.empty() || !dictionary::IsArabicChar(trimmed.substr(0, 1))) return std::nullopt;
    // 4. New? A failed read counts as new.
    if (auto again = clipboard.Text(); again && *again == LastClipboardText) return std::nullopt;
    // 5. Take it; a failed read keeps the old value, which is then looked up.
    if (auto taken = clipboard.Text()) LastClipboardText = std::move(*taken);
    return LastClipboardText;
}

}  // namespace tervolan::popup
