/*
 * Tests FieldReader over UTF-16 text. Fields are separated by commas and may be quoted, and a line
 * end also ends a field, so the reader yields one field stream across all lines. AllFields
 * collects the fields until AtEnd or a failed read. Further tests cover SplitLines and the ranges
 * of ParseKind, ParseRow and LeadingNumber.
 */
#include "dictionary/field_reader.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/temp_data_dir.h"

using namespace tervolan::dictionary;
using tervolan::testing::U;
using tervolan::testing::U8;

namespace {
// Converts the text with U and collects the fields back in UTF-8 with U8, so the cases compare
// plain strings.
std::vector<std::string> AllFields(const std::string& text) {
    std::u16string t = U(text);
    FieldReader r(t);
    std::vector<std::string> out;
    // A read that gives nothing also ends the loop, so a reader that fails before AtEnd cannot
    // loop forever.
    while (!r.AtEnd()) {
        auto f = r.ReadField();
        if (!f) break;
        out.push_back(U8(*f));
    }
    return out;
}
using V = std::vector<std::string>;
}  // namespace

TEST(FieldReader, ReadsTheFieldStreamAcrossLines) {
    struct Case {
        const char* text;
        V fields;
    } cases[] = {
        {"1,\"makan\",\"أَكَلَ\",\"اكل ياكل\"\r\n", {"1", "makan", "أَكَلَ", "اكل ياكل"}},
        {"1,makan\r\nx,y\r\n", {"1", "makan", "x", "y"}},  // line end ends a field
        {"1,makan\rx,y", {"1", "makan", "x", "y"}},        // lone CR
        {"1,makan\nx,y\n", {"1", "makan", "x", "y"}},      // lone LF
        {"   a,   \"b\"", {"a", "b"}},                     // leading spaces skipped
        {"\"a, b\",c", {"a, b", "c"}},                     // quoted comma stays
        {"a, b,c", {"a", "b", "c"}},
        {"\"x\" junk,y", {"x", "y"}},  // after the quote: ignored
        {"\"x\"junk\r\ny", {"x", "y"}},
        {"\" \",z", {" ", "z"}},             // quoted single space
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},  // blank line: one empty field
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a", ""}},  // a final comma promises a field
        {"trailing   ,x", {"trailing", "x"}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(AllFields(c.text), c.fields) << c.text;
}

// After "a" and "b" the line count is already 2, because reading "b" consumed its line end. The
// quoted field spans a line, so the count is 4 after "f". An unclosed quote still returns its
// field but sets LastFieldUnclosed and reaches the end, after which ReadField gives nothing.
TEST(FieldReader, CountsLinesAndReportsAnUnclosedQuote) {
    std::u16string t = U("a,b\r\nc,\"d\r\ne\",f\r\n\"open");
    FieldReader r(t);
    r.ReadField();
    r.ReadField();
    EXPECT_EQ(r.Line(), 2);
    r.ReadField();
    auto d = r.ReadField();
    EXPECT_EQ(U8(*d), "d\r\ne");  // a quoted value runs to the next quote, line ends included
    r.ReadField();
    EXPECT_EQ(r.Line(), 4);
    auto open = r.ReadField();
    ASSERT_TRUE(open);
    EXPECT_TRUE(r.LastFieldUnclosed());
    EXPECT_TRUE(r.AtEnd());
    EXPECT_FALSE(r.ReadField());
}

TEST(SplitLines, EndsLinesAtCrLfCrOrLf) {
    EXPECT_EQ(SplitLines(u"a\r\nb"), (std::vector<std::u16string>{u"a", u"b"}));
    EXPECT_EQ(SplitLines(u"a\r\nb\r\n"), (std::vector<std::u16string>{u"a", u"b"}));
    EXPECT_EQ(SplitLines(u"\r\n"), (std::vector<std::u16string>{u""}));
    EXPECT_EQ(SplitLines(u"a\r\n\r\n"), (std::vector<std::u16string>{u"a", u""}));
    EXPECT_EQ(SplitLines(u"a\rb\nc"), (std::vector<std::u16string>{u"a", u"b", u"c"}));
    EXPECT_TRUE(SplitLines(u"").empty());
}

// ParseKind gives 0 for non-digits or empty input, allows a leading space, and rejects values
// above 255 or negative ones. ParseRow accepts the full signed 32-bit range and rejects empty
// input or trailing characters. LeadingNumber reads the leading digits of a byte string and gives
// 0 when there are none.
TEST(NumberFields, KindRowAndSize) {
    EXPECT_EQ(ParseKind(u"01"), 1);
    EXPECT_EQ(ParseKind(u"kata"), 0);
    EXPECT_EQ(ParseKind(u""), 0);
    EXPECT_EQ(ParseKind(u" 255"), 255);
    EXPECT_FALSE(ParseKind(u"256"));
    EXPECT_FALSE(ParseKind(u"300"));
    EXPECT_FALSE(ParseKind(u"-1"));

    EXPECT_EQ(ParseRow(u"12"), 12);
    EXPECT_EQ(ParseRow(u"-5"), -5);
    EXPECT_EQ(ParseRow(u"2147483647"), 2147483647);
    EXPECT_FALSE(ParseRow(u"2147483648"));
    EXPECT_FALSE(ParseRow(u"1099511627776"));  // 40 bits
    EXPECT_FALSE(ParseRow(u"abc"));
    EXPECT_FALSE(ParseRow(u""));
    EXPECT_FALSE(ParseRow(u"12x"));

    EXPECT_EQ(LeadingNumber("1234"), 1234);
    EXPECT_EQ(LeadingNumber("12abc"), 12);
    EXPECT_EQ(LeadingNumber("abc"), 0);
    EXPECT_EQ(LeadingNumber(""), 0);
    // Past 2^60 it is no number at all, whatever the digits (and never an overflow).
    EXPECT_EQ(LeadingNumber("1100000000000000000"), 1100000000000000000LL);
    EXPECT_EQ(LeadingNumber("11000000000000000000"), 0);
    EXPECT_EQ(LeadingNumber("-99999999999999999999999"), 0);
}
