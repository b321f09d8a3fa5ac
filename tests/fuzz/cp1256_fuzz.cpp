// The code page both ways: every byte string survives decode then encode unchanged, and any
// text survives encode then decode except that characters the code page lacks become "?".
#include "dictionary/cp1256.h"
#include "fuzz_support.h"

using namespace tervolan::dictionary;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view bytes = tervolan::fuzz::Bytes(data, size);
    const std::u16string decoded = DecodeCp1256(bytes);
    FUZZ_CHECK(decoded.size() == bytes.size());
    FUZZ_CHECK(EncodeCp1256(decoded) == bytes);

    const std::u16string text = tervolan::fuzz::Utf16(bytes);
    const std::string encoded = EncodeCp1256(text);
    FUZZ_CHECK(encoded.size() == text.size());
    const std::u16string back = DecodeCp1256(encoded);
    for (size_t i = 0; i < text.size(); ++i) {
        auto b = UnicodeToCp1256(text[i]);
        FUZZ_CHECK(back[i] == (b ? text[i] : u'?'));
        FUZZ_CHECK(Cp1256Code(text[i]) == (b ? *b : 63));
    }
    return 0;
}
