// The comma-separated field stream and the line splitter over any decoded bytes: they must
// end, never read past the text, and keep their line counts consistent.
#include <algorithm>

#include "dictionary/cp1256.h"
#include "dictionary/field_reader.h"
#include "fuzz_support.h"

using namespace tervolan::dictionary;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view bytes = tervolan::fuzz::Bytes(data, size);
    const std::u16string text = DecodeCp1256(bytes);
    const long lineEnds = static_cast<long>(std::count(text.begin(), text.end(), u'\n') +
                                            std::count(text.begin(), text.end(), u'\r'));

    FieldReader reader(text);
    size_t fields = 0;
    long lastLine = 1;
    while (auto field = reader.ReadField()) {
        // Every field but a trailing empty one consumes at least one character.
        FUZZ_CHECK(++fields <= text.size() + 1);
        FUZZ_CHECK(field->size() <= text.size());
        FUZZ_CHECK(reader.FieldLine() >= lastLine && reader.FieldLine() <= reader.Line());
        FUZZ_CHECK(reader.Line() <= lineEnds + 1);
        lastLine = reader.FieldLine();
        if (auto kind = ParseKind(*field)) FUZZ_CHECK(*kind >= 0 && *kind <= 255);
        ParseRow(*field);
    }
    FUZZ_CHECK(reader.AtEnd());

    size_t total = 0;
    for (const std::u16string& line : SplitLines(text)) {
        FUZZ_CHECK(line.find_first_of(u"\r\n") == std::u16string::npos);
        total += line.size();
    }
    FUZZ_CHECK(total + static_cast<size_t>(lineEnds) == text.size());
    LeadingNumber(bytes);
    return 0;
}
