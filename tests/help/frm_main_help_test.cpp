// Help wired into the real main window: the Help menu, the toolbar's Help and Help What's This
// buttons, F1 after the search box or a pane took the focus, What's This on its controls, and
// the message box when the help files are missing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHelpSearchQueryWidget>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWhatsThis>
#include <QWindow>
#include <filesystem>

#include "dictionary/settings_store.h"
#include "help/help_browser.h"
#include "help/help_ids.h"
#include "help/help_system.h"
#include "help/help_window.h"
#include "help/whats_this_ids.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/main_toolbar.h"
#include "mainwindow/result_pane.h"
#include "options/appearance_settings.h"
#include "support/temp_data_dir.h"

namespace tervolan::help {
namespace {

using mainwindow::frmMain;

// Each test copies the dictionary data (and, unless told otherwise, the help book and collection)
// from the stage folder into a temporary folder. It then loads the real main window over that
// folder.
class FrmMainHelpTest : public ::testing::Test {
  protected:
    void Load(bool withHelpFiles = true) {
        const std::filesystem::path stage(TERVOLAN_TEST_STAGE_DIR);
        for (const char* name : {"mufrodat.txt", "Dict.txt", "Abjad.txt", "inex.txt", "inex.guard"})
            std::filesystem::copy_file(stage / name, dir.path() / name);
        // Without these two files, every help request hits the missing-files path.
        if (withHelpFiles)
            for (const char* name : {kHelpBookName, kHelpCollectionName})
                std::filesystem::copy_file(stage / name, dir.path() / name);
        dict = std::make_unique<dictionary::Dictionary>(dir.path());
        window = std::make_unique<frmMain>(*dict, store, "tervolan", appearance);
        // Load must report Loaded, otherwise the rest of the test would run against a half-built
        // window.
        ASSERT_EQ(window->Form_Load(), dictionary::LoadOutcome::Loaded);
        window->show();
        Activate();
    }
    // Leaves What's This mode and hides any popup, so global What's This state does not carry into
    // the next test.
    void TearDown() override {
        if (QWhatsThis::inWhatsThisMode()) QWhatsThis::leaveWhatsThisMode();
        QWhatsThis::hideText();
    }

    void Activate() {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void Focus(QWidget* w) {
        Activate();
        w->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([w] { return w->hasFocus(); }));
    }
    std::string Shown() const {
        // Empty when the window has no help system, or when no help window was created yet.
        HelpWindow* w = window->Help() ? window->Help()->window() : nullptr;
        return w ? w->Browser()->source().toString().toStdString() : "";
    }
    static std::string Page(const char* name) {
        return HelpBook::PageUrl(QString::fromLatin1(name)).toString().toStdString();
    }
    // Expects Help() to be non-null. It is called only after a help command has run.
    HelpWindow* HelpWin() const { return window->Help()->window(); }
    // Reads the window's help context id from a Qt dynamic property. The Contents and Index
    // commands set this id.
    int WindowContextId() const { return window->property(kHelpContextIdProperty).toInt(); }

    testing::TempDataDir dir;
    dictionary::MemorySettingsStore store;
    options::AppearanceSettings appearance;
    std::unique_ptr<dictionary::Dictionary> dict;
    std::unique_ptr<frmMain> window;
};

TEST_F(FrmMainHelpTest, LoadSetsTheHelpFileAndParksTheWhatsThisIds) {
    Load();
    // The collection path in the data folder, built through UTF-16 so that non-ASCII paths still
    // compare equal.
    EXPECT_EQ(window->HelpFile,
              QString::fromStdU16String((dir.path() / kHelpCollectionName).u16string()));
    const struct {
        QWidget* control;
        const char* tag;
    } cases[] = {{window->cmbCari, "10"},
                 {window->txtterjemah_Fiil, "20"},
                 {window->txtTerjemah_Isim, "30"},
                 {window->Toolbar1, "40"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Tag(c.control), c.tag) << c.control->objectName().toStdString();
        EXPECT_EQ(WhatsThisId(c.control), 0);
    }
}

TEST_F(FrmMainHelpTest, HelpMenuItemsOpenTheirPages) {
    Load();
    const mainwindow::MainMenus& m = window->Menus();
    // Each Help menu action is triggered the way a click would trigger it, and each must open its
    // own tab or page.
    m.mnuNuravelHelp->trigger();
    EXPECT_EQ(HelpWin()->CurrentTab(), HelpWindow::Tab::Contents);
    EXPECT_EQ(Shown(), Page("index.html"));
    EXPECT_EQ(WindowContextId(), kContextContents);
    m.mnuIndex->trigger();
    EXPECT_EQ(HelpWin()->CurrentTab(), HelpWindow::Tab::Index);
    EXPECT_EQ(WindowContextId(), kContextIndex);
    m.mnuSearch->trigger();
    EXPECT_EQ(HelpWin()->CurrentTab(), HelpWindow::Tab::Search);
    EXPECT_TRUE(HelpWin()->SearchQuery()->searchInput().isEmpty());
    m.mnuDonasi->trigger();
    EXPECT_EQ(Shown(), Page("donasi.html"));
    m.mnuHistory->trigger();
    EXPECT_EQ(Shown(), Page("versi.html"));
}

TEST_F(FrmMainHelpTest, ToolbarHelpButtonsOpenContentsAndWhatsThis) {
    Load();
    // Clicking the toolbar's Help button opens the Contents tab, and the click leaves
    // FocusHelpContext at 0.
    QTest::mouseClick(window->Toolbar1->widgetForAction(window->Toolbar1->Button("Help")),
                      Qt::LeftButton);
    ASSERT_NE(window->Help()->window(), nullptr);
    EXPECT_EQ(HelpWin()->CurrentTab(), HelpWindow::Tab::Contents);
    EXPECT_EQ(WindowContextId(), kContextContents);
    EXPECT_EQ(window->FocusHelpContext, 0);  // a click on the toolbar

    // The help window just opened took activation, so the main window is activated before the
    // What's This button is clicked.
    Activate();
    QTest::mouseClick(
        window->Toolbar1->widgetForAction(window->Toolbar1->Button("Help What's This")),
        Qt::LeftButton);
    EXPECT_TRUE(QWhatsThis::inWhatsThisMode());
    EXPECT_EQ(WhatsThisId(window->Toolbar1), kWhatsThisToolbar);
}

TEST_F(FrmMainHelpTest, F1OpensTheTopicOfTheControlThatLastHadTheFocus) {
    Load();
    const struct {
        QWidget* control;
        int id;
        const char* page;
    } cases[] = {
        {window->cmbCari, kContextSearchBox, "kotak-pencarian.html"},
        {window->txtterjemah_Fiil, kContextVerbPane, "panel-fiil.html"},
        {window->txtTerjemah_Isim, kContextNonVerbPane, "panel-ghair-fiil.html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        // Focusing each control records its context id, and a plain F1 then opens the page for
        // that id.
        Focus(c.control);
        EXPECT_EQ(window->FocusHelpContext, c.id);
        QTest::keyClick(window->windowHandle(), Qt::Key_F1);
        EXPECT_EQ(Shown(), Page(c.page));
    }
}

TEST_F(FrmMainHelpTest, ModifiedF1OpensNothing) {
    Load();
    Focus(window->txtterjemah_Fiil);
    // None of the modified presses opens help, so the help window is never created.
    for (Qt::KeyboardModifier m : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier})
        QTest::keyClick(window->windowHandle(), Qt::Key_F1, m);
    EXPECT_EQ(window->Help()->window(), nullptr);
}

TEST_F(FrmMainHelpTest, WhatsThisShowsEachControlsTextAndSurvivesF1) {
    Load();
    const struct {
        QWidget* clicked;
        QWidget* control;
        int id;
    } cases[] = {
        {window->cmbCari->lineEdit(), window->cmbCari, kWhatsThisSearchBox},
        {window->txtterjemah_Fiil->viewport(), window->txtterjemah_Fiil, kWhatsThisVerbPane},
        {window->txtTerjemah_Isim->viewport(), window->txtTerjemah_Isim, kWhatsThisNonVerbPane},
    };
    // Two rounds. Each does What's This on every control and then F1, which clears the ids. The
    // second round checks that the menu's What's This brings the ids back.
    for (int round = 0; round < 2; ++round) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.id);
            window->Menus().mnuWhatThis->trigger();
            ASSERT_TRUE(QWhatsThis::inWhatsThisMode());
            EXPECT_EQ(c.control->whatsThis(), window->Help()->whatsThisText(c.id));
            EXPECT_FALSE(c.control->whatsThis().isEmpty());
            // A point 8 pixels inside the child that receives the click.
            QTest::mouseClick(c.clicked, Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
            EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
            QWhatsThis::hideText();
        }
        // F1 clears the ids; the next What's This brings them back.
        Focus(window->cmbCari);
        QTest::keyClick(window->windowHandle(), Qt::Key_F1);
        EXPECT_EQ(WhatsThisId(window->cmbCari), 0);
        EXPECT_TRUE(window->cmbCari->whatsThis().isEmpty());
        // The help window that F1 opened took activation, so the main window is activated again
        // before the next round.
        Activate();
    }
}

TEST_F(FrmMainHelpTest, MissingHelpFilesShowTheNuravelMessage) {
    Load(/*withHelpFiles=*/false);
    QString title, text;
    // Fires inside the message box's modal loop and accepts the box. If no modal box is active it
    // does nothing, so title and text stay empty and the checks below fail.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
            box->accept();
        }
    });
    window->Menus().mnuIndex->trigger();
    EXPECT_EQ(title, "Nuravel");
    EXPECT_TRUE(text.startsWith("Berkas bantuan tidak ditemukan: ")) << text.toStdString();
    // The text ends with the collection file name, then four spaces, then the number.
    EXPECT_TRUE(text.endsWith("Tervo.qhc    53")) << text.toStdString();
    EXPECT_EQ(WindowContextId(), kContextIndex);

    Focus(window->txtterjemah_Fiil);
    QTest::keyClick(window->windowHandle(), Qt::Key_F1);  // silent: no box would be closed
    // No modal box is left open, which shows that F1 raised none.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace tervolan::help
