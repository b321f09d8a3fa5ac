/*
 * Checks how the appearance record moves to and from a settings store: the defaults an empty store
 * gives, the section and key each field is saved under, a round trip through the QSettings-backed
 * store, and which stored values fall back to their defaults. Most tests use the in-memory store
 * so nothing touches the user's files. Colours are saved as the signed decimal of their 32-bit
 * value, so reading must accept negative text.
 */
#include "options/appearance_settings.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "dictionary/settings_store.h"
#include "shell/qsettings_store.h"

namespace tervolan::options {
namespace {

// Application name under which every setting of these tests is stored and read.
constexpr const char* kApp = "tervolan";

TEST(AppearanceSettings, EmptyStoreGivesTheDefaults) {
    dictionary::MemorySettingsStore store;
    const AppearanceSettings s = ReadAppearanceSettings(store, kApp);
    EXPECT_EQ(s.ArabicFontSize, 20);
    EXPECT_EQ(s.ArabicColor, 0u);
    EXPECT_EQ(s.BackgroundColor, 0x80000018u);
    EXPECT_EQ(s.LatinFontSize, 10);
    EXPECT_EQ(s.LatinColor, 0xFF0000u);
    EXPECT_EQ(s.ArabicFontName, "Traditional Arabic");
    EXPECT_EQ(s.LatinFontName, "Traditional Arabic");
}

// 0x80000008 read as a signed 32-bit number is -2147483648 + 8 = -2147483640, and the default
// background 0x80000018 gives -2147483648 + 24 = -2147483624.
TEST(AppearanceSettings, SavedUnderTheirSectionsAndKeysAsSignedDecimals) {
    dictionary::MemorySettingsStore store;
    AppearanceSettings s;
    s.ArabicFontSize = 24;
    s.ArabicColor = 0x000080;
    s.LatinFontSize = 12;
    s.LatinColor = 0x80000008;
    s.ArabicFontName = "Amiri";
    s.LatinFontName = "Tahoma";
    SaveAppearanceSettings(s, store, kApp);

    const struct {
        const char* section;
        const char* key;
        const char* value;
    } expected[] = {
        {"HurufArab", "UkuranHurufArab", "24"},
        {"HurufArab", "WarnaHurufArab", "128"},
        {"HurufArab", "JenisHurufArab", "Amiri"},
        {"HurufLatin", "UkuranHurufLatin", "12"},
        {"HurufLatin", "WarnaHurufLatin", "-2147483640"},
        {"HurufLatin", "JenisHurufLatin", "Tahoma"},
        {"Latar", "WarnaLatar", "-2147483624"},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(store.GetSetting(kApp, e.section, e.key, "<absent>"), e.value) << e.key;
    }
    // Reading back what was saved must give the same record, so the signed decimals parse back
    // into the unsigned colours.
    EXPECT_EQ(ReadAppearanceSettings(store, kApp), s);
}

TEST(AppearanceSettings, SystemToolTipColourSurvivesTheRealSettingsFile) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    // Pointing the config directory at a temporary folder before the store is built keeps the real
    // settings file of the user untouched.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    shell::QSettingsStore store;
    SaveAppearanceSettings(AppearanceSettings{}, store, kApp);
    EXPECT_EQ(store.GetSetting(kApp, "Latar", "WarnaLatar", ""), "-2147483624");
    EXPECT_EQ(ReadAppearanceSettings(store, kApp).BackgroundColor, kToolTipBackground);
    EXPECT_EQ(ReadAppearanceSettings(store, kApp), AppearanceSettings{});
}

TEST(AppearanceSettings, ANumberFieldHoldingTextReadsAsItsDefault) {
    dictionary::MemorySettingsStore store;
    store.SaveSetting(kApp, "HurufArab", "UkuranHurufArab", "besar");
    store.SaveSetting(kApp, "HurufArab", "WarnaHurufArab", "");
    // 99999 is a number, but too large for a font size, so it also falls back.
    store.SaveSetting(kApp, "HurufLatin", "UkuranHurufLatin", "99999");
    store.SaveSetting(kApp, "HurufLatin", "WarnaHurufLatin", "biru");
    // Hex notation is not accepted as a colour, so the default background is kept.
    store.SaveSetting(kApp, "Latar", "WarnaLatar", "0xFFFFE1");
    store.SaveSetting(kApp, "HurufLatin", "JenisHurufLatin", "12");  // a face may be any text
    AppearanceSettings expected;
    expected.LatinFontName = "12";
    EXPECT_EQ(ReadAppearanceSettings(store, kApp), expected);
}

// Sizes from 1 to 512 are kept as stored; 0, negatives and 513 read as the defaults, and a face
// that is empty or only spaces reads as the default face.
TEST(AppearanceSettings, SizesADrawingCannotUseAndEmptyFacesReadAsTheDefaults) {
    const AppearanceSettings d;
    struct Case {
        const char* size;
        const char* face;
        std::int16_t arabicSize, latinSize;  // what is read back
        std::string arabicFace, latinFace;
    } cases[] = {
        {"0", "Amiri", d.ArabicFontSize, d.LatinFontSize, "Amiri", "Amiri"},
        {"-12", "Amiri", d.ArabicFontSize, d.LatinFontSize, "Amiri", "Amiri"},
        {"513", "Amiri", d.ArabicFontSize, d.LatinFontSize, "Amiri", "Amiri"},
        {"1", "Amiri", 1, 1, "Amiri", "Amiri"},
        {"512", "Amiri", 512, 512, "Amiri", "Amiri"},
        {"14", "", 14, 14, d.ArabicFontName, d.LatinFontName},
        {"14", "   ", 14, 14, d.ArabicFontName, d.LatinFontName},
    };
    for (const auto& c : cases) {
        dictionary::MemorySettingsStore store;
        store.SaveSetting(kApp, "HurufArab", "UkuranHurufArab", c.size);
        store.SaveSetting(kApp, "HurufLatin", "UkuranHurufLatin", c.size);
        store.SaveSetting(kApp, "HurufArab", "JenisHurufArab", c.face);
        store.SaveSetting(kApp, "HurufLatin", "JenisHurufLatin", c.face);
        const AppearanceSettings read = ReadAppearanceSettings(store, kApp);
        EXPECT_EQ(read.ArabicFontSize, c.arabicSize) << c.size;
        EXPECT_EQ(read.LatinFontSize, c.latinSize) << c.size;
        EXPECT_EQ(read.ArabicFontName, c.arabicFace) << "'" << c.face << "'";
        EXPECT_EQ(read.LatinFontName, c.latinFace) << "'" << c.face << "'";
    }
}

}  // namespace
}  // namespace tervolan::options
