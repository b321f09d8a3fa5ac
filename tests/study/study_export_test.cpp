/*
 * Checks ExportRecords, which turns record texts into Anki import text or plain lines, and
 * ParseExportFormat, which maps a format name to an ExportFormat.
 */
#include "study/study_export.h"

#include <gtest/gtest.h>

#include "support/temp_data_dir.h"

namespace tervolan::study {
namespace {

using testing::U;

// Header that every Anki export starts with, even one with no records.
constexpr char kAnkiHeader[] = "#separator:tab\n#html:false\n#tags column:3\n";

TEST(ExportRecords, AnkiCardsPutTheArabicInFront) {
    struct Case {
        const char* name;
        std::string record;
        std::string line;
    };
    // A field holding a quote is wrapped in quotes with its inner quotes doubled, and a tab inside
    // a field becomes a space. A record with no meaning leaves the second field empty.
    const Case cases[] = {
        {"pane line", "makan  =  أَكَلَ – يَأْكُلُ", "أَكَلَ – يَأْكُلُ\tmakan\ttervolan\n"},
        {"quotes are doubled", "\"bahasa\" kiasan  =  مَجَازٌ",
         "مَجَازٌ\t\"\"\"bahasa\"\" kiasan\"\ttervolan\n"},
        {"a TAB cannot split a field", "a\tb  =  بَ", "بَ\ta b\ttervolan\n"},
        {"Arabic alone", "نَارٌ", "نَارٌ\t\ttervolan\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ExportRecords({U(c.record)}, ExportFormat::Anki), kAnkiHeader + c.line);
    }
}

TEST(ExportRecords, TextKeepsEachRecordAsShown) {
    // Text writes each record followed by LF. With no records, Text gives nothing and Anki gives
    // only the header.
    EXPECT_EQ(ExportRecords({U("makan  =  أَكَلَ"), u"api"}, ExportFormat::Text),
              "makan  =  أَكَلَ\napi\n");
    EXPECT_EQ(ExportRecords({}, ExportFormat::Text), "");
    EXPECT_EQ(ExportRecords({}, ExportFormat::Anki), kAnkiHeader);
}

TEST(ParseExportFormat, KnowsTwoNames) {
    EXPECT_EQ(ParseExportFormat("anki"), ExportFormat::Anki);
    EXPECT_EQ(ParseExportFormat("text"), ExportFormat::Text);
    // Names must match exactly: "Anki" and empty text give no format.
    EXPECT_FALSE(ParseExportFormat("Anki"));
    EXPECT_FALSE(ParseExportFormat(""));
}

}  // namespace
}  // namespace tervolan::study
