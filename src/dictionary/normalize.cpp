/*
 * Helpers that trim, strip and rewrite Arabic text one UTF-16 unit at a time, plus an in-place
 * substring remover used by RemoveDictLines.
 */
#include "normalize.h"

#include <stdexcept>

#include "cp1256.h"

namespace tervolan::dictionary {

std::u16string_view TrimSpaces(std::u16string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && text[b] == u' ') ++b;
    while (e > b && text[e - 1] == u' ') --e;
    return text.substr(b, e - b);
}

std::u16string StripHarakat(std::u16string_view text) {
    std::u16string out;
    // Trimming happens before the marks are removed, so only spaces at the ends of the input go
    // and inner spaces stay.
    std::u16string_view t = TrimSpaces(text);
    out.reserve(t.size());
    for (char16_t c : t) {
        // The eight marks are exactly U+064B..U+0652.
        if (c >= 0x064B && c <= 0x0652) continue;
        if (c == 0x0623 || c == 0x0625 || c == 0x0622) c = 0x0627;
        out.push_back(c);
    }
    return out;
}

std::u16string NormalizeIndexKey(std::u16string_view key) {
    // The prefix is compared as the two units U+0627 U+0644; a four-character key keeps it.
    if (key.size() >= 5 && key[0] == 0x0627 && key[1] == 0x0644)
        return std::u16string(key.substr(2));
    return std::u16string(key);
}

bool IsArabicChar(std::u16string_view text) {
    if (text.empty()) throw std::invalid_argument("IsArabicChar: empty text");
    auto b = UnicodeToCp1256(text[0]);
    return b && *b >= 193 && *b <= 254;
}

void RemoveAllOccurrences(std::u16string& text, std::u16string_view what) {
    // Matches are removed left to right, and the joined text is never scanned again: removing "ab"
    // from "aabb" leaves "ab". With no match, the text is left untouched.
    if (what.empty() || text.size() < what.size()) return;
    std::u16string out;
    size_t pos = 0;
    bool changed = false;
    while (true) {
        size_t hit = text.find(what, pos);
        if (hit == std::u16string::npos) break;
        if (!changed) out.reserve(text.size());
        changed = true;
        out.append(text, pos, hit - pos);
        pos = hit + what.size();
    }
    if (!changed) return;
    out.append(text, pos, std::u16string::npos);
    text = std::move(out);
}

}  // namespace tervolan::dictionary
