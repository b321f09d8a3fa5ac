/*
 * Tests the tip-file helpers. SplitTipLines cuts text into one tip per line. DecodeTipBytes
 * chooses UTF-8 or Windows-1256. ReadTipFile reads a path and returns nullopt when there is no
 * readable file. TipsNotFoundText is the fixed instruction text.
 */
#include "dialogs/tip_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace tervolan::dialogs;

namespace {

// name labels the case in gtest output, text is the input and lines the expected tips.
struct SplitCase {
    const char* name;
    QString text;
    QStringList lines;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.name;
}

class SplitTipLinesTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTipLinesTest, OneTipPerLine) {
    EXPECT_EQ(SplitTipLines(GetParam().text), GetParam().lines);
}

// CR LF, a lone CR and a lone LF each end a line. A final ending adds no empty line, but blank
// lines before it are kept. In "a\r\r\nb" the lone CR ends "a" and the CR LF then ends an empty
// line, which gives a, "", b. Spaces are never trimmed.
INSTANTIATE_TEST_SUITE_P(
    Endings, SplitTipLinesTest,
    ::testing::Values(SplitCase{"empty", "", {}}, SplitCase{"one_line_no_end", "satu", {"satu"}},
                      SplitCase{"one_line_crlf", "satu\r\n", {"satu"}},
                      SplitCase{"last_line_without_end", "satu\r\ndua", {"satu", "dua"}},
                      SplitCase{"blank_lines_kept", "a\r\n\r\nb\r\n", {"a", "", "b"}},
                      SplitCase{"only_an_ending", "\r\n", {""}},
                      SplitCase{"lone_cr", "a\rb", {"a", "b"}},
                      SplitCase{"lone_lf", "a\nb\n", {"a", "b"}},
                      SplitCase{"cr_then_crlf", "a\r\r\nb", {"a", "", "b"}},
                      SplitCase{"trailing_blank_line", "a\r\n\r\n", {"a", ""}},
                      SplitCase{"spaces_kept", "  a  \r\n", {"  a  "}}),
    [](const auto& info) { return std::string(info.param.name); });

// Bytes that form valid UTF-8 are read as UTF-8, and any other bytes as Windows-1256. The three
// leading bytes before "Tip" are dropped from the result.
TEST(DecodeTipBytes, ReadsUtf8WhenValidElseWindows1256) {
    // The same Arabic word in both encodings.
    EXPECT_EQ(DecodeTipBytes(QByteArray("\xD8\xA7\xD9\x84\xD9\x83\xD8\xAA\xD8\xA7\xD8\xA8")),
              QStringLiteral(u"الكتاب"));
    EXPECT_EQ(DecodeTipBytes(QByteArray("\xC7\xE1\xDF\xCA\xC7\xC8")), QStringLiteral(u"الكتاب"));
    EXPECT_EQ(DecodeTipBytes(QByteArray("\xEF\xBB\xBFTip")), QStringLiteral("Tip"));
    EXPECT_EQ(DecodeTipBytes(QByteArray("plain ASCII")), QStringLiteral("plain ASCII"));
    // Latin text with a Windows-1256 accented letter is not valid UTF-8.
    EXPECT_EQ(DecodeTipBytes(QByteArray("caf\xE9")), QStringLiteral(u"café"));
}

class ReadTipFileTest : public ::testing::Test {
  protected:
    // Returns the full path of the written file. EXPECT lets the test go on even after a failed
    // open.
    QString Write(const char* name, const QByteArray& bytes) {
        const QString path = QDir(dir.path()).filePath(QString::fromLatin1(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QTemporaryDir dir;
};

// An empty path, a missing file and a folder path all give nullopt.
TEST_F(ReadTipFileTest, MissingOrEmptyPathOrFolderIsNotFound) {
    EXPECT_FALSE(ReadTipFile(QString()).has_value());
    EXPECT_FALSE(ReadTipFile(QDir(dir.path()).filePath("TIPOFDAY.TXT")).has_value());
    EXPECT_FALSE(ReadTipFile(dir.path()).has_value());
}

// An empty file is found but holds no tips, which differs from a missing file.
TEST_F(ReadTipFileTest, EmptyFileIsFoundWithNoTips) {
    auto tips = ReadTipFile(Write("TIPOFDAY.TXT", {}));
    ASSERT_TRUE(tips.has_value());
    EXPECT_TRUE(tips->isEmpty());
}

// The fallback decoding covers the whole file, and the CR LF splits it into two tips.
TEST_F(ReadTipFileTest, Windows1256FileWithArabicExample) {
    auto tips =
        ReadTipFile(Write("TIPOFDAY.TXT", QByteArray("Ketik \xC7\xE1\xDF\xCA\xC7\xC8\r\nLain")));
    ASSERT_TRUE(tips.has_value());
    EXPECT_EQ(*tips, QStringList({QStringLiteral(u"Ketik الكتاب"), QStringLiteral("Lain")}));
}

// The text must match exactly, including both CR LF pairs and the trailing space.
TEST(TipsNotFoundText, IsExactlyTheInstruction) {
    EXPECT_EQ(TipsNotFoundText(),
              QStringLiteral("That the TIPOFDAY.TXT file was not found? \r\n\r\n"
                             "Create a text file named TIPOFDAY.TXT using NotePad with 1 tip per "
                             "line. Then place it in the same directory as the application. "));
}

}  // namespace
