// The pop-up's clipboard acceptance. A clipboard that holds still is taken exactly when its
// trimmed text is short, starts with an Arabic letter and is new; one whose reads fail or change
// between reads (another program writing) never crashes the tick, and what it returns is what
// it remembers.
#include "dictionary/normalize.h"
#include "fuzz_support.h"
#include "popup/clipboard_tick.h"

using namespace tervolan;

namespace {

// Each read consumes one control byte: 0 fails, odd answers the next text piece.
class ScriptedClipboard : public popup::ClipboardSource {
  public:
    explicit ScriptedClipboard(std::string_view script) : script_(script) {}
    std::optional<bool> HasPlainText() override {
        unsigned char c = Next();
        if (c == 0) return std::nullopt;
        return c != 1;
    }
    std::optional<std::u16string> Text() override {
        unsigned char c = Next();
        if (c == 0) return std::nullopt;
        // The length byte picks how many UTF-16 units the read returns.
        size_t units = Next() % 40;
        std::u16string t = fuzz::Utf16(script_.substr(pos_, units * 2));
        pos_ = std::min(script_.size(), pos_ + units * 2);
        return t;
    }

  private:
    unsigned char Next() {
        return pos_ < script_.size() ? static_cast<unsigned char>(script_[pos_++]) : 0;
    }
    std::string_view script_;
    size_t pos_ = 0;
};

class SteadyClipboard : public popup::ClipboardSource {
  public:
    explicit SteadyClipboard(std::u16string text) : text_(std::move(text)) {}
    std::optional<bool> HasPlainText() override { return true; }
    std::optional<std::u16string> Text() override { return text_; }

  private:
    std::u16string text_;
};

// A clipboard that holds still: the tick's answer follows from the text alone, trimmed of
// white space at both ends.
void CheckSteady(std::string_view bytes) {
    const std::u16string text = fuzz::Utf16(bytes);
    const size_t first = text.find_first_not_of(u" \t\r\n");
    const std::u16string trimmed =
        first == std::u16string::npos
            ? std::u16string()
            : text.substr(first, text.find_last_not_of(u" \t\r\n") - first + 1);
    for (const std::u16string& before : {std::u16string(), trimmed}) {
        SteadyClipboard clipboard(text);
        std::u16string last = before;
        const bool accept = trimmed.size() < popup::kClipboardLengthLimit && !trimmed.empty() &&
                            dictionary::IsArabicChar(trimmed.substr(0, 1)) && trimmed != before;
        auto taken = popup::ClipboardTick(clipboard, last);
        FUZZ_CHECK(taken.has_value() == accept);
        FUZZ_CHECK(last == (accept ? trimmed : before));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size < 1) return 0;
    if (data[0] & 1) {
        CheckSteady(fuzz::Bytes(data + 1, size - 1));
        return 0;
    }
    ScriptedClipboard clipboard(fuzz::Bytes(data + 1, size - 1));
    std::u16string last = u"\u0643\u062a\u0628";
    for (int tick = 0; tick < 8; ++tick) {
        const std::u16string before = last;
        auto taken = popup::ClipboardTick(clipboard, last);
        if (!taken) {
            FUZZ_CHECK(last == before);
            continue;
        }
        FUZZ_CHECK(*taken == last);
    }
    return 0;
}
