/*
 * Implements the hafalan subcommand. Hafalan accepts exactly one word, "list" or "export", and
 * rejects anything else before it touches the list file. It then loads the memorization store and
 * takes its record texts. List prints these records, and Export formats them and writes the result
 * to standard output or to a file. Return values are 0 for done, kUsage for a usage mistake and
 * kFileFailure when the list or the output file cannot be used.
 */
#include "hafalan_command.h"

#include "dictionary/data_check.h"
#include "dictionary/data_files.h"
#include "dictionary/load_error.h"
#include "json_text.h"
#include "study/memorization_file.h"
#include "study/study_export.h"

namespace tervolan::cli {
namespace {

constexpr int kUsage = 1;
constexpr int kFileFailure = 2;

int List(const std::vector<std::u16string>& records, bool json, std::ostream& out) {
    for (const auto& record : records) {
        if (json) {
            // SplitRecord yields the Arabic and Meaning parts, each escaped by JsonString, giving
            // one JSON object per line.
            const study::MemorizationCard card = study::SplitRecord(record);
            out << "{\"arabic\":" << JsonString(card.Arabic)
                << ",\"meaning\":" << JsonString(card.Meaning) << "}\n";
        } else {
            out << dictionary::ToUtf8(record) << '\n';
        }
    }
    return 0;
}

int Export(const std::vector<std::u16string>& records, const HafalanOptions& options,
           std::ostream& out, std::ostream& err) {
    const auto format = study::ParseExportFormat(options.Format);
    // An unrecognized --format, including an empty one, gives no format, which counts as a usage
    // mistake.
    if (!format) {
        err << "hafalan export: give --format anki or --format text\n";
        return kUsage;
    }
    const std::string text = study::ExportRecords(records, *format);
    // Without --out the text goes to standard output and no summary line is written.
    if (options.Out.empty()) {
        out << text;
        return 0;
    }
    // Write failures arrive as LoadError; the path and reason go to err, and the file exit code is
    // returned.
    try {
        dictionary::WriteFileAtomically(options.Out, options.Out.filename().string(), text);
    } catch (const dictionary::LoadError& e) {
        err << options.Out.string() << ": " << e.reason() << '\n';
        return kFileFailure;
    }
    // The summary goes to err and is written only after a successful file write.
    err << "wrote " << records.size() << " records to " << options.Out.string() << '\n';
    return 0;
}

}  // namespace

int Hafalan(const std::filesystem::path& listFile, const HafalanOptions& options, std::ostream& out,
            std::ostream& err) {
    // No word or several words leave what empty, which fails the check below.
    const std::string what = options.Words.size() == 1 ? options.Words[0] : "";
    if (what != "list" && what != "export") {
        err << "hafalan: say list or export\n";
        return kUsage;
    }
    study::MemorizationStore store(listFile);
    // Load returns an optional message; a set value means the list could not be read.
    if (const auto error = store.Load()) {
        err << listFile.string() << ": " << *error << '\n';
        return kFileFailure;
    }
    const auto records = store.List().RecordTexts();
    if (what == "list") return List(records, options.Json, out);
    return Export(records, options, out, err);
}

}  // namespace tervolan::cli
