// The memorization list for other programs, in UTF-8: Anki's text import (one card a line,
// TAB-separated front, back and tag, with the header lines Anki reads) or plain text.
// Anki: "makan  =  أَكَلَ" -> "أَكَلَ\tmakan\ttervolan\n".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tervolan::study {

enum class ExportFormat { Anki, Text };

inline constexpr char kAnkiTag[] = "tervolan";

// "anki" or "text"; nothing for anything else.
std::optional<ExportFormat> ParseExportFormat(std::string_view name);

// Anki: front the vowelled Arabic, back the Indonesian meaning. Text: each record as the
// panes show it, one a line with LF ends.
std::string ExportRecords(const std::vector<std::u16string>& records, ExportFormat format);

}  // namespace tervolan::study
