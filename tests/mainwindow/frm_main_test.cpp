/*
 * Drives the main window, frmMain, through its whole life on a staged copy of the data folder:
 * loading, looking words up, formatting the panes, switching views, dragging the splitter, opening
 * tools and dialogs, and saving the window placement on close. The fixture gives each window a
 * fresh Dictionary, a MemorySettingsStore shared by all windows in one test, and one
 * AppearanceSettings. A test can build a second and a third window and see what the first one
 * saved. Each test calls Form_Load before it checks the loaded state; toolbar, menu, hook and
 * naming checks also run on a window that was never loaded.
 */
#include "mainwindow/frm_main.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>

#include "dictionary/settings_store.h"
#include "keyboard/arabic_keyboard.h"
#include "mainwindow/main_toolbar.h"
#include "mainwindow/pane_formatting.h"
#include "mainwindow/result_pane.h"
#include "mainwindow/splitter_bar.h"
#include "mainwindow/status_panels.h"
#include "options/appearance_settings.h"
#include "staged_data.h"

namespace tervolan::mainwindow {
namespace {

using testing::U;

class FrmMainTest : public ::testing::Test {
  protected:
    // Every test starts from its own copy of the staged data files, so removing or rewriting one
    // of them touches nothing outside the test.
    void SetUp() override { testing::CopyStagedData(dir); }

    // Each window gets its own dictionary, kept until the test ends: a window reads its
    // dictionary from a second thread while it builds its word lists.
    std::unique_ptr<frmMain> MakeWindow() {
        // Earlier dictionaries stay in the vector and are not freed, so a closed window's worker
        // thread never reads a dictionary that is gone.
        dicts.push_back(std::make_unique<dictionary::Dictionary>(dir.path()));
        dict = dicts.back().get();
        // dict always points at the newest window's dictionary.
        return std::make_unique<frmMain>(*dict, store, "tervolan", appearance);
    }

    // The same key is passed as both name arguments; a key that was never saved reads back as
    // "<absent>", which lets a test tell a missing value from an empty one.
    QString Setting(const char* key) {
        return QString::fromStdString(store.GetSetting("frmMain", key, key, "<absent>"));
    }

    testing::TempDataDir dir;
    dictionary::MemorySettingsStore store;
    options::AppearanceSettings appearance;
    std::vector<std::unique_ptr<dictionary::Dictionary>> dicts;
    dictionary::Dictionary* dict = nullptr;
};

TEST_F(FrmMainTest, LoadResetsHistorySelectsTheGreetingAndColoursThePanes) {
    auto w = MakeWindow();
    // History is filled by hand beforehand to show that loading replaces it rather than adding to
    // it.
    w->HistoryList = {u"lama", u"lagi"};
    w->HistoryPos = 1;
    ASSERT_EQ(w->Form_Load(), dictionary::LoadOutcome::Loaded);
    // After loading, history holds a single empty entry and the position is on it.
    EXPECT_EQ(w->HistoryList, std::vector<std::u16string>{u""});
    EXPECT_EQ(w->HistoryPos, 0);
    const QString greeting = QString::fromStdU16String(kGreeting);
    EXPECT_EQ(w->cmbCari->currentText(), greeting);
    // The whole greeting is selected from position 0, so the first keystroke replaces it.
    EXPECT_EQ(w->cmbCari->lineEdit()->selectedText(), greeting);
    EXPECT_EQ(w->cmbCari->lineEdit()->selectionStart(), 0);
    // With no stored background, both panes take the palette's tooltip base colour.
    const QColor toolTip = QApplication::palette().color(QPalette::Active, QPalette::ToolTipBase);
    EXPECT_EQ(w->txtterjemah_Fiil->BackgroundColor(), toolTip);
    EXPECT_EQ(w->txtTerjemah_Isim->BackgroundColor(), toolTip);
    // At the single history entry there is nothing to go back or forward to, so Back in the menu
    // and Next on the toolbar are both disabled.
    EXPECT_FALSE(w->Menus().mnuSebelum->isEnabled());
    EXPECT_FALSE(w->Toolbar1->Button("Sesudah")->isEnabled());
    EXPECT_EQ(w->FocusHelpContext, 0);
    EXPECT_TRUE(w->HelpFile.endsWith("/Tervo.qhc"));
}

TEST_F(FrmMainTest, StoredBackgroundReachesBothPanes) {
    // The stored value sits under the "tervolan" section, the name the window was built with, and
    // not under "frmMain".
    store.SaveSetting("tervolan", "Latar", "WarnaLatar", "65280");  // green
    auto w = MakeWindow();
    w->Form_Load();
    EXPECT_EQ(w->txtterjemah_Fiil->BackgroundColor(), QColor(0, 255, 0));
    EXPECT_EQ(w->txtTerjemah_Isim->BackgroundColor(), QColor(0, 255, 0));
}

// With an empty store the window takes its designed size, 8700 by 6090.
TEST_F(FrmMainTest, DesignedPlacementWhenNothingIsStored) {
    auto w = MakeWindow();
    w->Form_Load();
    const Placement p = w->CurrentPlacement();
    EXPECT_EQ(p.Width, 8700);
    EXPECT_EQ(p.Height, 6090);
    EXPECT_EQ(w->windowTitle(), "Tervolan v2.0");
    // The designed splitter (4500) is clamped at 6090 - 2500 by the first layout.
    EXPECT_EQ(w->Layout().imgSplitter.Top, 3590);
}

TEST_F(FrmMainTest, WithoutAStoredSplitterTheDesignedTopIsUsed) {
    // With only the height stored, the splitter keeps its designed 4500, since 9000 - 2500 = 6500
    // leaves room for it.
    store.SaveSetting("frmMain", "Height", "Height", "9000");
    auto w = MakeWindow();
    w->Form_Load();
    EXPECT_EQ(w->Layout().imgSplitter.Top, 4500);
}

// A stored Left of -1500000 would leave the window off every screen, so loading moves it back to
// 0; the other values are used as stored.
TEST_F(FrmMainTest, StoredPlacementIsRestoredAndAnUnreachableOneIsPulledBack) {
    store.SaveSetting("frmMain", "Width", "Width", "10500");
    store.SaveSetting("frmMain", "Height", "Height", "9000");
    store.SaveSetting("frmMain", "Splitter", "Splitter", "5500");
    store.SaveSetting("frmMain", "Top", "Top", "300");
    store.SaveSetting("frmMain", "Left", "Left", "-1500000");
    auto w = MakeWindow();
    w->Form_Load();
    const Placement p = w->CurrentPlacement();
    EXPECT_EQ(p.Width, 10500);
    EXPECT_EQ(p.Height, 9000);
    EXPECT_EQ(p.Top, 300);
    EXPECT_EQ(p.Left, 0);  // pulled onto the screen
    // A splitter saved in a tall window comes back there.
    EXPECT_EQ(w->Layout().imgSplitter.Top, 5500);
}

// Without inex.txt, loading reports Rebuilt, writes the index and writes its guard file.
TEST_F(FrmMainTest, FirstStartWithoutIndexRebuildsIt) {
    std::filesystem::remove(dir.path() / "inex.txt");
    auto w = MakeWindow();
    EXPECT_EQ(w->Form_Load(), dictionary::LoadOutcome::Rebuilt);
    EXPECT_TRUE(dir.Exists("inex.txt"));
    EXPECT_TRUE(dir.Exists("inex.guard"));
    EXPECT_EQ(Setting("Size"), "<absent>");  // the guard is the folder's, not the user's
}

// The vocabulary replaced while the window is open: the next start must not trust the old
// index, whatever shut-down saved.
TEST_F(FrmMainTest, AVocabularyReplacedWhileRunningIsReindexedAtTheNextStart) {
    auto w = MakeWindow();
    ASSERT_EQ(w->Form_Load(), dictionary::LoadOutcome::Loaded);
    // Dropping everything up to the first "\r\n" removes the first vocabulary record, so the file
    // changes under the open window.
    std::string vocabulary = dir.Read("mufrodat.txt");
    dir.WriteBytes("mufrodat.txt", vocabulary.substr(vocabulary.find("\r\n") + 2));
    // The first window saves its state on close; the next start must reindex all the same.
    w->close();
    auto next = MakeWindow();
    // The second start sees the changed vocabulary and rebuilds the index.
    EXPECT_EQ(next->Form_Load(), dictionary::LoadOutcome::Rebuilt);
    // The third start trusts the rebuilt index, and a lookup through it still finds the right
    // record.
    auto after = MakeWindow();
    ASSERT_EQ(after->Form_Load(), dictionary::LoadOutcome::Loaded);
    after->cmbCari->setEditText(QStringLiteral("كتاب"));
    after->LookupWord();
    EXPECT_TRUE(after->txtTerjemah_Isim->toPlainText().contains(QStringLiteral("buku")))
        << after->txtTerjemah_Isim->toPlainText().toStdString();
}

TEST_F(FrmMainTest, EnterLooksTheWordUpAndChoosesTheView) {
    auto w = MakeWindow();
    w->Form_Load();
    w->show();
    w->cmbCari->setEditText(QString::fromStdU16String(U("كَتَبَ")));
    // Return in the search box runs the lookup.
    QTest::keyClick(w->cmbCari->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(w->txtterjemah_Fiil->toPlainText().contains(QString::fromStdU16String(U("يَكْتُبُ"))));
    EXPECT_TRUE(w->txtTerjemah_Isim->isVisible());
    EXPECT_TRUE(w->SB->Text().endsWith(" Ghair Fiil (Isim atau Haraf)."));
    // After a lookup the whole search text is selected again, and the view stays in mode 0, both
    // panes.
    EXPECT_EQ(w->cmbCari->lineEdit()->selectedText(), w->cmbCari->currentText());
    EXPECT_EQ(w->Layout().ViewMode, 0);

    // A word that matches nothing gives zero counts in the status bar and empty panes.
    w->cmbCari->setEditText("tidakadakatasepertiini");
    QTest::keyClick(w->cmbCari->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(w->SB->Text(), "0 mufrodat: 0 Fiil, 0 Ghair Fiil (Isim atau Haraf).");
    EXPECT_TRUE(w->txtterjemah_Fiil->toPlainText().isEmpty());
}

TEST_F(FrmMainTest, PaneFormattingReachesTheWidget) {
    auto w = MakeWindow();
    w->Form_Load();
    const std::u16string text = U("buku  =  كِتَابٌ ج كُتُبٌ\r\n");
    // The window is loaded but never shown, so the pane is not visible to it.
    ModifHurufArab(*w->txtTerjemah_Isim, text, appearance);
    EXPECT_FALSE(w->txtTerjemah_Isim->isVisibleTo(w.get()));
    QTextDocument* doc = w->txtTerjemah_Isim->document();
    // The "\r\n" line end becomes a plain paragraph break in the document.
    EXPECT_EQ(doc->toPlainText(), QString::fromStdU16String(U("buku  =  كِتَابٌ ج كُتُبٌ\n")));
    auto formatAt = [&](int pos) {
        QTextCursor c(doc);
        c.setPosition(pos + 1);  // the format of the character before the cursor
        return c.charFormat();
    };
    // Position 0 is in the Indonesian meaning (blue, 10 pt) and position 6 is the "=" (red, 13
    // pt).
    EXPECT_EQ(formatAt(0).foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(formatAt(0).fontPointSize(), 10);
    EXPECT_EQ(formatAt(6).foreground().color(), QColor(255, 0, 0));  // "="
    EXPECT_EQ(formatAt(6).fontPointSize(), 13);
    // Position 10 falls inside the Arabic word, which gets the Arabic face at 20 pt.
    EXPECT_EQ(formatAt(10).fontFamilies().toStringList(), QStringList{"Traditional Arabic"});
    EXPECT_EQ(formatAt(10).fontPointSize(), 20);
    // The plural marker ج between spaces is underlined and red, while the Arabic word before it is
    // not underlined.
    const int mark = static_cast<int>(text.find(u" \u062C ")) + 1;
    EXPECT_TRUE(formatAt(mark).fontUnderline());
    EXPECT_EQ(formatAt(mark).foreground().color(), QColor(255, 0, 0));
    EXPECT_FALSE(formatAt(10).fontUnderline());
    // The paragraph is right aligned in absolute terms, whatever the layout direction.
    EXPECT_EQ(doc->begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight | Qt::AlignAbsolute);
}

// The toolbar's Fiil button sets mode 2 and its Isim button mode 1, while the View menu's item i
// always sets mode i.
TEST_F(FrmMainTest, ToolbarFiilAndIsimAreCrossedOnPurpose) {
    auto w = MakeWindow();
    w->Form_Load();
    const struct {
        const char* key;
        int mode;
    } cases[] = {{"Fiil", 2}, {"Isim", 1}, {"FiilDanIsim", 0}};
    for (const auto& c : cases) {
        w->Toolbar1->Button(c.key)->trigger();
        EXPECT_EQ(w->Layout().ViewMode, c.mode) << c.key;
    }
    for (int i = 0; i < 3; ++i) {
        w->Menus().mnuFiilsaja[i]->trigger();
        EXPECT_EQ(w->Layout().ViewMode, i);
    }
    // A button and the View menu item that set the same mode carry the same arrow.
    for (const auto& c : cases) {
        // Each button's icon is compared pixel by pixel at 16 px with the icon of the menu item
        // that sets the same mode.
        const QImage button = w->Toolbar1->Button(c.key)->icon().pixmap(16).toImage();
        const QImage item = w->Menus().mnuFiilsaja[c.mode]->icon().pixmap(16).toImage();
        EXPECT_FALSE(button.isNull()) << c.key;
        EXPECT_EQ(button, item) << c.key;
    }
}

TEST_F(FrmMainTest, SingleViewModeMovesTheOtherPaneOutOfSight) {
    auto w = MakeWindow();
    w->Form_Load();
    w->show();
    // In mode 2 the Fiil pane is moved above the window (its bottom below 0) and the Isim pane
    // takes the top spot at 1020 units.
    w->SetViewMode(2);
    EXPECT_LT(w->txtterjemah_Fiil->geometry().bottom(), 0);
    EXPECT_EQ(w->txtTerjemah_Isim->geometry().top(), w->Scale().YToPx(1020));
    w->SetViewMode(0);
    EXPECT_EQ(w->txtterjemah_Fiil->geometry().top(), w->Scale().YToPx(1020));
}

// The dividing bar lies where the old line was; over a single pane it would take the mouse
// (a press there starts a drag instead of a text selection).
TEST_F(FrmMainTest, TheDividingBarIsThereOnlyWithTwoPanes) {
    auto w = MakeWindow();
    w->Form_Load();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    // Mode 0 comes last so the bar is checked again after it comes back.
    for (int mode : {1, 2, 0}) {
        w->SetViewMode(static_cast<std::int16_t>(mode));
        const QPoint bar = w->imgSplitter->geometry().center();
        // childAt at the bar's centre shows which widget would take a mouse press there.
        QWidget* under = w->imgSplitter->parentWidget()->childAt(bar);
        if (mode == 0) {
            EXPECT_TRUE(w->imgSplitter->isVisible());
            EXPECT_EQ(under, w->imgSplitter);
        } else {
            EXPECT_FALSE(w->imgSplitter->isVisible()) << mode;
            EXPECT_NE(under, w->imgSplitter) << mode;
        }
    }
}

// The toolbar is built in the constructor, so this test does not load the window.
TEST_F(FrmMainTest, ToolbarButtonsInOrderWithTooltips) {
    auto w = MakeWindow();
    // A separator shows up as an action with an empty name and no tooltip.
    const std::vector<std::pair<QString, QString>> expected{
        {"Sebelum", "Sebelum"},
        {"Sesudah", "Sesudah"},
        {"Fiil", "Tampilkan Fiil"},
        {"Isim", "Tampilkan Ghair Fiil"},
        {"FiilDanIsim", "Tampilkan Fiil dan Ghair Fiil"},
        {"", ""},
        {"Properties", "Properties"},
        {"Help", "Help"},
        {"Help What's This", "Help What's This"},
        {"Keyboard", "Virtual Keyboard"},
        {"Tashrif", "Tashrif"},
    };
    std::vector<std::pair<QString, QString>> actual;
    for (QAction* a : w->Toolbar1->actions()) {
        actual.emplace_back(a->objectName(), a->isSeparator() ? QString() : a->toolTip());
        if (!a->isSeparator()) {
            // Every action but the separator carries an icon.
            EXPECT_FALSE(a->icon().isNull()) << a->objectName().toStdString();
        }
    }
    EXPECT_EQ(actual, expected);
}

// The button and the Tool menu item open the one keyboard window, with no message box.
TEST_F(FrmMainTest, KeyboardButtonAndMenuOpenTheKeyboard) {
    // No keyboard window exists until it is first asked for.
    auto w = MakeWindow();
    w->Form_Load();
    EXPECT_EQ(w->Keyboard(), nullptr);
    // This timer closes any modal box that opens, so a message box could not block the test; the
    // check after the trigger then requires that none is left.
    QTimer::singleShot(0, [] {
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    w->Toolbar1->Button("Keyboard")->trigger();
    ASSERT_NE(w->Keyboard(), nullptr);
    EXPECT_TRUE(w->Keyboard()->isVisible());
    EXPECT_EQ(w->Keyboard()->windowTitle(), "Keyboard Arab");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QWidget* first = w->Keyboard();
    // Closing the keyboard does not destroy it: the menu command shows the same widget again.
    first->close();
    w->Menus().mnuKeyboard->trigger();
    EXPECT_EQ(w->Keyboard(), first);
    EXPECT_TRUE(first->isVisible());
    // Opening the keyboard leaves the view mode untouched.
    EXPECT_EQ(w->Layout().ViewMode, 0);
}

// Collects every top-level menu and its items in order; separators give empty names and captions,
// and "mnuAkar" is listed in two menus.
TEST_F(FrmMainTest, MenusCarryEveryCaption) {
    auto w = MakeWindow();
    const std::vector<std::pair<QString, QString>> expected{
        {"mnuFiil", "&View"},
        {"mnuFiilsaja(0)", "Tampilkan  Fiil &dan Ghair Fiil"},
        {"mnuFiilsaja(1)", "Tampilkan &Fiil"},
        {"mnuFiilsaja(2)", "Tampilkan &Ghair Fiil (Isim atau Haraf)"},
        {"", ""},
        {"MFSebelum", "Seb&elum"},
        {"MFSesudah", "Ses&udah"},
        {"", ""},
        {"mnuSimpanKeFile", "S&impan Ke dalam File"},
        {"mnuSalin", "&Salin"},
        {"", ""},
        {"mnuFiilTashrif", "&Tashrif Fiil Ini"},
        {"mnuAkar", "&Akar"},
        {"mnuTool", "&Tool"},
        {"mnuHapalan", "&Hapalan"},
        {"mnuTashrif", "&Tashrif"},
        {"mnuAkar", "&Akar"},
        {"mnuKeyboard", "&Keyboard Arab"},
        {"mnuPopUpOff", "Matikan &Pop-Up Clipboard"},
        {"", ""},
        {"mnuOption", "&Option...."},
        {"mnuHelp", "&Help"},
        {"mnuNuravelHelp", "&Help Contents..."},
        {"mnuIndex", "&Index..."},
        {"mnuSearch", "&Search..."},
        {"mnuWhatThis", "What's This?"},
        {"mnuSep", ""},
        {"mnuDonasi", "&Donasi"},
        {"mnuHistory", "&History"},
        {"mnuAboutNuravel", "&About Tervolan v1.0"},
        {"mnuSebelum", "Sebelum"},
        {"mnuSesudah", "Sesudah"},
    };
    std::vector<std::pair<QString, QString>> actual;
    for (QAction* top : w->menuBar()->actions()) {
        actual.emplace_back(top->objectName(), top->text());
        if (QMenu* m = top->menu()) {
            for (QAction* a : m->actions()) actual.emplace_back(a->objectName(), a->text());
        }
    }
    EXPECT_EQ(actual, expected);
    // Back and Next exist in the menu bar but are hidden, while the View menu is shown.
    EXPECT_FALSE(w->Menus().mnuSebelum->isVisible());
    EXPECT_FALSE(w->Menus().mnuSesudah->isVisible());
    EXPECT_TRUE(w->Menus().mnuFiil->menuAction()->isVisible());
}

TEST_F(FrmMainTest, OptionsAndAboutOpenThroughTheirHooks) {
    auto w = MakeWindow();
    int options = 0, about = 0;
    // Each hook counts a call only when it gets the window itself as owner.
    w->SetHooks({[&](QWidget* owner) { options += owner == w.get(); },
                 [&](QWidget* owner) { about += owner == w.get(); }});
    w->Menus().mnuOption->trigger();
    w->Toolbar1->Button("Properties")->trigger();
    w->Menus().mnuAboutNuravel->trigger();
    EXPECT_EQ(options, 2);
    EXPECT_EQ(about, 1);
    // Unset hooks: the commands do nothing, the old hooks are not called and no window opens.
    w->SetHooks({});
    // Counts visible top-level windows, to prove that no dialog opens once the hooks are unset.
    const auto visibleWindows = [] {
        int n = 0;
        for (QWidget* top : QApplication::topLevelWidgets()) n += top->isVisible();
        return n;
    };
    const int before = visibleWindows();
    w->Menus().mnuOption->trigger();
    w->Toolbar1->Button("Properties")->trigger();
    w->Menus().mnuAboutNuravel->trigger();
    EXPECT_EQ(options, 2);
    EXPECT_EQ(about, 1);
    EXPECT_EQ(visibleWindows(), before);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Each listed control's accessible description repeats its object name, and every one has a
// non-empty accessible name.
TEST_F(FrmMainTest, ControlsCarryTheirGivenNames) {
    auto w = MakeWindow();
    for (QWidget* c :
         std::initializer_list<QWidget*>{w->cmbCari, w->txtterjemah_Fiil, w->txtTerjemah_Isim,
                                         w->imgSplitter, w->Toolbar1, w->SB}) {
        EXPECT_EQ(c->accessibleDescription(), c->objectName());
        EXPECT_FALSE(c->accessibleName().isEmpty()) << c->objectName().toStdString();
    }
    // Status bar panels are named with the index in parentheses.
    EXPECT_EQ(w->SB->Panel(3)->accessibleDescription(), "SB.Panels(3)");
    EXPECT_EQ(w->cmbCari->accessibleName(), "Kotak pencarian");
}

TEST_F(FrmMainTest, SplitterDragWithTheMouse) {
    auto w = MakeWindow();
    w->Form_Load();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    const float before = w->Layout().imgSplitter.Top;
    QWidget* bar = w->imgSplitter;
    // Pressing on the bar shows the drag line picSplitter.
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(10, 1));
    EXPECT_TRUE(w->picSplitter->isVisible());
    // The move is sent by hand with the left button held, 40 px above the press point.
    QMouseEvent move(QEvent::MouseMove, QPointF(10, -40), bar->mapToGlobal(QPointF(10, -40)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    EXPECT_EQ(w->Layout().imgSplitter.Top, before);  // panes wait for the release
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(10, -40));
    EXPECT_FALSE(w->picSplitter->isVisible());
    // On release the splitter moves by the drag converted to window units, and never above 2500.
    EXPECT_EQ(w->Layout().imgSplitter.Top, std::max(2500.0f, before + w->Scale().PxToY(-40)));
}

TEST_F(FrmMainTest, CloseSavesThePlacementAndTheSplitter) {
    auto w = MakeWindow();
    w->Form_Load();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    // SizeControls(3000) sets the splitter to 3000 without a drag.
    w->resize(700, 500);
    w->move(40, 60);
    w->SizeControls(3000);
    const QRect outer = w->frameGeometry();  // the saved size includes the frame
    w->close();
    // The saved width and height are the frame size in pixels times 15.
    EXPECT_EQ(Setting("Width").toInt(), outer.width() * 15);
    EXPECT_EQ(Setting("Height").toInt(), outer.height() * 15);
    // The window was moved to (40, 60), so it is saved as 40 * 15 = 600 and 60 * 15 = 900.
    EXPECT_EQ(Setting("Left"), "600");
    EXPECT_EQ(Setting("Top"), "900");
    EXPECT_EQ(Setting("Splitter"), "3000");

    // The next start comes back at the same outer size and place: no growth by the frame.
    auto again = MakeWindow();
    again->Form_Load();
    again->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(again.get()));
    // The short wait lets the window manager settle the frame before the geometry is compared.
    QTest::qWait(20);
    EXPECT_EQ(again->frameGeometry(), outer);
    EXPECT_EQ(again->Layout().imgSplitter.Top, 3000);
}

TEST_F(FrmMainTest, CloseWhileMaximizedSavesTheNormalPlacement) {
    auto w = MakeWindow();
    w->Form_Load();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    w->resize(600, 400);
    w->move(30, 45);
    QTest::qWait(20);
    const QRect normal = w->frameGeometry();
    // Maximizing changes the frame geometry, which the assert after the wait checks.
    w->showMaximized();
    QTest::qWait(50);
    ASSERT_TRUE(w->isMaximized());
    ASSERT_NE(w->frameGeometry(), normal);
    w->close();
    // The saved values come from the normal geometry: 30 * 15 = 450 and 45 * 15 = 675.
    EXPECT_EQ(Setting("Width").toInt(), normal.width() * 15);
    EXPECT_EQ(Setting("Height").toInt(), normal.height() * 15);
    EXPECT_EQ(Setting("Left"), "450");
    EXPECT_EQ(Setting("Top"), "675");
}

TEST_F(FrmMainTest, CloseAfterTheVocabularyVanishedStillSavesThePlacement) {
    auto w = MakeWindow();
    w->Form_Load();
    std::filesystem::remove(dir.path() / "mufrodat.txt");
    // Shutting down with mufrodat.txt gone still stores the placement, here the designed width
    // 8700.
    w->ShutDown();
    EXPECT_EQ(Setting("Width"), "8700");
}

TEST_F(FrmMainTest, BringToFrontRestoresAMinimizedWindow) {
    auto w = MakeWindow();
    w->Form_Load();
    w->BringToFront();  // not shown yet: stays hidden
    EXPECT_FALSE(w->isVisible());
    w->show();
    // Minimized first, so that BringToFront has to restore the window and keep it visible.
    w->setWindowState(Qt::WindowMinimized);
    w->BringToFront();
    EXPECT_FALSE(w->isMinimized());
    EXPECT_TRUE(w->isVisible());
}

}  // namespace
}  // namespace tervolan::mainwindow
