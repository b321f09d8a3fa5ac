// `tervolan-cli tasrif WORD [--json]`: looks WORD up as the search box does and prints the
// tashrif of every verb entry found, as text or as one JSON object a verb a line.
#pragma once

#include <ostream>
#include <string>

namespace tervolan::dictionary {
class Dictionary;
}

namespace tervolan::cli {

// Returns the exit code: 0 when at least one verb was found, 1 when none was.
int Tasrif(const dictionary::Dictionary& dict, const std::string& word, bool json,
           std::ostream& out, std::ostream& err);

}  // namespace tervolan::cli
