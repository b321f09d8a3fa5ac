// The conjugation engine over any headword and root hint: it gives a table or says why not,
// and every unvowelled form it lists is free of marks and of أ إ آ, as the index wants them.
// First byte: bit 0 reads the rest as UTF-8 instead of UTF-16; a byte 0x1E splits off the hint.
#include "dictionary/data_check.h"
#include "fuzz_support.h"
#include "morphology/tashrif.h"

using namespace tervolan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size < 1) return 0;
    std::string_view rest = fuzz::Bytes(data + 1, size - 1);
    std::string_view hint;
    if (size_t split = rest.find('\x1e'); split != std::string_view::npos) {
        hint = rest.substr(split + 1);
        rest = rest.substr(0, split);
    }
    auto text = [&](std::string_view b) {
        return data[0] & 1 ? dictionary::FromUtf8(b) : fuzz::Utf16(b);
    };
    const morphology::TashrifResult r = morphology::Conjugate(text(rest), text(hint));
    if (!r.table) {
        FUZZ_CHECK(!r.error.empty());
        return 0;
    }
    const morphology::Tashrif& t = *r.table;
    FUZZ_CHECK(t.form >= 1 && t.form <= 10);
    FUZZ_CHECK(!t.root.empty());
    for (const std::u16string& form : morphology::UnvowelledForms(t)) {
        for (char16_t c : form) {
            FUZZ_CHECK(!(c >= 0x064B && c <= 0x0652));
            FUZZ_CHECK(c != 0x0623 && c != 0x0625 && c != 0x0622);
        }
    }
    return 0;
}
