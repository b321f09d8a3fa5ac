// `tervolan-cli root WORD [--json]`: WORD is looked up as the search box does (or taken as a
// root when its letters stand apart, "ك ت ب"); every root among the entries found is printed
// with all of its entries (JSON: {"root":…,"entries":[pane lines]} a line).
#pragma once

#include <ostream>
#include <string>

namespace tervolan::dictionary {
class Dictionary;
}

namespace tervolan::cli {

// Returns the exit code: 0 when a root was found, 1 when none was or Akar.txt is missing.
int Root(const dictionary::Dictionary& dict, const std::string& word, bool json, std::ostream& out,
         std::ostream& err);

}  // namespace tervolan::cli
