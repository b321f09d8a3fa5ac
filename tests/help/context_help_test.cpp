// Help for the main window: the Help menu commands with their error messages, F1 on the
// focused control (and only plain F1), and What's This over the four controls with ids.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpSearchQueryWidget>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWhatsThis>
#include <QWindow>

#include "help/context_help.h"
#include "help/help_browser.h"
#include "help/help_window.h"
#include "help_fixture.h"

namespace tervolan::help {
namespace {

using testing::HelpFiles;
using testing::StandInWindow;

// One message-box call the fixture's hook captured in place of a modal box, so a test can count
// the calls and compare their title and text.
struct Message {
    QString title;
    QString text;
};

// Counts the key presses a control receives after the application has seen them.
struct KeyRecorder : QObject {
    // Counts only F1 presses. Other keys and key releases pass without being counted.
    int f1 = 0;
    // Returns false so the key still reaches the control. The recorder only observes, which lets a
    // test check that help handling did not swallow or duplicate the press.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1) ++f1;
        return false;
    }
};

// Builds a HelpSystem over a collection, then a ContextHelp bound to the window, which reads the
// window's current focus context through a lambda. Message boxes are recorded rather than shown,
// so error paths never block on a modal loop.
class ContextHelpTest : public ::testing::Test {
  protected:
    // An empty collection means the copied help files are used, while MissingHelpFilesTest passes
    // a path inside an empty folder. The initializers rely on member order: files, window and help
    // are declared before context, so they exist when it is built.
    explicit ContextHelpTest(QString collection = {})
        : help(collection.isEmpty() ? files.Collection() : collection),
          context(help, &window, [this] { return window.FocusHelpContext; }) {
        // Every message must name the window as its owner. The title and text are appended to
        // messages, so a test can assert on errors without a box appearing.
        context.SetMessageBox([this](QWidget* owner, const QString& title, const QString& text) {
            EXPECT_EQ(owner, &window);
            messages.push_back({title, text});
        });
        // Parks the What's This ids before the window shows, which is the starting state
        // HideWhatsThisIdsParksTheDesignedIds checks.
        context.HideWhatsThisIds();
        window.show();
        window.activateWindow();
        // Key clicks go to the window handle, so the window has to be active before any test sends
        // F1.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Leaves What's This mode and hides any popup, because both are application-wide state that
    // would otherwise leak into the next test if this one stopped midway.
    ~ContextHelpTest() override {
        if (QWhatsThis::inWhatsThisMode()) QWhatsThis::leaveWhatsThisMode();
        QWhatsThis::hideText();
    }

    // Gives an empty string when no help window was ever created, so a test can compare without
    // first checking for null.
    std::string Shown() const {
        return help.window() ? help.window()->Browser()->source().toString().toStdString() : "";
    }
    // Builds the same URL form that Shown returns, for comparing against a page name.
    static std::string Page(const char* name) {
        return HelpBook::PageUrl(QString::fromLatin1(name)).toString().toStdString();
    }

    // Reactivates the window first, because a help window opened earlier can hold activation. The
    // mouse reason mimics a click, and the wait makes sure the focus change has landed before the
    // test reads FocusHelpContext.
    void Focus(QWidget* w) {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        w->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([w] { return w->hasFocus(); }));
    }
    // Sends the key to the window handle rather than to a widget, so it travels through the
    // application's key handling the way a real press would.
    void PressF1(Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window.windowHandle(), Qt::Key_F1, modifiers);
    }
    // The What's This popup on screen, if any.
    static QWidget* WhatsThisPopup() {
        // Finds the popup by its Qt class name among the visible top-level widgets, and returns
        // null when none is visible.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && QByteArray(w->metaObject()->className()) == "QWhatsThat")
                return w;
        return nullptr;
    }

    HelpFiles files;
    StandInWindow window;
    HelpSystem help;
    // Declared after help and window, so it is built after them and destroyed before them.
    ContextHelp context;
    std::vector<Message> messages;
};

// Contents and Index store their id as the window's own help context id, which starts at 0.
// Search, Donasi and History leave that id at its last value.
TEST_F(ContextHelpTest, MenuCommandsOpenTheirTabsAndPages) {
    EXPECT_EQ(context.WindowHelpContextId(), 0);
    context.HelpContents();
    EXPECT_EQ(help.window()->CurrentTab(), HelpWindow::Tab::Contents);
    EXPECT_EQ(Shown(), Page("index.html"));
    EXPECT_EQ(context.WindowHelpContextId(), kContextContents);

    context.Index();
    EXPECT_EQ(help.window()->CurrentTab(), HelpWindow::Tab::Index);
    EXPECT_EQ(context.WindowHelpContextId(), kContextIndex);

    context.Search();
    EXPECT_EQ(help.window()->CurrentTab(), HelpWindow::Tab::Search);
    // Search opens with an empty query box.
    EXPECT_TRUE(help.window()->SearchQuery()->searchInput().isEmpty());

    context.Donasi();
    EXPECT_EQ(Shown(), Page("donasi.html"));
    context.History();
    EXPECT_EQ(Shown(), Page("versi.html"));
    EXPECT_EQ(context.WindowHelpContextId(), kContextIndex);  // only Contents and Index set it
    EXPECT_TRUE(messages.empty());
}

// Resets the focus context to 0, as it is before any control took focus. F1 then falls back to
// index.html.
TEST_F(ContextHelpTest, F1BeforeAnyControlHadTheFocusOpensTheStartPage) {
    // Showing the window focuses its first control; the start state is the one before that.
    window.FocusHelpContext = 0;
    PressF1();
    ASSERT_NE(help.window(), nullptr);
    EXPECT_EQ(Shown(), Page("index.html"));
}

TEST_F(ContextHelpTest, F1OpensTheTopicOfTheFocusedControl) {
    const struct {
        QWidget* control;
        int id;
        const char* page;
    } cases[] = {
        {window.cmbCari, kContextSearchBox, "kotak-pencarian.html"},
        {window.txtterjemah_Fiil, kContextVerbPane, "panel-fiil.html"},
        {window.txtTerjemah_Isim, kContextNonVerbPane, "panel-ghair-fiil.html"},
        {window.cmbCari, kContextSearchBox, "kotak-pencarian.html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        Focus(c.control);
        EXPECT_EQ(window.FocusHelpContext, c.id);
        // A fresh recorder for each case, installed after Focus, so it counts only this case's F1.
        KeyRecorder recorder;
        c.control->installEventFilter(&recorder);
        PressF1();
        EXPECT_EQ(Shown(), Page(c.page));
        EXPECT_EQ(recorder.f1, 1);  // the control still gets the key, once
    }
    EXPECT_TRUE(messages.empty());
}

// F1 goes straight to the focused control instead of the window. After the first page, the second
// press on the other pane has to show exactly one page, so a single key never opens help twice.
TEST_F(ContextHelpTest, F1SentStraightToTheFocusedControlOpensHelpOnce) {
    Focus(window.txtterjemah_Fiil);
    QSignalSpy shown(&help, &HelpSystem::helpFailed);
    QTest::keyClick(window.txtterjemah_Fiil, Qt::Key_F1);
    ASSERT_NE(help.window(), nullptr);
    EXPECT_EQ(Shown(), Page("panel-fiil.html"));
    // Created after the first page is shown, so it counts only the pages from the second press.
    QSignalSpy pages(help.window(), &HelpWindow::pageShown);
    Focus(window.txtTerjemah_Isim);
    QTest::keyClick(window.txtTerjemah_Isim, Qt::Key_F1);
    EXPECT_EQ(pages.count(), 1);
}

// Focusing a control that has no help context does not reset FocusHelpContext. The last pane's id
// stays and F1 opens that pane's page.
TEST_F(ContextHelpTest, FocusOnAControlWithoutContextKeepsTheLastOne) {
    auto* other = new QLineEdit(&window);
    other->show();
    Focus(window.txtTerjemah_Isim);
    Focus(other);
    EXPECT_EQ(window.FocusHelpContext, kContextNonVerbPane);
    PressF1();
    EXPECT_EQ(Shown(), Page("panel-ghair-fiil.html"));
}

// Shift, Ctrl, Alt and Shift+Ctrl with F1 each still reach the control exactly once, but none of
// them creates the help window.
TEST_F(ContextHelpTest, ModifiedF1DoesNothing) {
    Focus(window.txtterjemah_Fiil);
    const Qt::KeyboardModifiers modifiers[] = {Qt::ShiftModifier, Qt::ControlModifier,
                                               Qt::AltModifier,
                                               Qt::ShiftModifier | Qt::ControlModifier};
    for (Qt::KeyboardModifiers m : modifiers) {
        KeyRecorder recorder;
        window.txtterjemah_Fiil->installEventFilter(&recorder);
        PressF1(m);
        EXPECT_EQ(recorder.f1, 1);
    }
    EXPECT_EQ(help.window(), nullptr);
}

// F2 in the main window, and F1 in another top-level window, both leave the help window uncreated.
TEST_F(ContextHelpTest, OtherKeysAndOtherWindowsAreLeftAlone) {
    Focus(window.txtterjemah_Fiil);
    QTest::keyClick(window.windowHandle(), Qt::Key_F2);
    EXPECT_EQ(help.window(), nullptr);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QTest::keyClick(other.windowHandle(), Qt::Key_F1);
    EXPECT_EQ(help.window(), nullptr);
}

TEST_F(ContextHelpTest, HideWhatsThisIdsParksTheDesignedIds) {
    const struct {
        QWidget* control;
        const char* tag;
    } cases[] = {{window.cmbCari, "10"},
                 {window.txtterjemah_Fiil, "20"},
                 {window.txtTerjemah_Isim, "30"},
                 {window.Toolbar1, "40"}};
    // Each control keeps its tag string, while its What's This id stays 0 and its What's This text
    // stays empty until WhatsThis is called.
    for (const auto& c : cases) {
        EXPECT_EQ(Tag(c.control), c.tag);
        EXPECT_EQ(WhatsThisId(c.control), 0);
        EXPECT_TRUE(c.control->whatsThis().isEmpty());
    }
}

TEST_F(ContextHelpTest, WhatsThisShowsTheTextOfTheClickedControl) {
    const struct {
        QWidget* clicked;  // what the mouse hits
        QWidget* control;  // the control whose text shows
        int id;
        // A point in the clicked widget's own coordinates. For the toolbar it lies near the right
        // end at half its height.
        QPoint at;
    } cases[] = {
        {window.cmbCari->lineEdit(), window.cmbCari, kWhatsThisSearchBox, QPoint(5, 5)},
        {window.txtterjemah_Fiil->viewport(), window.txtterjemah_Fiil, kWhatsThisVerbPane,
         QPoint(10, 10)},
        {window.txtTerjemah_Isim->viewport(), window.txtTerjemah_Isim, kWhatsThisNonVerbPane,
         QPoint(10, 10)},
        {window.Toolbar1, window.Toolbar1, kWhatsThisToolbar,
         QPoint(window.Toolbar1->width() - 5, window.Toolbar1->height() / 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Each case enters What's This mode again, which sets the id and the text on the control
        // before the click.
        context.WhatsThis();
        ASSERT_TRUE(QWhatsThis::inWhatsThisMode());
        EXPECT_EQ(WhatsThisId(c.control), c.id);
        const QString expected = help.whatsThisText(c.id);
        // An empty text here would make the popup check below prove nothing.
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(c.control->whatsThis(), expected);
        // The click lands on a child (the combo's line edit or a pane's viewport), yet it ends the
        // mode and shows the parent control's text.
        QTest::mouseClick(c.clicked, Qt::LeftButton, Qt::NoModifier, c.at);
        EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
        // The popup appears asynchronously, so the test polls for up to 2 s. It then hides the
        // popup and waits until it is gone, so the next case starts with none on screen.
        ASSERT_TRUE(QTest::qWaitFor([] { return WhatsThisPopup() != nullptr; }, 2000));
        QWhatsThis::hideText();
        ASSERT_TRUE(QTest::qWaitFor([] { return WhatsThisPopup() == nullptr; }, 2000));
    }
    EXPECT_TRUE(messages.empty());
}

// Entering What's This sets the ids, and F1 clears both the ids and the texts on every control.
// Entering What's This again restores them, and a click still shows a popup.
TEST_F(ContextHelpTest, WhatsThisStillWorksAfterF1) {
    context.WhatsThis();
    QWhatsThis::leaveWhatsThisMode();
    EXPECT_EQ(WhatsThisId(window.cmbCari), kWhatsThisSearchBox);

    Focus(window.cmbCari);
    PressF1();
    for (QWidget* w :
         {static_cast<QWidget*>(window.cmbCari), static_cast<QWidget*>(window.txtterjemah_Fiil),
          static_cast<QWidget*>(window.Toolbar1)}) {
        EXPECT_EQ(WhatsThisId(w), 0);
        EXPECT_TRUE(w->whatsThis().isEmpty());
    }

    // The help window F1 opened may hold activation, so the main window is activated again before
    // What's This and the click.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    context.WhatsThis();
    EXPECT_EQ(WhatsThisId(window.cmbCari), kWhatsThisSearchBox);
    EXPECT_EQ(WhatsThisId(window.Toolbar1), kWhatsThisToolbar);
    QTest::mouseClick(window.cmbCari->lineEdit(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(QTest::qWaitFor([] { return WhatsThisPopup() != nullptr; }, 2000));
}

// Points the collection into a folder that exists but holds no help files.
class MissingHelpFilesTest : public ContextHelpTest {
  protected:
    MissingHelpFilesTest() : ContextHelpTest(testing::Q(empty.path() / kHelpCollectionName)) {}
    // Static, because the base constructor runs before any non-static member of this class exists,
    // yet it already needs this folder's path.
    static inline testing::TempDataDir empty;
};

TEST_F(MissingHelpFilesTest, MenuCommandsShowTheErrorTitledNuravel) {
    // The expected path uses native separators, as the message does.
    const QString expected = QStringLiteral("Berkas bantuan tidak ditemukan: %1    53")
                                 .arg(QDir::toNativeSeparators(help.collectionFile()));
    const std::function<void()> commands[] = {
        [&] { context.HelpContents(); }, [&] { context.Index(); }, [&] { context.Search(); },
        [&] { context.Donasi(); }, [&] { context.History(); }};
    // Each command must produce exactly one message, titled Nuravel and carrying the same text.
    for (const auto& command : commands) {
        messages.clear();
        command();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].title, "Nuravel");
        EXPECT_EQ(messages[0].text, expected);
    }
    // The window's own help context id is set even when the help could not be shown.
    context.HelpContents();
    EXPECT_EQ(context.WindowHelpContextId(), kContextContents);
    context.Index();
    EXPECT_EQ(context.WindowHelpContextId(), kContextIndex);
}

// With the files missing, F1 shows no message and creates no window. What's This still enters its
// mode and sets the id, but leaves the control's text empty.
TEST_F(MissingHelpFilesTest, F1AndWhatsThisFailSilently) {
    Focus(window.txtterjemah_Fiil);
    PressF1();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(help.window(), nullptr);
    context.WhatsThis();
    EXPECT_TRUE(QWhatsThis::inWhatsThisMode());
    EXPECT_EQ(WhatsThisId(window.cmbCari), kWhatsThisSearchBox);
    EXPECT_TRUE(window.cmbCari->whatsThis().isEmpty());
    EXPECT_TRUE(messages.empty());
}

// Uses the real message box instead of the hook. The zero-delay timer fires inside the box's modal
// event loop, reads its title, text and button count, then accepts it so HelpContents can return.
TEST(ContextHelpMessageBox, IsAModalBoxWithAnOkButton) {
    testing::TempDataDir empty;
    HelpSystem help(testing::Q(empty.path() / kHelpCollectionName));
    StandInWindow window;
    ContextHelp context(help, &window, [] { return 0; });
    window.show();
    QString title, text;
    int buttons = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        buttons = box->buttons().size();
        box->accept();
    });
    context.HelpContents();
    EXPECT_EQ(title, "Nuravel");
    EXPECT_TRUE(text.endsWith("    53")) << text.toStdString();
    EXPECT_EQ(buttons, 1);
}

}  // namespace
}  // namespace tervolan::help
