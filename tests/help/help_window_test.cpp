// The help window as the Help menu opens it: the right tab or page each time, an empty search
// page that runs no search, and full-text search over the book in Arabic and Indonesian.
#include <gtest/gtest.h>

#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "help/help_browser.h"
#include "help/help_system.h"
#include "help/help_window.h"
#include "help_fixture.h"

namespace tervolan::help {
namespace {

using testing::HelpFiles;

// Each test gets a fresh copy of the help files and a HelpSystem over that copy. `files` is
// declared before `help` so the copy exists when HelpSystem is built from its collection path,
// since members are built in declaration order.
class HelpWindowTest : public ::testing::Test {
  protected:
    HelpFiles files;
    HelpSystem help{files.Collection()};

    // Dereferences window(), so call it only after a show command has created the window; the
    // error test below shows window() stays null when the files are missing.
    QUrl Shown() const { return help.window()->Browser()->source(); }
    static QUrl Page(const char* name) { return HelpBook::PageUrl(QString::fromLatin1(name)); }

    // Waits until the book's full-text index is ready.
    void WaitForSearchIndex() {
        // ASSERT inside a void helper returns only from the helper, so after a 20-second timeout
        // the calling test carries on and fails at its later checks.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !help.book().IsIndexing(); }, 20000));
        // A zero-length wait lets events already queued when indexing ended run before the test
        // starts searching.
        QTest::qWait(0);
    }
    // The pages a search finds, waiting for the search to end.
    QStringList SearchPages(const QString& query) {
        QHelpSearchEngine* search = help.book().Engine()->searchEngine();
        // The spy is attached before Search is called, so a search that finishes at once is still
        // counted.
        QSignalSpy finished(search, &QHelpSearchEngine::searchingFinished);
        help.window()->Search(query);
        // EXPECT rather than ASSERT: a timeout is reported with its query, and the helper still
        // returns whatever results exist.
        EXPECT_TRUE(finished.wait(20000)) << query.toStdString();
        QStringList pages;
        // Reads every result from 0 to the count and keeps only each URL's file name, so callers
        // compare against bare names such as "popup.html".
        for (const QHelpSearchResult& r : search->searchResults(0, search->searchResultCount()))
            pages << r.url().fileName();
        return pages;
    }
};

TEST_F(HelpWindowTest, ContentsOpensTheContentsTabOnTheStartPage) {
    ASSERT_EQ(help.showContents(), std::nullopt);
    HelpWindow* w = help.window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->CurrentTab(), HelpWindow::Tab::Contents);
    EXPECT_EQ(Shown(), HelpBook::StartPage());
    EXPECT_TRUE(w->Browser()->toPlainText().contains("Bantuan Tervolan v2.0"));
    EXPECT_TRUE(w->windowTitle().contains("Bantuan Tervolan"));
    // The book's style sheet is applied: headings take its colour.
    QTextCursor heading(w->Browser()->document()->begin());
    // charFormat reads the character just before the cursor, so stepping one character in reads
    // the first heading letter's format rather than the block's own.
    heading.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(heading.charFormat().foreground().color(), QColor("#1f4e79"));
    // The contents are read in the background and fill the tree.
    QHelpContentWidget* contents = help.book().Engine()->contentWidget();
    ASSERT_TRUE(QTest::qWaitFor([&] { return contents->model()->rowCount() > 0; }, 10000));
    const QModelIndex root = contents->model()->index(0, 0);
    EXPECT_EQ(contents->model()->data(root).toString(), "Bantuan Tervolan");
    // 19 is the number of entries directly under the single root item, so a top-level page added
    // to or removed from the book's contents changes it.
    EXPECT_EQ(contents->model()->rowCount(root), 19);
}

// The commands run in sequence against one window, so each step checks the tab or page left by the
// step before it.
TEST_F(HelpWindowTest, EachCommandOpensItsTabOrPage) {
    ASSERT_EQ(help.showIndex(), std::nullopt);
    EXPECT_EQ(help.window()->CurrentTab(), HelpWindow::Tab::Index);

    ASSERT_EQ(help.showTopic(kContextDonasi), std::nullopt);
    EXPECT_EQ(Shown(), Page("donasi.html"));
    ASSERT_EQ(help.showTopic(kContextHistory), std::nullopt);
    EXPECT_EQ(Shown(), Page("versi.html"));
    EXPECT_TRUE(help.window()->Browser()->toPlainText().contains("Versi 2.0"));

    ASSERT_EQ(help.showContents(), std::nullopt);
    EXPECT_EQ(help.window()->CurrentTab(), HelpWindow::Tab::Contents);
    EXPECT_EQ(Shown(), Page("versi.html"));  // the page stays; only the tab changes

    // kContextNone is no error: it sends the window back to the start page.
    ASSERT_EQ(help.showTopic(kContextNone), std::nullopt);
    EXPECT_EQ(Shown(), HelpBook::StartPage());
}

TEST_F(HelpWindowTest, SearchOpensAnEmptyQueryAndRunsNoSearch) {
    ASSERT_EQ(help.showSearch(), std::nullopt);
    QHelpSearchEngine* search = help.book().Engine()->searchEngine();
    QSignalSpy started(search, &QHelpSearchEngine::searchingStarted);
    // Typing into the query field first gives showSearch something to clear; without it, the
    // emptiness check would pass trivially.
    help.window()->SearchQuery()->setSearchInput("makan");
    ASSERT_EQ(help.showSearch(), std::nullopt);
    EXPECT_EQ(help.window()->CurrentTab(), HelpWindow::Tab::Search);
    EXPECT_TRUE(help.window()->SearchQuery()->searchInput().isEmpty());
    // The 200 ms wait gives any queued search time to start, so a count of zero afterwards shows
    // that none ran.
    QTest::qWait(200);
    EXPECT_EQ(started.count(), 0);
}

TEST_F(HelpWindowTest, FullTextSearchFindsIndonesianAndArabicWords) {
    ASSERT_EQ(help.showSearch(), std::nullopt);
    WaitForSearchIndex();
    const struct {
        const char* query;
        const char* page;
    } cases[] = {
        {"hafalan", "hafalan.html"}, {"Disable", "popup.html"},    {"mutsanna", "imbuhan.html"},
        {"والكتاب", "index.html"},   {"مستشفى", "cari-arab.html"},
    };
    // contains rather than equality, because a word may also appear on other pages.
    for (const auto& c : cases) {
        const QStringList pages = SearchPages(QString::fromUtf8(c.query));
        EXPECT_TRUE(pages.contains(c.page))
            << c.query << " found " << pages.join(' ').toStdString();
    }
    // A word from no page gives an empty list.
    EXPECT_TRUE(SearchPages("zzyzxq").isEmpty());
    // What's This texts are not pages of their own.
    for (const QString& page : SearchPages("Panel"))
        EXPECT_FALSE(page.endsWith(".xhtml")) << page.toStdString();
}

TEST_F(HelpWindowTest, ASearchAskedForBeforeTheIndexIsReadyRunsOnceItIs) {
    ASSERT_EQ(help.showSearch(), std::nullopt);
    // Relies on the index still being built right after the first show; the search asked for now
    // must be held until indexing ends, not dropped.
    ASSERT_TRUE(help.book().IsIndexing());
    QHelpSearchEngine* search = help.book().Engine()->searchEngine();
    QSignalSpy finished(search, &QHelpSearchEngine::searchingFinished);
    help.window()->Search("hafalan");
    ASSERT_TRUE(finished.wait(20000));
    // searchingFinished carries the hit count, so a count above zero shows the held search ran
    // against the finished index.
    EXPECT_GT(finished.takeFirst().at(0).toInt(), 0);
}

TEST_F(HelpWindowTest, IndexKeywordOpensItsPage) {
    ASSERT_EQ(help.showIndex(), std::nullopt);
    QHelpIndexWidget* index = help.book().Engine()->indexWidget();
    // Waits for the keyword model to fill, since the filter text and Return act on its rows.
    ASSERT_TRUE(QTest::qWaitFor([&] { return index->model()->rowCount() > 0; }, 10000));
    QTest::keyClicks(help.window()->IndexFilter(), "Windows Pop");
    QTest::keyClick(help.window()->IndexFilter(), Qt::Key_Return);
    EXPECT_EQ(Shown(), Page("popup.html"));
}

TEST_F(HelpWindowTest, LinksBetweenPagesStayInTheBook) {
    ASSERT_EQ(help.showContents(), std::nullopt);
    HelpBrowser* browser = help.window()->Browser();
    // Emitting anchorClicked with a relative name acts as a click on a link, and Shown() must then
    // report the book's own URL for that page.
    emit browser->anchorClicked(QUrl("riwayat.html"));
    EXPECT_EQ(Shown(), Page("riwayat.html"));
    EXPECT_TRUE(browser->toPlainText().contains("Riwayat pencarian"));
    emit browser->anchorClicked(QUrl("halaman-yang-tidak-ada.html"));
    EXPECT_TRUE(browser->toPlainText().contains("Halaman tidak ditemukan"));
    // Going back lands on riwayat.html, so the missing page's visit took a history step of its
    // own.
    browser->backward();
    EXPECT_EQ(Shown(), Page("riwayat.html"));
}

TEST_F(HelpWindowTest, TheWindowNeverKeepsTheProgramRunning) {
    ASSERT_EQ(help.showContents(), std::nullopt);
    // With WA_QuitOnClose off, closing the help window does not count toward quitting the
    // application when the last window closes.
    EXPECT_FALSE(help.window()->testAttribute(Qt::WA_QuitOnClose));
}

TEST(HelpSystemErrors, EveryCommandReportsMissingHelpFiles) {
    testing::TempDataDir empty;
    // The collection path points into an empty folder, so nothing exists there for any command to
    // open.
    HelpSystem help(testing::Q(empty.path() / kHelpCollectionName));
    QSignalSpy failed(&help, &HelpSystem::helpFailed);
    const std::function<std::optional<HelpError>()> commands[] = {
        [&] { return help.showContents(); }, [&] { return help.showIndex(); },
        [&] { return help.showSearch(); }, [&] { return help.showTopic(kContextDonasi); },
        [&] { return help.showTopic(kContextHistory); }};
    // Each of the five commands must return kErrFileNotFound and emit helpFailed once, which gives
    // the count of 5 below.
    for (const auto& command : commands) {
        const std::optional<HelpError> error = command();
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->number, kErrFileNotFound);
    }
    EXPECT_EQ(failed.count(), 5);
    EXPECT_EQ(help.window(), nullptr);
    EXPECT_TRUE(help.whatsThisText(kWhatsThisSearchBox).isEmpty());
}

TEST(HelpSystemErrors, AnIdTheBookLacksIsReported) {
    HelpFiles files;
    HelpSystem help(files.Collection());
    const std::optional<HelpError> error = help.showTopic(4242);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number, kErrTopicNotFound);
    // The error text must carry the id the book lacks.
    EXPECT_TRUE(error->description.contains("4242"));
}

}  // namespace
}  // namespace tervolan::help
