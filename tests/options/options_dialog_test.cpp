/*
 * Drives the options dialog with scripted font and colour choosers and an in-memory settings
 * store, checking its captions and object names, the colour swatches, how each chooser edits the
 * appearance record it was given, and which buttons write that record to the store. The dialog
 * edits the fixture's record directly, so a test reads its fields after a click to see the change,
 * and reads the store to see what a restart would find. The tips and ranking switches are checked
 * apart, since they are stored the moment they are clicked. Standalone tests cover size rounding,
 * the tips reading and the font-and-colour dialog.
 */
#include "options/options_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "dictionary/settings_store.h"
#include "options/system_colors.h"
#include "options/tips_setting.h"

using namespace tervolan::options;
using tervolan::dictionary::MemorySettingsStore;

namespace {

// Application name that the dialog and the store lookups share.
constexpr std::string_view kApp = "tervolan";

// Answers the font and colour choosers as a user would, and remembers what they were shown.
struct ScriptedPickers {
    std::optional<FontChoice> font;
    std::optional<QColor> color;
    // Initial values each chooser was opened with, in call order.
    std::vector<FontChoice> fontShown;
    std::vector<QColor> colorShown;

    // The lambdas capture this, so the pickers must live as long as any dialog built from them;
    // the fixture member does.
    OptionsPickers Get() {
        return {[this](QWidget*, const FontChoice& initial) {
                    fontShown.push_back(initial);
                    return font;
                },
                [this](QWidget*, const QColor& initial) {
                    colorShown.push_back(initial);
                    return color;
                }};
    }
};

class OptionsDialogTest : public ::testing::Test {
  protected:
    // The dialog is handed the fixture's record and store, so its edits and writes show up in
    // those members.
    std::unique_ptr<frmOptions> Open() {
        return std::make_unique<frmOptions>(nullptr, settings, store, kApp, pickers.Get());
    }
    // Uses EXPECT rather than ASSERT so the helper can return a value; the message names the
    // object that was not found.
    static QPushButton* Button(frmOptions& d, const QString& name) {
        auto* b = d.findChild<QPushButton*>(name);
        EXPECT_NE(b, nullptr) << name.toStdString();
        return b;
    }
    // A missing label gives an invalid colour, so the comparison fails rather than crashing.
    static QColor Swatch(frmOptions& d, int index) {
        auto* l = d.findChild<QLabel*>(QStringLiteral("lblColor(%1)").arg(index));
        return l ? l->palette().color(QPalette::Window) : QColor();
    }
    std::string Stored(std::string_view section, std::string_view key) {
        return store.GetSetting(kApp, section, key, "<absent>");
    }
    // One key from each of the three sections; any of them present means the appearance record was
    // written.
    bool AnyAppearanceStored() {
        return Stored("HurufArab", "WarnaHurufArab") != "<absent>" ||
               Stored("HurufLatin", "UkuranHurufLatin") != "<absent>" ||
               Stored("Latar", "WarnaLatar") != "<absent>";
    }

    AppearanceSettings settings;
    MemorySettingsStore store;
    ScriptedPickers pickers;
};

TEST_F(OptionsDialogTest, CaptionsNamesAndKeys) {
    auto d = Open();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Options"));
    auto* tabs = d->findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 1);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("&Tampilan dan Aksara"));
    EXPECT_EQ(d->findChild<QCheckBox*>("chkLoadTipsAtStartup")->text(),
              QStringLiteral("&Show Tips at Startup"));
    const char* captions[] = {"&OK", "&Default", "&Cancel", "&Apply"};
    for (int i = 0; i < 4; ++i) {
        auto* b = Button(*d, QStringLiteral("cmdOptions(%1)").arg(i));
        EXPECT_EQ(b->text(), QString::fromLatin1(captions[i]));
        EXPECT_EQ(b->accessibleDescription(), b->objectName());
        EXPECT_EQ(b->isDefault(), i == 0);
    }
    for (int i = 0; i < 3; ++i) {
        auto* b = Button(*d, QStringLiteral("cmdWarna(%1)").arg(i));
        EXPECT_EQ(b->text(), QStringLiteral("..."));
        // "..." says nothing to a screen reader; the name says what it chooses.
        EXPECT_FALSE(b->accessibleName().isEmpty());
    }
    EXPECT_TRUE(d->windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    EXPECT_FALSE(d->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
}

TEST_F(OptionsDialogTest, SwatchesShowTheCurrentColours) {
    // With 0x00BBGGRR, 0x00FF00 is green and the background is the tooltip colour reference, which
    // the swatch shows resolved.
    settings.ArabicColor = 0x0000FF;  // red in 0x00BBGGRR
    settings.LatinColor = 0x00FF00;
    settings.BackgroundColor = kToolTipBackground;
    auto d = Open();
    EXPECT_EQ(Swatch(*d, 0), QColor(255, 0, 0));
    EXPECT_EQ(Swatch(*d, 1), QColor(0, 255, 0));
    EXPECT_EQ(Swatch(*d, 2), ResolveColor(kToolTipBackground));
}

// 13.5 rounds to 14 and 12.5 to 12 (halves go to the even number), and QColor(0x12, 0x34, 0x56) is
// stored as 0x563412 because red sits in the low byte.
TEST_F(OptionsDialogTest, FontButtonChangesTheRecordAtOnceButNotTheStore) {
    pickers.font = FontChoice{"Amiri", 13.5, QColor(0, 0, 255)};
    auto d = Open();
    Button(*d, "cmdWarna(0)")->click();
    ASSERT_EQ(pickers.fontShown.size(), 1u);
    EXPECT_EQ(pickers.fontShown[0], (FontChoice{"Traditional Arabic", 20, QColor(0, 0, 0)}));
    EXPECT_EQ(settings.ArabicFontName, "Amiri");
    EXPECT_EQ(settings.ArabicFontSize, 14);
    EXPECT_EQ(settings.ArabicColor, 0xFF0000u);
    EXPECT_EQ(Swatch(*d, 0), QColor(0, 0, 255));
    EXPECT_EQ(settings.LatinFontName, "Traditional Arabic");  // the other row is untouched
    EXPECT_FALSE(AnyAppearanceStored());

    pickers.font = FontChoice{"Noto Sans", 12.5, QColor(0x12, 0x34, 0x56)};
    Button(*d, "cmdWarna(1)")->click();
    // The Latin row opens with its own values: size 10 and colour 0xFF0000, which is blue as a
    // QColor.
    EXPECT_EQ(pickers.fontShown.back(), (FontChoice{"Traditional Arabic", 10, QColor(0, 0, 255)}));
    EXPECT_EQ(settings.LatinFontName, "Noto Sans");
    EXPECT_EQ(settings.LatinFontSize, 12);
    EXPECT_EQ(settings.LatinColor, 0x563412u);
    EXPECT_EQ(Swatch(*d, 1), QColor(0x12, 0x34, 0x56));
}

// QColor(0x10, 0x20, 0x30) is stored as 0x302010; the chooser opens on the resolved tooltip
// colour, not on the raw reference.
TEST_F(OptionsDialogTest, ColourButtonChangesTheBackground) {
    pickers.color = QColor(0x10, 0x20, 0x30);
    auto d = Open();
    Button(*d, "cmdWarna(2)")->click();
    ASSERT_EQ(pickers.colorShown.size(), 1u);
    EXPECT_EQ(pickers.colorShown[0], ResolveColor(kToolTipBackground));
    EXPECT_EQ(settings.BackgroundColor, 0x302010u);
    EXPECT_EQ(Swatch(*d, 2), QColor(0x10, 0x20, 0x30));
}

// No answer is set on the pickers, so all three choosers return empty and nothing in the record or
// the swatches may change.
TEST_F(OptionsDialogTest, CancelledChoosersKeepEveryField) {
    settings.ArabicColor = 0x123456;
    settings.BackgroundColor = kToolTipBackground;
    const AppearanceSettings before = settings;
    auto d = Open();
    for (int i = 0; i < 3; ++i) Button(*d, QStringLiteral("cmdWarna(%1)").arg(i))->click();
    EXPECT_EQ(settings, before);
    EXPECT_EQ(Swatch(*d, 0), ResolveColor(0x123456));
    EXPECT_EQ(Swatch(*d, 2), ResolveColor(kToolTipBackground));
}

// Ties round to even, anything under 1 (NaN included) becomes 1, and the upper bound is 32767, the
// largest 16-bit signed size.
TEST(RoundFontSize, HalvesGoToTheEvenNumber) {
    const std::pair<double, int> cases[] = {{13.5, 14},  {12.5, 12},   {11.5, 12},       {10.5, 10},
                                            {11.49, 11}, {8.25, 8},    {20.0, 20},       {0.4, 1},
                                            {-3, 1},     {1e9, 32767}, {std::nan(""), 1}};
    for (auto [points, expected] : cases) EXPECT_EQ(RoundFontSize(points), expected) << points;
}

// Which buttons write the record to the store; all of them close the dialog.
struct ButtonCase {
    const char* name;
    int index;
    bool saves;
};
// Lets the test output name a case by its button instead of printing raw bytes.
void PrintTo(const ButtonCase& c, std::ostream* os) {
    *os << c.name;
}

class OptionsButtons : public OptionsDialogTest,
                       public ::testing::WithParamInterface<ButtonCase> {};

// The font choice edits the record before any button is pressed, so every button leaves the new
// colour in the record; only the store shows which button saved it.
TEST_P(OptionsButtons, ChangesStayForTheRunAndOnlyOkKeepsThemAfterARestart) {
    pickers.font = FontChoice{"Amiri", 18, QColor(255, 0, 0)};
    auto d = Open();
    d->show();
    Button(*d, "cmdWarna(0)")->click();
    Button(*d, QStringLiteral("cmdOptions(%1)").arg(GetParam().index))->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->PressedButton(), GetParam().index);

    // For the rest of this run the panes use the new colour...
    EXPECT_EQ(settings.ArabicColor, 0x0000FFu);
    // ...and the next start reads whatever reached the store.
    const AppearanceSettings restarted = ReadAppearanceSettings(store, kApp);
    EXPECT_EQ(restarted.ArabicColor, GetParam().saves ? 0x0000FFu : 0u);
    EXPECT_EQ(restarted.ArabicFontName, GetParam().saves ? "Amiri" : "Traditional Arabic");
    EXPECT_EQ(AnyAppearanceStored(), GetParam().saves);
}

// Names each instance after its button, so failures read as
// Buttons/OptionsButtons.ChangesStay.../OK and so on.
INSTANTIATE_TEST_SUITE_P(Buttons, OptionsButtons,
                         ::testing::Values(ButtonCase{"OK", kOptionsOK, true},
                                           ButtonCase{"Default", kOptionsDefault, false},
                                           ButtonCase{"Cancel", kOptionsCancel, false},
                                           ButtonCase{"Apply", kOptionsApply, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Button 1 is Default; it closes the dialog without resetting the record or writing it.
TEST_F(OptionsDialogTest, DefaultChangesNothing) {
    settings.LatinFontSize = 16;
    settings.BackgroundColor = 0x00FFFF;
    const AppearanceSettings before = settings;
    auto d = Open();
    d->show();
    Button(*d, "cmdOptions(1)")->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(settings, before);
    EXPECT_FALSE(AnyAppearanceStored());
}

// OK on an untouched record saves the default background as -2147483624, which reads back as the
// tooltip colour reference.
TEST_F(OptionsDialogTest, OkWritesTheSystemColourReferenceAsSignedDecimal) {
    auto d = Open();
    Button(*d, "cmdOptions(0)")->click();
    EXPECT_EQ(Stored("Latar", "WarnaLatar"), "-2147483624");
    EXPECT_EQ(ReadAppearanceSettings(store, kApp).BackgroundColor, kToolTipBackground);
}

// The first dialog lives in its own scope so it is destroyed before the second opens; Esc runs
// first because it must find nothing stored in the shared store.
TEST_F(OptionsDialogTest, EnterIsOkAndEscIsCancel) {
    {
        auto d = Open();
        d->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
        QTest::keyClick(d.get(), Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(d->PressedButton(), kOptionsCancel);
        EXPECT_FALSE(AnyAppearanceStored());
    }
    auto d = Open();
    d->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    QTest::keyClick(d.get(), Qt::Key_Return);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->PressedButton(), kOptionsOK);
    EXPECT_TRUE(AnyAppearanceStored());
}

// The tips switch is written on each click, so Cancel afterwards does not undo it.
TEST_F(OptionsDialogTest, UncheckingTipsThenCancelStillStoresZero) {
    auto d = Open();
    auto* chk = d->findChild<QCheckBox*>("chkLoadTipsAtStartup");
    ASSERT_NE(chk, nullptr);
    EXPECT_EQ(chk->checkState(), Qt::Checked);
    d->show();
    chk->click();
    EXPECT_EQ(Stored("Options", "Show Tips at Startup"), "0");
    Button(*d, "cmdOptions(2)")->click();
    EXPECT_EQ(Stored("Options", "Show Tips at Startup"), "0");
    EXPECT_FALSE(ShowTipsAtStartup(store, kApp));
    chk->click();
    EXPECT_EQ(Stored("Options", "Show Tips at Startup"), "1");
}

// Only "0" turned the ranking off here; "1", "ya" and an empty value all read as on.
TEST_F(OptionsDialogTest, TheRankingSwitchIsOnByDefaultAndStoredAtOnce) {
    EXPECT_TRUE(ReadRankResults(store, kApp));  // nothing stored: on
    auto d = Open();
    auto* chk = d->findChild<QCheckBox*>("chkUrutkanHasil");
    ASSERT_NE(chk, nullptr);
    EXPECT_EQ(chk->text(), "&Urutkan hasil menurut kecocokan");
    EXPECT_TRUE(chk->isChecked());
    d->show();
    chk->click();
    EXPECT_EQ(Stored("Options", "Rank Results"), "0");
    Button(*d, "cmdOptions(2)")->click();  // Cancel keeps it, as with the tips switch
    EXPECT_FALSE(ReadRankResults(store, kApp));
    for (const char* stored : {"1", "ya", ""}) {
        store.SaveSetting(kApp, "Options", "Rank Results", stored);
        EXPECT_TRUE(ReadRankResults(store, kApp)) << stored;
    }
}

// The box shows the stored switch; opening writes it back, and a value other than 0, 1 or 2
// (or none) reads as 1.
struct TipsCase {
    const char* name;
    const char* stored;  // nullptr: absent
    Qt::CheckState shown;
    const char* after;
};
void PrintTo(const TipsCase& c, std::ostream* os) {
    *os << c.name;
}

class TipsSwitch : public OptionsDialogTest, public ::testing::WithParamInterface<TipsCase> {};

TEST_P(TipsSwitch, LoadsAndWritesBack) {
    const TipsCase& c = GetParam();
    if (c.stored) store.SaveSetting(kApp, kOptionsSection, kShowTipsKey, c.stored);
    auto d = Open();
    EXPECT_EQ(d->findChild<QCheckBox*>("chkLoadTipsAtStartup")->checkState(), c.shown);
    EXPECT_EQ(Stored(kOptionsSection, kShowTipsKey), c.after);
}

INSTANTIATE_TEST_SUITE_P(Stored, TipsSwitch,
                         ::testing::Values(TipsCase{"absent", nullptr, Qt::Checked, "1"},
                                           TipsCase{"zero", "0", Qt::Unchecked, "0"},
                                           TipsCase{"one", "1", Qt::Checked, "1"},
                                           TipsCase{"two", "2", Qt::PartiallyChecked, "2"},
                                           TipsCase{"seven", "7", Qt::Checked, "1"},
                                           TipsCase{"negative", "-1", Qt::Checked, "1"},
                                           TipsCase{"text", "abc", Qt::Checked, "1"},
                                           TipsCase{"empty", "", Qt::Checked, "1"},
                                           TipsCase{"huge", "99999999999", Qt::Checked, "1"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A stored 2 shows the box greyed; a click goes straight to checked and then to unchecked, storing
// 1 and then 0.
TEST_F(OptionsDialogTest, GreyedSwitchBecomesCheckedOnClick) {
    store.SaveSetting(kApp, kOptionsSection, kShowTipsKey, "2");
    auto d = Open();
    auto* chk = d->findChild<QCheckBox*>("chkLoadTipsAtStartup");
    d->show();
    chk->click();
    EXPECT_EQ(chk->checkState(), Qt::Checked);
    EXPECT_EQ(Stored(kOptionsSection, kShowTipsKey), "1");
    chk->click();
    EXPECT_EQ(chk->checkState(), Qt::Unchecked);
    EXPECT_EQ(Stored(kOptionsSection, kShowTipsKey), "0");
}

// "0.4" counts as off like "0", while "2", "3" and text count as on.
TEST(TipsSetting, StartUpShowsTipsUnlessSwitchedOff) {
    MemorySettingsStore store;
    EXPECT_TRUE(ShowTipsAtStartup(store, kApp));
    for (auto [stored, shows] : {std::pair{"0", false},
                                 {"1", true},
                                 {"2", true},
                                 {"x", true},
                                 {"0.4", false},
                                 {"3", true}}) {
        store.SaveSetting(kApp, kOptionsSection, kShowTipsKey, stored);
        EXPECT_EQ(ShowTipsAtStartup(store, kApp), shows) << stored;
    }
}

TEST(FontEffectsDialog, StartsFromAndReportsFaceSizeAndColour) {
    FontEffectsDialog dialog(nullptr, FontChoice{"DejaVu Sans", 14, QColor(0, 0, 255)});
    FontChoice c = dialog.Choice();
    EXPECT_EQ(c.family, QStringLiteral("DejaVu Sans"));
    EXPECT_DOUBLE_EQ(c.pointSize, 14);
    EXPECT_EQ(c.color, QColor(0, 0, 255));
    dialog.SetColor(QColor(10, 20, 30));
    EXPECT_EQ(dialog.Choice().color, QColor(10, 20, 30));
}

// Qt draws the absent face with its substitute and the font list shows that substitute, yet the
// choice keeps the asked-for name until another face is set.
TEST(FontEffectsDialog, AFaceDrawnByAStandInKeepsItsNameUnlessAnotherIsPicked) {
    QFont::insertSubstitution(QStringLiteral("Tervolan Absent Face"),
                              QStringLiteral("DejaVu Sans"));
    FontEffectsDialog dialog(nullptr, FontChoice{"Tervolan Absent Face", 20, QColor(0, 0, 0)});
    auto* fonts = dialog.findChild<QFontDialog*>();
    ASSERT_NE(fonts, nullptr);
    EXPECT_EQ(fonts->currentFont().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(dialog.Choice().family, QStringLiteral("Tervolan Absent Face"));

    fonts->setCurrentFont(QFont(QStringLiteral("DejaVu Serif"), 20));
    EXPECT_EQ(dialog.Choice().family, QStringLiteral("DejaVu Serif"));
}

TEST(FontEffectsDialog, ASizeTheSettingsCannotHoldIsRefusedInWords) {
    FontEffectsDialog dialog(nullptr, FontChoice{"DejaVu Sans", 14, QColor(0, 0, 0)});
    auto* size = dialog.findChild<QLineEdit*>("txtFontSize");
    auto* note = dialog.findChild<QLabel*>("lblFontSizeNote");
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    ASSERT_NE(size, nullptr);
    ASSERT_NE(note, nullptr);
    // Each value is refused: a fraction with a point or a comma, zero, and a size above 512.
    // selectAll makes the typed text replace the old size.
    for (const char* typed : {"13.5", "13,5", "0", "600"}) {
        size->selectAll();
        QTest::keyClicks(size, typed);
        EXPECT_EQ(size->text(), typed);  // never silently turned into another number
        EXPECT_FALSE(ok->isEnabled()) << typed;
        EXPECT_FALSE(note->isHidden()) << typed;
        EXPECT_TRUE(note->text().contains("bilangan bulat")) << typed;
    }
    size->selectAll();
    QTest::keyClicks(size, "13");
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_TRUE(note->isHidden());
    EXPECT_DOUBLE_EQ(dialog.Choice().pointSize, 13);
}

}  // namespace
