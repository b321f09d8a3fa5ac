// `tervolan-cli hafalan list [--json]` prints the memorization list decoded, one record a line
// (JSON: {"arabic":…,"meaning":…} a line); `hafalan export --format anki|text [--out FILE]`
// writes it for Anki or as plain UTF-8 text, to FILE or to standard output.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace tervolan::cli {

struct HafalanOptions {
    std::vector<std::string> Words;  // "list" or "export"
    std::string Format;
    std::filesystem::path Out;
    bool Json = false;
};

// Returns the exit code: 0 done, 1 a usage mistake, 2 the list or FILE could not be used.
int Hafalan(const std::filesystem::path& listFile, const HafalanOptions& options, std::ostream& out,
            std::ostream& err);

}  // namespace tervolan::cli
