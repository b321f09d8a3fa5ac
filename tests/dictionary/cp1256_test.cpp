/*
 * Checks the CP1256 conversion against the system iconv. Every byte must decode to the code unit
 * iconv gives and must encode back to itself. Characters outside the table must encode as '?'. The
 * Iconv helper writes its input to a temporary file, runs iconv through popen and returns nullopt
 * on failure, so the full-table test is skipped where iconv lacks CP1256.
 */
#include "dictionary/cp1256.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

using namespace tervolan::dictionary;

namespace {

// Runs glibc's iconv over `bytes`; empty optional when iconv is not available.
std::optional<std::string> Iconv(const std::string& from, const std::string& to,
                                 const std::string& bytes) {
    auto in = std::filesystem::temp_directory_path() / "tervolan-iconv-in";
    std::ofstream(in, std::ios::binary) << bytes;
    std::string cmd = "iconv -f " + from + " -t " + to + " " + in.string() + " 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return std::nullopt;
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    int rc = pclose(p);
    std::filesystem::remove(in);
    // A non-zero exit, for example for an unknown encoding name, gives nullopt rather than partial
    // output.
    if (rc != 0) return std::nullopt;
    return out;
}

}  // namespace

TEST(Cp1256, EveryByteDecodesAsIconvSaysAndEncodesBack) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    auto utf16 = Iconv("CP1256", "UTF-16LE", all);
    if (!utf16) GTEST_SKIP() << "iconv with CP1256 is not available";
    ASSERT_EQ(utf16->size(), 512u);
    std::u16string decoded = DecodeCp1256(all);
    for (int b = 0; b < 256; ++b) {
        // UTF-16LE puts the low byte first, so code unit b is made from bytes 2b and 2b+1.
        char16_t expected = static_cast<unsigned char>((*utf16)[2 * b]) |
                            (static_cast<unsigned char>((*utf16)[2 * b + 1]) << 8);
        EXPECT_EQ(decoded[b], expected) << "byte " << b;
    }
    // And the other direction, through iconv too.
    auto back = Iconv("UTF-16LE", "CP1256", *utf16);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, all);
    EXPECT_EQ(EncodeCp1256(decoded), all);
}

TEST(Cp1256, UnmappableCharactersBecomeQuestionMarks) {
    // Arabic-Indic digit zero, superscript alef, a CJK character.
    EXPECT_EQ(EncodeCp1256(u"\u0660\u0670\u4E00a"), "???a");
    EXPECT_FALSE(UnicodeToCp1256(u'\u0660'));
    // Cp1256Code gives 63, the code of '?', for a character without a mapping.
    EXPECT_EQ(Cp1256Code(u'\u0670'), 63);
    EXPECT_EQ(Cp1256Code(u'\u0621'), 193);
    EXPECT_EQ(Cp1256Code(u'\u064A'), 237);
}
