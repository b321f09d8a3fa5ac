#include "study_export.h"

#include "dictionary/data_check.h"
#include "memorization_file.h"

namespace tervolan::study {
namespace {

// Anki reads fields the way spreadsheets write them: a field holding a quote is quoted and
// its quotes doubled. TABs would start a new field, so they become spaces.
std::string AnkiField(std::u16string_view text) {
    std::string field = dictionary::ToUtf8(text);
    for (char& c : field)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    if (field.find('"') == std::string::npos) return field;
    std::string quoted = "\"";
    for (char c : field) {
        quoted += c;
        if (c == '"') quoted += '"';
    }
    return quoted + "\"";
}

}  // namespace

std::optional<ExportFormat> ParseExportFormat(std::string_view name) {
    if (name == "anki") return ExportFormat::Anki;
    if (name == "text") return ExportFormat::Text;
    return std::nullopt;
}

std::string ExportRecords(const std::vector<std::u16string>& records, ExportFormat format) {
    std::string out;
    if (format == ExportFormat::Text) {
        for (const auto& record : records) out += dictionary::ToUtf8(record) + "\n";
        return out;
    }
    out = "#separator:tab\n#html:false\n#tags column:3\n";
    for (const auto& record : records) {
        const MemorizationCard card = SplitRecord(record);
        out += AnkiField(card.Arabic) + "\t" + AnkiField(card.Meaning) + "\t" + kAnkiTag + "\n";
    }
    return out;
}

}  // namespace tervolan::study
