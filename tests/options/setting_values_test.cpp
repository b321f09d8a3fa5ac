/*
 * Tests the text form of stored settings. ParseInt16 accepts plain decimals in the 16-bit range
 * and rounds fractions half to even. A colour accepts either the signed or the unsigned decimal
 * form of one 32-bit pattern and is written back signed. A single is written with no trailing
 * ".0". The Read helpers return the caller's default when a key is absent or its text does not
 * parse.
 */
#include "options/setting_values.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "dictionary/settings_store.h"

namespace tervolan::options {
namespace {

// One input text and what ParseInt16 should give for it; an empty optional means the text must be
// rejected.
struct Int16Case {
    const char* text;
    std::optional<std::int16_t> expected;
};

TEST(SettingValues, Int16ParsesDecimalsAndRejectsTheRest) {
    // Halves round to even: 20.5 → 20, 21.5 → 22, -2.5 → -2. Outer spaces and a leading plus are
    // allowed. Exponents, hex, nan, inf, doubled signs, a lone dot and anything outside
    // -32768..32767 are rejected.
    const Int16Case cases[] = {
        {"20", 20},    {" 20 ", 20},   {"+7", 7},    {"-32768", -32768}, {"32767", 32767},
        {"32768", {}}, {"-32769", {}}, {"20.5", 20}, {"21.5", 22},       {"-2.5", -2},
        {"", {}},      {"   ", {}},    {"abc", {}},  {"12abc", {}},      {"1e3", {}},
        {"0x10", {}},  {"nan", {}},    {"inf", {}},  {"--1", {}},        {".", {}},
    };
    for (const auto& c : cases) {
        // The input is printed in quotes so that blank or padded texts stay visible in a failure.
        EXPECT_EQ(ParseInt16(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(SettingValues, ColourAcceptsSignedAndUnsignedFormsOf32Bits) {
    // 2147483672 − (−2147483624) = 4294967296, which is 2^32, so both texts name the same 32-bit
    // pattern.
    EXPECT_EQ(ParseColorValue("-2147483624"), 0x80000018u);
    EXPECT_EQ(ParseColorValue("2147483672"), 0x80000018u);
    EXPECT_EQ(ParseColorValue("16711680"), 0xFF0000u);
    EXPECT_EQ(ParseColorValue("0"), 0u);
    // -1 wraps to the pattern with all 32 bits set.
    EXPECT_EQ(ParseColorValue("-1"), 0xFFFFFFFFu);
    // 2^32 is one past the unsigned maximum and -2147483649 is one below the signed minimum; both
    // fail instead of wrapping.
    EXPECT_EQ(ParseColorValue("4294967296"), std::nullopt);
    EXPECT_EQ(ParseColorValue("-2147483649"), std::nullopt);
    EXPECT_EQ(ParseColorValue("merah"), std::nullopt);
}

TEST(SettingValues, NumbersAreWrittenAsPlainDecimals) {
    // Writing uses the signed form: 0x80000018 has its top bit set, so it comes out negative,
    // while values below 2^31 read the same either way.
    EXPECT_EQ(FormatColorValue(0x80000018u), "-2147483624");
    EXPECT_EQ(FormatColorValue(0xFF0000u), "16711680");
    EXPECT_EQ(FormatSingle(8700.0f), "8700");
    EXPECT_EQ(FormatSingle(8701.5f), "8701.5");
    EXPECT_EQ(FormatSingle(-120.0f), "-120");
    // 4512.25 is exact in a float, so formatting and then parsing must give back the very same
    // value.
    EXPECT_EQ(ParseSingle(FormatSingle(4512.25f)), 4512.25f);
}

TEST(SettingValues, ReadersFallBackToTheDefaultForAbsentOrBadValues) {
    dictionary::MemorySettingsStore store;
    // Nothing is stored yet, so the default comes back.
    EXPECT_EQ(ReadInt16(store, "app", "S", "K", 20), 20);
    store.SaveSetting("app", "S", "K", "duapuluh");
    // Text that does not parse falls back too, and each reader returns its own default for the
    // same bad text.
    EXPECT_EQ(ReadInt16(store, "app", "S", "K", 20), 20);
    EXPECT_EQ(ReadSingle(store, "app", "S", "K", 4500.0f), 4500.0f);
    EXPECT_EQ(ReadColor(store, "app", "S", "K", 255u), 255u);
    store.SaveSetting("app", "S", "K", "14");
    // Once a valid number is stored, both the 16-bit and the 32-bit readers return it and ignore
    // their defaults.
    EXPECT_EQ(ReadInt16(store, "app", "S", "K", 20), 14);
    EXPECT_EQ(ReadInt32(store, "app", "S", "K", 1), 14);
}

}  // namespace
}  // namespace tervolan::options
