// Lookups of any text against a small dictionary: marks, lone surrogates, astral characters
// and very long words go through the affix cascade, the index and the wildcard road.
// First byte: bit 0 reads the rest as UTF-8 instead of UTF-16, bit 1 repeats it to
// 20,000 characters or more.
#include <filesystem>
#include <fstream>

#include "dictionary/cp1256.h"
#include "dictionary/data_check.h"
#include "dictionary/dictionary.h"
#include "dictionary/normalize.h"
#include "fuzz_support.h"
#include "lookup/find_entries.h"

using namespace tervolan;
namespace fs = std::filesystem;

namespace {

const dictionary::Dictionary& Fixture() {
    static const dictionary::Dictionary* d = [] {
        const fs::path dir = fuzz::ScratchDir() / "dict";
        fs::create_directories(dir);
        for (const char* name : {"Abjad.txt", "Dict.txt"})
            fs::copy_file(fs::path(TERVOLAN_DATA_SOURCE_DIR) / name, dir / name,
                          fs::copy_options::overwrite_existing);
        const char* vocabulary =
            "1,\"menulis\",\"كَتَبَ\",\"كتب يكتب\"\r\n"
            "0,\"buku\",\"كِتَابٌ\",\"كتاب كتب\"\r\n"
            "0,\"sekolah\",\"مَدْرَسَةٌ\",\"مدرسة مدارس\"\r\n"
            "1,\"makan\",\"أَكَلَ\",\"اكل ياكل\"\r\n"
            "0,\"rumah\",\"بَيْتٌ\",\"بيت بيوت\"\r\n"
            "1,\"pergi\",\"ذَهَبَ\",\"ذهب يذهب\"\r\n";
        std::ofstream(dir / "mufrodat.txt", std::ios::binary)
            << dictionary::EncodeCp1256(dictionary::FromUtf8(vocabulary));
        auto* dict = new dictionary::Dictionary(dir);
        dictionary::LoadReadOnly(*dict);
        return dict;
    }();
    return *d;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const dictionary::Dictionary& d = Fixture();
    const std::string_view rest = fuzz::Bytes(data + 1, size - 1);
    std::u16string text = data[0] & 1 ? dictionary::FromUtf8(rest) : fuzz::Utf16(rest);
    if ((data[0] & 2) && !text.empty()) {
        const std::u16string once = text;
        while (text.size() < 20000) text += once;
    }
    text = dictionary::RemoveDictLines(std::move(text), d.DictLines);
    lookup::LookupResult r = lookup::FindEntries(d, text);
    FUZZ_CHECK(r.MatchCount >= 0 && r.IsimCount >= 0 && r.IsimCount <= r.MatchCount);
    FUZZ_CHECK(r.MatchCount <= static_cast<int>(d.EntryList.size()));
    FUZZ_CHECK(r.Found == (r.MatchCount > 0));
    lookup::StatusText(r);
    dictionary::ToUtf8(r.FiilText + r.IsimText);
    return 0;
}
