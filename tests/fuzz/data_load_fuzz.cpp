// The whole start-up load over random data files. The input holds mufrodat.txt, inex.txt,
// Abjad.txt and Dict.txt in that order, separated by byte 0x1E; a missing part means a missing
// file. A load either succeeds and answers lookups, or fails naming one of those files.
#include <array>
#include <fstream>

#include "dictionary/data_check.h"
#include "dictionary/data_files.h"
#include "dictionary/dictionary.h"
#include "dictionary/load_error.h"
#include "fuzz_support.h"
#include "lookup/find_entries.h"

using namespace tervolan;
namespace fs = std::filesystem;

namespace {

constexpr std::array<const char*, 4> kFiles = {"mufrodat.txt", "inex.txt", "Abjad.txt", "Dict.txt"};

void WriteParts(const fs::path& dir, std::string_view bytes) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) fs::remove_all(e.path(), ec);
    size_t start = 0;
    for (const char* name : kFiles) {
        if (start > bytes.size()) break;
        size_t end = bytes.find('\x1e', start);
        if (end == std::string_view::npos) end = bytes.size();
        std::ofstream(dir / name, std::ios::binary) << bytes.substr(start, end - start);
        start = end + 1;
    }
}

void CheckError(const dictionary::LoadError& e) {
    bool known = e.file() == "inex.guard";
    for (const char* name : kFiles) known = known || e.file() == name;
    FUZZ_CHECK(known);
    FUZZ_CHECK(!e.reason().empty());
    FUZZ_CHECK(e.line() >= 0);
}

void Lookups(const dictionary::Dictionary& d) {
    std::vector<std::u16string> queries = {u"*", u"a", u"\u0643\u062a\u0628", u""};
    for (size_t p = 0; p < d.IndexList.size() && p < 3; ++p) queries.push_back(d.IndexList[p].Key);
    for (const auto& q : queries) {
        lookup::LookupResult r = lookup::FindEntries(d, q);
        FUZZ_CHECK(r.MatchCount >= 0 && r.IsimCount >= 0 && r.IsimCount <= r.MatchCount);
        FUZZ_CHECK(r.Found == (r.MatchCount > 0));
        lookup::StatusText(r);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const fs::path dir = fuzz::ScratchDir() / "data";
    fs::create_directories(dir);
    WriteParts(dir, fuzz::Bytes(data, size));
    // A guard that describes the given vocabulary, so a present inex.txt is read rather
    // than rebuilt (the guard needs the alphabet, which may itself be broken).
    if (fs::exists(dir / kFiles[1])) {
        try {
            dictionary::Dictionary g(dir);
            g.LoadAlphabetList();
            std::ofstream(dir / "inex.guard", std::ios::binary)
                << g.SourceGuardFor(dictionary::ReadFileBytes(dir / kFiles[0], kFiles[0]));
        } catch (const dictionary::LoadError&) {
        }
    }
    dictionary::CheckDataFiles(dir);
    try {
        dictionary::Dictionary d(dir);
        dictionary::LoadReadOnly(d);
        Lookups(d);
    } catch (const dictionary::LoadError& e) {
        CheckError(e);
    }
    try {
        dictionary::Dictionary d(dir);
        if (dictionary::LoadAtStartup(d) == dictionary::LoadOutcome::Loaded) Lookups(d);
    } catch (const dictionary::LoadError& e) {
        CheckError(e);
    }
    return 0;
}
