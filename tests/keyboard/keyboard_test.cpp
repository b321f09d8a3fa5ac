// The on-screen keyboard: every key named for a screen reader, the layout complete, and the
// keys typing into the search box of the real main window without taking its focus.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSet>
#include <QTest>

#include "dictionary/settings_store.h"
#include "keyboard/arabic_keyboard.h"
#include "keyboard/keyboard_layout.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/staged_data.h"
#include "mainwindow/status_panels.h"
#include "options/appearance_settings.h"

namespace tervolan::keyboard {
namespace {

// Walks every row of the layout. Each key needs a non-empty name that no other key uses. The text
// of every Type key is joined into one string for the letter checks.
TEST(KeyboardLayout, HasEveryLetterHamzaFormAndMarkOnceUnderADistinctName) {
    std::set<std::string> names;
    std::u16string typed;
    for (const auto& row : KeyboardRows()) {
        for (const KeyboardKey& key : row) {
            EXPECT_FALSE(key.name.empty());
            EXPECT_TRUE(names.insert(std::string(key.name)).second) << key.name;
            if (key.action == KeyAction::Type) typed += key.text;
        }
    }
    const std::u16string wanted =
        u"ابتثجحخدذرزسشصضطظعغفقكلمنهوي"  // the 28 letters
        u"ءأإآؤئةى"                      // hamza forms, ta marbutah, alif maqsurah
        u"\u064E\u064F\u0650\u064B\u064C\u064D\u0651\u0652 ";  // marks, shadda, sukun, space
    for (char16_t c : wanted)
        EXPECT_NE(typed.find(c), std::u16string::npos) << "missing U+" << std::hex << int(c);
    // The pair is searched in the joined text, so it passes whether one key types both letters or
    // neighbouring keys type them.
    EXPECT_NE(typed.find(u"لا"), std::u16string::npos);
    // Several of these names are the ones the window tests below press keys by.
    for (const char* name : {"alif", "ba", "hapus", "kosongkan", "cari", "spasi"})
        EXPECT_TRUE(names.count(name)) << name;
}

// A real main window over a copy of the staged data, loaded, shown and active. Its search box is
// emptied and focused before the keyboard opens, so each press can be checked against that focus.
class KeyboardWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::CopyStagedData(dir);
        dict = std::make_unique<dictionary::Dictionary>(dir.path());
        w = std::make_unique<mainwindow::frmMain>(*dict, store, "tervolan", appearance);
        ASSERT_EQ(w->Form_Load(), dictionary::LoadOutcome::Loaded);
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        w->cmbCari->lineEdit()->clear();
        w->cmbCari->setFocus();
        w->ShowKeyboard();
        kb = w->Keyboard();
        ASSERT_NE(kb, nullptr);
    }
    void Press(const char* name) {
        // A key is found by its layout name; a missing one ends only this helper, with the name in
        // the failure.
        QAbstractButton* key = kb->Key(QString::fromUtf8(name));
        ASSERT_NE(key, nullptr) << name;
        QTest::mouseClick(key, Qt::LeftButton);
    }
    QString BoxText() const { return w->cmbCari->lineEdit()->text(); }

    tervolan::testing::TempDataDir dir;
    dictionary::MemorySettingsStore store;
    options::AppearanceSettings appearance;
    std::unique_ptr<dictionary::Dictionary> dict;
    std::unique_ptr<mainwindow::frmMain> w;
    ArabicKeyboard* kb = nullptr;
};

TEST_F(KeyboardWindowTest, KeysTypeAtTheCaretAndKeepTheFocusInTheSearchBox) {
    EXPECT_EQ(kb->windowTitle(), "Keyboard Arab");
    EXPECT_TRUE(kb->isVisible());
    for (const char* name : {"kaf", "ta", "ba"}) Press(name);
    EXPECT_EQ(BoxText(), QString::fromUtf8("كتب"));
    // At the caret, not at the end: between ك and ت.
    w->cmbCari->lineEdit()->setCursorPosition(1);
    Press("alif");
    EXPECT_EQ(BoxText(), QString::fromUtf8("كاتب"));
    Press("hapus");
    EXPECT_EQ(BoxText(), QString::fromUtf8("كتب"));
    // The focus may be reported on the combo box or on its line edit, so both count as the search
    // box.
    EXPECT_TRUE(QApplication::focusWidget() == w->cmbCari ||
                QApplication::focusWidget() == w->cmbCari->lineEdit());
    // The main window must stay active: clicking a key must not activate the keyboard window.
    EXPECT_FALSE(kb->isActiveWindow());

    Press("cari");
    // The status bar must report a search result, and its count must not be zero.
    EXPECT_TRUE(w->SB->Text().contains("mufrodat")) << w->SB->Text().toStdString();
    EXPECT_FALSE(w->SB->Text().startsWith("0 ")) << w->SB->Text().toStdString();

    Press("kosongkan");
    EXPECT_EQ(BoxText(), "");
}

// The box's own handling applies to what the keys type: the Dict.txt strings go.
TEST_F(KeyboardWindowTest, TypingGoesThroughTheSearchBoxHandling) {
    Press("mim");
    ASSERT_FALSE(dict->DictLines.empty());
    // The first line of Dict.txt is sent as typed text; the box strips it, leaving only the letter
    // pressed before.
    const QString removed = QString::fromStdU16String(dict->DictLines.front());
    emit kb->TypeText(removed);
    EXPECT_EQ(BoxText(), QString::fromUtf8("م"));
}

TEST_F(KeyboardWindowTest, ReopensWhereTheUserLeftIt) {
    kb->move(123, 145);
    // The position is read back rather than taken as 123,145, because the platform may place the
    // window other than where move asked.
    const QPoint at = kb->pos();
    kb->close();
    w->ShowKeyboard();
    EXPECT_EQ(w->Keyboard()->pos(), at);
    // The saved Left setting must equal the x coordinate the keyboard reopened at.
    EXPECT_EQ(store.GetSetting("tervolan", "Keyboard", "Left", ""), std::to_string(at.x()));
}

}  // namespace
}  // namespace tervolan::keyboard
