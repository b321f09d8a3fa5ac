// The vocabulary import over any source file: problems name the file and a line inside it,
// and whatever passes the checks is written as a mufrodat.txt that loads with one record per
// entry.
#include <algorithm>
#include <fstream>

#include "dictionary/data_check.h"
#include "dictionary/data_files.h"
#include "dictionary/dictionary.h"
#include "dictionary/load_error.h"
#include "fuzz_support.h"

using namespace tervolan;
namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);
    const fs::path dir = fuzz::ScratchDir() / "import";
    fs::create_directories(dir);
    const fs::path source = dir / "source.tsv";
    std::ofstream(source, std::ios::binary) << bytes;
    const long lines = static_cast<long>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;

    std::vector<dictionary::Problem> problems;
    auto entries = dictionary::ReadTsv(source, problems);
    dictionary::CheckEntries(entries, {u"\u0627", u"\u0643"}, problems);
    for (const auto& p : problems) {
        FUZZ_CHECK(p.file == "source.tsv");
        FUZZ_CHECK(p.line >= 0 && p.line <= lines);
        FUZZ_CHECK(!p.message.empty());
    }
    bool errors = false;
    for (const auto& p : problems) errors = errors || !p.warning;
    if (errors || entries.empty()) return 0;

    // A clean import must load back, one record per entry.
    std::ofstream(dir / "mufrodat.txt", std::ios::binary) << dictionary::FormatVocabulary(entries);
    std::ofstream(dir / "Abjad.txt", std::ios::binary) << "\xc7\r\n\xdf\r\n";
    std::ofstream(dir / "Dict.txt", std::ios::binary) << "";
    fs::remove(dir / "inex.txt");
    dictionary::Dictionary d(dir);
    try {
        dictionary::LoadReadOnly(d);
    } catch (const dictionary::LoadError& e) {
        std::fprintf(stderr, "clean import does not load: %s\n", e.what());
        FUZZ_CHECK(false);
    }
    FUZZ_CHECK(d.EntryList.size() == entries.size() + 1);
    return 0;
}
