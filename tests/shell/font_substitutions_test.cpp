#include "shell/font_substitutions.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

namespace tervolan::shell {
namespace {

TEST(FontSubstitutions, WindowsFamiliesDrawWithAnInstalledStandIn) {
    RegisterFontSubstitutions();
    const QStringList installed = QFontDatabase::families();
    for (const auto& [family, standIns] : FontStandIns()) {
        if (installed.contains(family)) continue;  // the real font is used as it is
        QStringList available;
        for (const QString& s : standIns) {
            if (installed.contains(s)) available << s;
        }
        if (available.isEmpty()) {
            // GTEST_SKIP ends the whole test, so any families after this one go unchecked.
            GTEST_SKIP() << "none of the stand-ins for " << family.toStdString() << " is installed";
        }
        EXPECT_EQ(QFontInfo(QFont(family)).family(), available.front()) << family.toStdString();
    }
}

TEST(FontSubstitutions, TraditionalArabicDrawsVowelledArabic) {
    RegisterFontSubstitutions();
    QFont f("Traditional Arabic");
    f.setBold(true);
    const QFontMetrics m(f);
    // All of these characters lie in the Basic Multilingual Plane, so each char16_t is a whole
    // character for inFontUcs4.
    for (char16_t c : std::u16string(u"كَتَبَ\u0640\u0650\u0652")) {
        EXPECT_TRUE(m.inFontUcs4(c)) << std::hex << static_cast<int>(c);
    }
}

}  // namespace
}  // namespace tervolan::shell
