// tervolan-cli: the dictionary engine on the command line.
//   tervolan-cli lookup [--data DIR] [--json] [--suggest] [--order match|vocabulary] [WORD...]
//                                                          (no WORD or "-": one query a line)
//   tervolan-cli complete [--data DIR] [--json] TEXT
//   tervolan-cli reindex [--data DIR]
//   tervolan-cli check [--data DIR] [SOURCE...]          (sources: the import's checks only)
//   tervolan-cli import [--out FILE] SOURCE...            (UTF-8 TSV files or folders)
//   tervolan-cli tasrif [--data DIR] [--json] WORD
//   tervolan-cli hafalan list|export [--data DIR] [--json] [--format anki|text] [--out FILE]
//   tervolan-cli root [--data DIR] [--json] WORD
// Without --data the folders are found as the program finds them (dictionary/data_places.h).
#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "dictionary/data_check.h"
#include "dictionary/data_files.h"
#include "dictionary/data_places.h"
#include "dictionary/dictionary.h"
#include "dictionary/load_error.h"
#include "dictionary/normalize.h"
#include "hafalan_command.h"
#include "json_text.h"
#include "lookup/find_entries.h"
#include "lookup/word_index.h"
#include "root_command.h"
#include "shell/user_folders.h"
#include "study/memorization_file.h"
#include "tasrif_command.h"
#include "vocabulary/verb_forms.h"

#ifdef _WIN32
#include <io.h>
// True when standard input is a terminal; Lookup shows its prompt only then.
static bool StdinIsTerminal() {
    return _isatty(0);
}
#else
#include <unistd.h>
static bool StdinIsTerminal() {
    return isatty(STDIN_FILENO);
}
#endif

namespace fs = std::filesystem;
using namespace tervolan;
using tervolan::cli::JsonString;

namespace {

// 1 for usage mistakes and for problems found by check or import; 2 when a LoadError or another
// exception escapes a command.
constexpr int kExitProblems = 1;
constexpr int kExitLoadFailure = 2;

// Always written to stderr; the caller chooses the exit code, 0 after --help and 1 otherwise.
void Usage() {
    std::cerr
        << "usage:\n"
           "  tervolan-cli lookup [--data DIR] [--json] [--suggest] [--order match|vocabulary]"
           " [WORD...]\n"
           "  tervolan-cli complete [--data DIR] [--json] TEXT\n"
           "  tervolan-cli reindex [--data DIR]\n"
           "  tervolan-cli check [--data DIR] [SOURCE.tsv|DIR...]\n"
           "  tervolan-cli import [--out FILE] [--skip-bad] SOURCE.tsv|DIR...\n"
           "  tervolan-cli tasrif [--data DIR] [--json] WORD\n"
           "  tervolan-cli hafalan list [--data DIR] [--json]\n"
           "  tervolan-cli hafalan export --format anki|text [--out FILE] [--data DIR]\n"
           "  tervolan-cli root [--data DIR] [--json] WORD\n"
           "--data DIR uses the data files in DIR. Without it: the folder of this\n"
           "program when it holds mufrodat.txt, else the user's own vocabulary in\n"
           "~/.local/share/tervolan or the installed one in ../share/tervolan.\n";
}

// Relies on the QCoreApplication that main creates first; DataPlaces::Find searches from this
// folder.
fs::path ExecutableDir() {
    return fs::path(QCoreApplication::applicationDirPath().toStdU16String());
}

// Splits only at CRLF pairs and indents each line by two spaces; a lone LF stays inside a line.
// For "a\r\nb" the output is "  a" and "  b". A trailing CRLF leaves pos equal to the size, so no
// empty last line is printed.
void PrintLines(std::u16string_view text) {
    std::string utf8 = dictionary::ToUtf8(text);
    size_t pos = 0;
    while (pos < utf8.size()) {
        size_t end = utf8.find("\r\n", pos);
        if (end == std::string::npos) end = utf8.size();
        std::cout << "  " << utf8.substr(pos, end - pos) << '\n';
        pos = end + 2;
    }
}

struct LookupOptions {
    bool json = false;
    bool suggest = false;  // the nearest listed words when nothing is found
    lookup::ResultOrder order = lookup::ResultOrder::Match;
};

// A comma goes before every item but the first; an empty vector gives "[]".
std::string JsonArray(const std::vector<std::u16string>& items) {
    std::string out = "[";
    for (size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + JsonString(items[i]);
    return out + "]";
}

// Built at the first word that needs it, so lookups without --suggest pay nothing.
const lookup::WordIndex& Words(const dictionary::Dictionary& d) {
    // Built from the dictionary of the first call and reused for every later query in the process.
    static const lookup::WordIndex index(d);
    return index;
}

// One query: decode, strip the dictionary's lines, find entries, build the status text, and fetch
// suggestions only when asked and nothing was found. The output is then either one JSON object on
// a single line or labeled text sections.
void Query(const dictionary::Dictionary& d, const std::string& raw, const LookupOptions& opt) {
    std::u16string query = dictionary::FromUtf8(raw);
    // The search box deletes these strings from whatever is typed or pasted into it.
    query = dictionary::RemoveDictLines(std::move(query), d.DictLines);
    lookup::LookupResult r = lookup::FindEntries(d, query, opt.order);
    std::u16string status = lookup::StatusText(r);
    std::vector<std::u16string> suggestions;
    if (opt.suggest && !r.Found) suggestions = Words(d).Suggest(r.SearchWord);
    if (opt.json) {
        std::cout << "{\"query\":" << JsonString(query)
                  << ",\"searchWord\":" << JsonString(r.SearchWord)
                  << ",\"fiil\":" << JsonString(r.FiilText)
                  << ",\"isim\":" << JsonString(r.IsimText) << ",\"matchCount\":" << r.MatchCount
                  << ",\"isimCount\":" << r.IsimCount
                  << ",\"found\":" << (r.Found ? "true" : "false")
                  << ",\"status\":" << JsonString(status);
        // With --suggest the field is always present, as an empty array when the word was found.
        if (opt.suggest) std::cout << ",\"suggestions\":" << JsonArray(suggestions);
        std::cout << "}\n";
    } else {
        if (!r.FiilText.empty()) {
            std::cout << "Fiil:\n";
            PrintLines(r.FiilText);
        }
        if (!r.IsimText.empty()) {
            std::cout << "Ghair Fiil (Isim atau Haraf):\n";
            PrintLines(r.IsimText);
        }
        std::cout << dictionary::ToUtf8(status) << '\n';
        if (!suggestions.empty()) {
            std::cout << "Mungkin maksud Anda:\n";
            for (const auto& s : suggestions) std::cout << "  " << dictionary::ToUtf8(s) << '\n';
        }
    }
    // Flushed after every answer, so a program reading through a pipe sees each result as soon as
    // it is ready.
    std::cout.flush();
}

int Lookup(const dictionary::DataPlaces& places, const LookupOptions& opt,
           const std::vector<std::string>& words) {
    dictionary::Dictionary d(places);
    // LoadReadOnly returns true when the index had to be built in memory, as the message says.
    if (dictionary::LoadReadOnly(d))
        std::cerr << "inex.txt is missing or out of date; the index was built in memory "
                     "(nothing written; run `tervolan-cli reindex` to store it)\n";
    // No words, or a single "-", means the queries are read from standard input.
    bool fromStdin = words.empty() || (words.size() == 1 && words[0] == "-");
    if (!fromStdin) {
        for (const auto& w : words) Query(d, w, opt);
        return 0;
    }
    // The prompt is left out for JSON, so the output stays one object per line.
    bool interactive = StdinIsTerminal() && !opt.json;
    std::string line;
    while (true) {
        if (interactive) std::cout << "cari> " << std::flush;
        if (!std::getline(std::cin, line)) break;
        // A trailing CR is dropped so CRLF input gives the same queries; empty lines are still
        // looked up.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        Query(d, line, opt);
    }
    // Ends the prompt line after end of input.
    if (interactive) std::cout << '\n';
    return 0;
}

// Exactly one word is required; the dictionary is loaded read-only, and whether the index was
// built in memory is ignored.
int Tasrif(const dictionary::DataPlaces& places, bool json, const std::vector<std::string>& words) {
    if (words.size() != 1) {
        std::cerr << "tasrif: give exactly one word\n";
        Usage();
        return kExitProblems;
    }
    dictionary::Dictionary d(places);
    dictionary::LoadReadOnly(d);
    return cli::Tasrif(d, words[0], json, std::cout, std::cerr);
}

// Like Tasrif, but a wrong word count prints no usage text.
int Root(const dictionary::DataPlaces& places, bool json, const std::vector<std::string>& words) {
    if (words.size() != 1) {
        std::cerr << "root: give exactly one word\n";
        return kExitProblems;
    }
    dictionary::Dictionary d(places);
    dictionary::LoadReadOnly(d);
    return cli::Root(d, words[0], json, std::cout, std::cerr);
}

// The list the search box offers below itself for the text typed so far.
int Complete(const dictionary::DataPlaces& places, bool json,
             const std::vector<std::string>& words) {
    if (words.size() != 1) {
        std::cerr << "complete: give exactly one TEXT\n";
        return kExitProblems;
    }
    dictionary::Dictionary d(places);
    dictionary::LoadReadOnly(d);
    std::u16string text = dictionary::RemoveDictLines(dictionary::FromUtf8(words[0]), d.DictLines);
    // A WordIndex is built for this single call, without the Words cache.
    const std::vector<std::u16string> list = lookup::WordIndex(d).Complete(text);
    if (json) {
        std::cout << "{\"text\":" << JsonString(text) << ",\"completions\":" << JsonArray(list)
                  << "}\n";
    } else {
        for (const auto& w : list) std::cout << dictionary::ToUtf8(w) << '\n';
    }
    return 0;
}

// Rebuilds and stores the index: dictionary lines, alphabet, then the vocabulary are loaded,
// LetterStarts is reset to one empty string first, and ReindexDatabase returns how many index
// entries it wrote.
int Reindex(const dictionary::DataPlaces& places) {
    dictionary::Dictionary d(places);
    d.LoadDictLines();
    d.LoadAlphabetList();
    d.LetterStarts.assign(1, std::u16string());
    d.LoadVocabulary(true);
    const size_t stored = d.ReindexDatabase();
    // One element of EntryList is left out of the reported record count.
    const size_t records = d.EntryList.size() - 1;
    std::cout << "Selesai me-Reindex database: " << records << " records, " << stored
              << " index entries written to " << d.FilePath("inex.txt").string() << '\n';
    return 0;
}

// Prints each problem a line and returns how many are errors (not warnings).
int PrintProblems(const std::vector<dictionary::Problem>& problems, std::ostream& out) {
    // Warnings are printed too but are not counted.
    int errors = 0;
    for (const auto& p : problems) {
        out << p.Format() << '\n';
        if (!p.warning) ++errors;
    }
    return errors;
}

int Check(const fs::path& dir) {
    dictionary::CheckSummary summary;
    // CheckDataFiles fills summary with the record and form counts printed below.
    auto problems = dictionary::CheckDataFiles(dir, &summary);
    const int errors = PrintProblems(problems, std::cout);
    std::cout << summary.records << " records, " << summary.forms
              << " index forms (the index holds 110001)\n";
    if (errors == 0) std::cout << "ok: no problems in " << dir.string() << '\n';
    // Any error makes the exit code 1; warnings alone give 0.
    return errors ? kExitProblems : 0;
}

// The entries of the TSV sources (files or folders of .tsv, in name order) and every problem
// the vocabulary rules find in them; `alphabet` receives Abjad.txt's letters when there is one.
std::vector<dictionary::TsvEntry> ReadSources(const std::vector<std::string>& sources,
                                              const dictionary::DataPlaces& places,
                                              std::vector<dictionary::Problem>& problems,
                                              std::vector<std::u16string>& alphabet) {
    // A folder contributes its .tsv files sorted by path; any other argument is taken as a file.
    // The error_code keeps a missing path from throwing here, so that path is handed to ReadTsv.
    std::vector<fs::path> files;
    for (const auto& s : sources) {
        std::error_code ec;
        if (fs::is_directory(s, ec)) {
            std::vector<fs::path> inDir;
            for (const auto& e : fs::directory_iterator(s))
                if (e.path().extension() == ".tsv") inDir.push_back(e.path());
            std::sort(inDir.begin(), inDir.end());
            files.insert(files.end(), inDir.begin(), inDir.end());
        } else {
            files.emplace_back(s);
        }
    }
    std::vector<dictionary::TsvEntry> entries;
    // No files means no entries and no problems, which the callers report as "no .tsv sources
    // given".
    if (files.empty()) return entries;
    for (const auto& f : files) {
        auto part = dictionary::ReadTsv(f, problems);
        entries.insert(entries.end(), part.begin(), part.end());
    }
    // The alphabet comes from the configured data places; if loading throws, alphabet stays empty,
    // since nothing is pushed before the load completes.
    dictionary::Dictionary d(places);
    try {
        d.LoadAlphabetList();
        for (const auto& a : d.AlphabetList)
            if (!a.empty()) alphabet.push_back(a);
    } catch (const dictionary::LoadError&) {
        // Without an alphabet, the letter check is skipped.
    }
    // Both checks append to the same problem list that ReadTsv filled.
    dictionary::CheckEntries(entries, alphabet, problems);
    vocabulary::CheckVerbForms(entries, problems);
    return entries;
}

// check with sources: the import's checks, nothing written.
int CheckSources(const std::vector<std::string>& sources, const dictionary::DataPlaces& places) {
    std::vector<dictionary::Problem> problems;
    std::vector<std::u16string> alphabet;
    const auto entries = ReadSources(sources, places, problems, alphabet);
    // Sources that yield problems but no entries still get their problems printed.
    if (entries.empty() && problems.empty()) {
        std::cerr << "check: no .tsv sources given\n";
        return kExitProblems;
    }
    const int errors = PrintProblems(problems, std::cout);
    std::cout << entries.size() << " entries\n";
    if (errors == 0) std::cout << "ok: no problems in the sources\n";
    return errors ? kExitProblems : 0;
}

int Import(const std::vector<std::string>& sources, fs::path out,
           const dictionary::DataPlaces& places, bool skipBad) {
    std::vector<dictionary::Problem> problems;
    std::vector<std::u16string> alphabet;
    std::vector<dictionary::TsvEntry> entries = ReadSources(sources, places, problems, alphabet);
    if (entries.empty() && problems.empty()) {
        std::cerr << "import: no .tsv sources given\n";
        return kExitProblems;
    }
    // Problems go to stderr here, since stdout carries the result lines.
    int errors = PrintProblems(problems, std::cerr);
    // Errors are keyed by file and line; warnings never put an entry in this set.
    std::set<std::pair<std::string, long>> bad;
    for (const auto& p : problems)
        if (!p.warning) bad.insert({p.file, p.line});
    // With --skip-bad every entry named by an error is removed and the count reset, so writing
    // goes ahead.
    if (errors && skipBad) {
        // Leaves out the entries that have problems and writes the rest.
        std::erase_if(entries, [&](const dictionary::TsvEntry& e) {
            return bad.count({e.file, e.line}) > 0;
        });
        std::cerr << "import: " << errors << " problem(s); the entries concerned were left out\n";
        errors = 0;
    }
    if (errors) {
        std::cerr << "import: " << errors << " problem(s); " << out.string() << " not written\n";
        return kExitProblems;
    }
    // Without an alphabet the vocabulary is still written, only without derived verb forms.
    if (alphabet.empty()) {
        std::cerr << "import: no Abjad.txt in " << places.VocabularyDir().string()
                  << "; verb forms not derived\n";
    } else {
        const vocabulary::DerivedForms derived =
            vocabulary::AddGeneratedVerbForms(entries, alphabet);
        // Each refused verb is noted with its file and line; it keeps only the forms it lists.
        for (const auto& [entry, reason] : derived.refused)
            std::cerr << entry->file << ':' << entry->line << ": note: " << reason
                      << " (only its listed forms are indexed)\n";
        std::cout << "derived " << derived.formsAdded << " verb forms from " << derived.conjugated
                  << " of " << derived.verbs << " verbs\n";
    }
    std::error_code ec;
    // Directory creation errors are ignored here; a failed write then throws LoadError, which main
    // reports.
    if (out.has_parent_path()) fs::create_directories(out.parent_path(), ec);
    dictionary::WriteFileAtomically(out, out.filename().string(),
                                    dictionary::FormatVocabulary(entries));
    // The roots travel beside the vocabulary, line for line, so mufrodat.txt keeps its format.
    const fs::path roots = out.parent_path() / dictionary::kRootsFile;
    dictionary::WriteFileAtomically(roots, std::string(dictionary::kRootsFile),
                                    dictionary::FormatRoots(entries));
    std::cout << "wrote " << entries.size() << " entries to " << out.string()
              << " and their roots to " << roots.string() << '\n';
    return 0;
}

}  // namespace

// Every argument after the command is read in one pass, in any order. An option that needs a value
// but comes last falls through to the unknown-option branch.
int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    // Must exist before ExecutableDir calls applicationDirPath.
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        Usage();
        return kExitProblems;
    }
    std::string command = argv[1];
    std::optional<fs::path> dataDir;
    fs::path out;
    bool json = false;
    bool skipBad = false;
    std::string format;
    LookupOptions lookupOptions;
    std::vector<std::string> rest;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--data" && i + 1 < argc) {
            dataDir = argv[++i];
        } else if (a == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (a == "--format" && i + 1 < argc) {
            format = argv[++i];
        } else if (a == "--skip-bad") {
            skipBad = true;
        } else if (a == "--json") {
            json = true;
        } else if (a == "--suggest") {
            lookupOptions.suggest = true;
        } else if (a == "--order") {
            // --order with no value gives an empty string and is rejected.
            const std::string order = i + 1 < argc ? argv[++i] : "";
            if (order != "match" && order != "vocabulary") {
                std::cerr << "--order takes match or vocabulary\n";
                return kExitProblems;
            }
            lookupOptions.order =
                order == "match" ? lookup::ResultOrder::Match : lookup::ResultOrder::Vocabulary;
        } else if (a == "--help" || a == "-h") {
            Usage();
            return 0;
        } else if (a.size() > 1 && a[0] == '-') {
            // An option this tool does not know is a mistake, never a word to look up.
            std::cerr << "tervolan-cli: unknown option " << a << '\n';
            Usage();
            return kExitProblems;
        } else {
            rest.push_back(a);
        }
    }
    const dictionary::UserFolders user = shell::StandardUserFolders();
    // --data uses that folder directly; otherwise the places are found from the program's folder.
    const dictionary::DataPlaces places = dataDir
                                              ? dictionary::DataPlaces::InFolder(*dataDir, user)
                                              : dictionary::DataPlaces::Find(ExecutableDir(), user);
    // A LoadError is reported with the read path of its file, plus the line when it is above zero;
    // any other exception gets a generic message. Both return 2.
    try {
        lookupOptions.json = json;
        if (command == "lookup") return Lookup(places, lookupOptions, rest);
        if (command == "complete") return Complete(places, json, rest);
        if (command == "reindex") return Reindex(places);
        // Without sources the data folder's files are checked; with sources only the import's
        // checks run.
        if (command == "check")
            return rest.empty() ? Check(places.VocabularyDir()) : CheckSources(rest, places);
        if (command == "tasrif") return Tasrif(places, json, rest);
        if (command == "root") return Root(places, json, rest);
        // The options are built in member order: Words, Format, Out, Json.
        if (command == "hafalan")
            return cli::Hafalan(places.MemorizationList(), {rest, format, out, json}, std::cout,
                                std::cerr);
        // Installed, an imported vocabulary becomes the user's own.
        if (command == "import")
            return Import(rest, out.empty() ? places.UserDataDir() / "mufrodat.txt" : out, places,
                          skipBad);
    } catch (const dictionary::LoadError& e) {
        std::cerr << places.ReadPath(e.file()).string()
                  << (e.line() > 0 ? ":" + std::to_string(e.line()) : "") << ": " << e.reason()
                  << '\n';
        return kExitLoadFailure;
    } catch (const std::exception& e) {
        std::cerr << "tervolan-cli: " << e.what() << '\n';
        return kExitLoadFailure;
    }
    // An unknown command falls through to the usage text and exit code 1.
    Usage();
    return kExitProblems;
}
