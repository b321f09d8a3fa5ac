/*
 * Runs the root command: the typed word has the dictionary's line strings removed and is then
 * either read directly as a spaced root or looked up, with the roots of the matching pane lines
 * collected. Each root that has entries prints a status line followed by indented entry lines, or
 * one JSON object per line. The exit code reports whether any root was printed.
 */
#include "root_command.h"

#include <vector>

#include "dictionary/data_check.h"
#include "dictionary/dictionary.h"
#include "dictionary/normalize.h"
#include "json_text.h"
#include "study/root_listing.h"

namespace tervolan::cli {
namespace {

// Joins the verb and noun pane text and splits it on CRLF. A trailing CRLF adds no empty line
// because the loop ends once pos reaches the size: "a\r\nb\r\n" gives "a" and "b".
std::vector<std::u16string> PaneLines(const lookup::LookupResult& r) {
    std::vector<std::u16string> lines;
    const std::u16string text = r.FiilText + r.IsimText;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t end = text.find(u"\r\n", pos);
        if (end == std::u16string::npos) end = text.size();
        lines.push_back(text.substr(pos, end - pos));
        pos = end + 2;
    }
    return lines;
}

}  // namespace

int Root(const dictionary::Dictionary& dict, const std::string& word, bool json, std::ostream& out,
         std::ostream& err) {
    // Checked before any lookup, so a missing or mismatched root file reports its own error
    // instead of "no root found".
    if (!dict.HasRoots()) {
        err << "root: Akar.txt is missing or does not have one line per record of "
               "mufrodat.txt\n";
        return 1;
    }
    const std::u16string query =
        dictionary::RemoveDictLines(dictionary::FromUtf8(word), dict.DictLines);
    std::vector<std::u16string> roots;
    // A query whose letters are spaced apart is taken as the root itself and skips the entry
    // search.
    if (auto spaced = study::ParseSpacedRoot(query)) {
        roots.push_back(*spaced);
    } else {
        const auto found = lookup::FindEntries(dict, query);
        roots = study::RootsOfPaneLines(dict, found.FiilText + found.IsimText);
    }
    int shown = 0;
    for (const auto& root : roots) {
        const auto r = study::RootResult(dict, root);
        // Roots with no entries are skipped and do not count toward shown.
        if (!r.Found) continue;
        ++shown;
        if (json) {
            out << "{\"root\":" << JsonString(root) << ",\"entries\":[";
            const auto lines = PaneLines(r);
            for (std::size_t i = 0; i < lines.size(); ++i)
                out << (i ? "," : "") << JsonString(lines[i]);
            out << "]}\n";
        } else {
            out << dictionary::ToUtf8(study::RootStatusText(root, r)) << '\n';
            for (const auto& line : PaneLines(r)) out << "  " << dictionary::ToUtf8(line) << '\n';
        }
    }
    if (shown == 0) err << "root: no root found for " << word << '\n';
    return shown ? 0 : 1;
}

}  // namespace tervolan::cli
