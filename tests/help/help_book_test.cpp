// The compiled help book: every id the program asks for resolves, and missing or broken help
// files give the error the message box shows instead of an empty window.
#include <gtest/gtest.h>

#include <QFile>
#include <QHelpEngine>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <functional>
#include <map>

#include "help/help_book.h"
#include "help/help_ids.h"
#include "help_fixture.h"

namespace tervolan::help {
namespace {

using testing::HelpFiles;
using testing::Q;

// Every context id maps to a page URL whose data contains that page's heading. kContextNone and
// kContextContents both resolve to index.html.
TEST(HelpBook, ResolvesEveryContextIdToItsPage) {
    HelpFiles files;
    HelpBook book(files.Collection());
    // Open returns nullopt on success and a HelpError on failure.
    ASSERT_EQ(book.Open(), std::nullopt);
    const struct {
        int id;
        const char* page;
        const char* heading;
    } cases[] = {
        {kContextNone, "index.html", "Bantuan Tervolan"},
        {kContextSearchBox, "kotak-pencarian.html", "<h1>Kotak pencarian</h1>"},
        {kContextContents, "index.html", "Bantuan Tervolan"},
        {kContextVerbPane, "panel-fiil.html", "<h1>Panel Fiil</h1>"},
        {kContextNonVerbPane, "panel-ghair-fiil.html", "<h1>Panel Ghair Fiil</h1>"},
        {kContextDonasi, "donasi.html", "<h1>Donasi</h1>"},
        {kContextHistory, "versi.html", "<h1>History</h1>"},
        {kContextIndex, "bantuan.html", "<h1>Menggunakan bantuan</h1>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const std::optional<QUrl> url = book.TopicUrl(c.id);
        ASSERT_TRUE(url.has_value());
        EXPECT_EQ(*url, HelpBook::PageUrl(c.page));
        EXPECT_TRUE(QString::fromUtf8(book.FileData(*url)).contains(c.heading));
    }
}

TEST(HelpBook, HasNoTopicForAnIdOutsideTheBook) {
    HelpFiles files;
    HelpBook book(files.Collection());
    ASSERT_EQ(book.Open(), std::nullopt);
    // Ids that have no topic, including negative and very large ones, give nullopt.
    for (int id : {10, 40, 77, -1, 99999}) EXPECT_EQ(book.TopicUrl(id), std::nullopt) << id;
}

// WhatsThisText returns a fragment that starts with a bold title paragraph and has no body tag.
// Ids 0 and 50 give empty text.
TEST(HelpBook, GivesTheWhatsThisTextOfEachControl) {
    HelpFiles files;
    HelpBook book(files.Collection());
    ASSERT_EQ(book.Open(), std::nullopt);
    const struct {
        int id;
        const char* title;
    } cases[] = {{kWhatsThisSearchBox, "Kotak pencarian"},
                 {kWhatsThisVerbPane, "Panel Fiil"},
                 {kWhatsThisNonVerbPane, "Panel Ghair Fiil"},
                 {kWhatsThisToolbar, "Toolbar"}};
    for (const auto& c : cases) {
        const QString text = book.WhatsThisText(c.id);
        EXPECT_TRUE(text.startsWith(QStringLiteral("<p><b>%1</b></p>").arg(c.title))) << c.id;
        EXPECT_FALSE(text.contains("<body")) << c.id;
    }
    EXPECT_TRUE(book.WhatsThisText(0).isEmpty());
    EXPECT_TRUE(book.WhatsThisText(50).isEmpty());
}

TEST(HelpBook, ListsTheIndexKeywordsAndContents) {
    HelpFiles files;
    HelpBook book(files.Collection());
    ASSERT_EQ(book.Open(), std::nullopt);
    // The engine's keyword index must find documents for each keyword, including ones with spaces,
    // punctuation and a file name.
    for (const char* keyword : {"Windows Pop-Up", "harakat", "mufrodat.txt", "What's This"})
        EXPECT_FALSE(book.Engine()->documentsForKeyword(keyword).isEmpty()) << keyword;
}

// A missing collection gives kErrFileNotFound, names Tervo.qhc and leaves the book closed. Once
// the files are copied in, a second Open on the same object succeeds, so the failure is not
// remembered.
TEST(HelpBook, ReportsAMissingCollectionAndFindsItOnceItIsThere) {
    HelpFiles source;
    testing::TempDataDir empty;
    const QString collection = Q(empty.path() / kHelpCollectionName);
    HelpBook book(collection);
    const std::optional<HelpError> error = book.Open();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number, kErrFileNotFound);
    EXPECT_TRUE(error->description.contains("Tervo.qhc")) << error->description.toStdString();
    EXPECT_FALSE(book.IsOpen());

    for (const char* name : {kHelpBookName, kHelpCollectionName})
        std::filesystem::copy_file(source.dir().path() / name, empty.path() / name);
    EXPECT_EQ(book.Open(), std::nullopt);
    EXPECT_TRUE(book.IsOpen());
}

TEST(HelpBook, ReportsAMissingBookBesideTheCollection) {
    // Removing only the book gives kErrFileNotFound naming the book, both with a state folder and
    // without one.
    for (bool ownState : {false, true}) {
        SCOPED_TRACE(ownState ? "with a state folder" : "read only");
        HelpFiles files;
        testing::TempDataDir state;
        std::filesystem::remove(files.dir().path() / kHelpBookName);
        HelpBook book(files.Collection(), ownState ? Q(state.path()) : QString());
        const std::optional<HelpError> error = book.Open();
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->number, kErrFileNotFound);
        EXPECT_TRUE(error->description.contains("Tervo.qch")) << error->description.toStdString();
    }
}

// Garbage or empty bytes in either file give kErrFileAccess. The failed book then answers no topic
// and no What's This text.
TEST(HelpBook, ReportsHelpFilesThatAreNotHelpFiles) {
    const struct {
        const char* name;
        const char* bytes;
    } cases[] = {
        {kHelpCollectionName, "not a help collection"},
        {kHelpCollectionName, ""},
        {kHelpBookName, "not a help book"},
        {kHelpBookName, ""},
    };
    for (const auto& c : cases) {
        for (bool ownState : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + " holding \"" + c.bytes + "\"" +
                         (ownState ? ", with a state folder" : ", read only"));
            HelpFiles files;
            testing::TempDataDir state;
            files.dir().WriteBytes(c.name, c.bytes);
            HelpBook book(files.Collection(), ownState ? Q(state.path()) : QString());
            const std::optional<HelpError> error = book.Open();
            ASSERT_TRUE(error.has_value());
            EXPECT_EQ(error->number, kErrFileAccess);
            EXPECT_FALSE(book.IsOpen());
            EXPECT_EQ(book.TopicUrl(kContextSearchBox), std::nullopt);
            EXPECT_TRUE(book.WhatsThisText(kWhatsThisSearchBox).isEmpty());
        }
    }
}

// A folder sitting where the collection should be counts as an access error, not as a missing
// file.
TEST(HelpBook, ReportsAFolderInPlaceOfTheCollection) {
    testing::TempDataDir dir;
    std::filesystem::create_directory(dir.path() / kHelpCollectionName);
    HelpBook book(Q(dir.path() / kHelpCollectionName));
    const std::optional<HelpError> error = book.Open();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number, kErrFileAccess);
}

// Opening the book and resolving a topic must not rewrite the shipped collection file.
TEST(HelpBook, OpeningLeavesTheCollectionUnchanged) {
    HelpFiles files;
    const std::string before = files.dir().Read(kHelpCollectionName);
    {
        HelpBook book(files.Collection());
        ASSERT_EQ(book.Open(), std::nullopt);
        book.TopicUrl(kContextSearchBox);
    }
    EXPECT_EQ(files.dir().Read(kHelpCollectionName), before);
}

// Every file and folder under dir with its size and a hash of its bytes ("dir" for a folder).
std::map<std::string, std::string> Snapshot(const std::filesystem::path& dir) {
    // Keyed by the relative generic path, so two snapshots of the same folder compare equal. The
    // std::hash value only detects changes within one run.
    std::map<std::string, std::string> all;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
        const std::string rel = e.path().lexically_relative(dir).generic_string();
        // Any entry that is not a regular file is recorded as dir.
        if (!e.is_regular_file()) {
            all[rel] = "dir";
            continue;
        }
        const std::string bytes = testing::TempDataDir::ReadFile(e.path());
        all[rel] = std::to_string(bytes.size()) + " bytes, hash " +
                   std::to_string(std::hash<std::string>{}(bytes));
    }
    return all;
}

// With a state folder, the engine works on a copy of the collection placed there while still
// naming the shipped book. The search index is written under the state folder, and the shipped
// folder must end up byte for byte unchanged.
TEST(HelpBook, WritesItsSearchIndexInTheStateFolderOnly) {
    HelpFiles files;
    testing::TempDataDir cache;
    const auto shipped = Snapshot(files.dir().path());
    const std::filesystem::path state = cache.path() / "help";
    {
        HelpBook book(files.Collection(), Q(state));
        ASSERT_EQ(book.Open(), std::nullopt);
        EXPECT_EQ(book.EngineCollectionFile().toStdString(),
                  (state / kHelpCollectionName).string());
        EXPECT_EQ(book.Engine()->documentationFileName(HelpBook::Namespace()).toStdString(),
                  files.Book().toStdString());
        // Indexing runs in the background, so the test waits up to 20 s for it before searching.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !book.IsIndexing(); }, 20000));
        QHelpSearchEngine* search = book.Engine()->searchEngine();
        QSignalSpy finished(search, &QHelpSearchEngine::searchingFinished);
        search->search(QStringLiteral("mufrodat"));
        // Searching is asynchronous as well, and its finished signal gets up to 20 s.
        ASSERT_TRUE(finished.wait(20000));
        EXPECT_GT(search->searchResultCount(), 0);
        EXPECT_TRUE(book.TopicUrl(kContextSearchBox).has_value());
    }
    // Compared after the book is destroyed, so anything written when it closes is included.
    EXPECT_EQ(Snapshot(files.dir().path()), shipped);
    EXPECT_TRUE(std::filesystem::is_regular_file(state / kHelpCollectionName));
    EXPECT_TRUE(std::filesystem::is_directory(state / ".Tervo"));
}

// The state folder keeps its collection copy from the first Open. When the shipped files appear in
// a new folder, Open must point the book at the new path so pages still resolve.
TEST(HelpBook, FollowsTheBookWhenTheShippedFilesMove) {
    testing::TempDataDir cache;
    const QString state = Q(cache.path() / "help");
    {
        HelpFiles before;
        HelpBook book(before.Collection(), state);
        ASSERT_EQ(book.Open(), std::nullopt);
    }
    // The first folder is gone; the state folder still names the book inside it.
    HelpFiles after;
    HelpBook book(after.Collection(), state);
    ASSERT_EQ(book.Open(), std::nullopt);
    EXPECT_EQ(book.Engine()->documentationFileName(HelpBook::Namespace()).toStdString(),
              after.Book().toStdString());
    const std::optional<QUrl> url = book.TopicUrl(kContextVerbPane);
    ASSERT_TRUE(url.has_value());
    EXPECT_TRUE(QString::fromUtf8(book.FileData(*url)).contains("<h1>Panel Fiil</h1>"));
}

// Finds the collection name whatever its case. When no file matches, it returns the default name
// inside the folder.
TEST(HelpCollectionIn, MatchesTheNameRegardlessOfCase) {
    testing::TempDataDir dir;
    dir.WriteBytes("tervo.QHC", "x");
    EXPECT_EQ(HelpCollectionIn(Q(dir.path())), Q(dir.path() / "tervo.QHC"));
    testing::TempDataDir none;
    EXPECT_EQ(HelpCollectionIn(Q(none.path())), Q(none.path() / kHelpCollectionName));
}

// The description and the number are joined by exactly four spaces.
TEST(HelpErrorText, PutsFourSpacesBeforeTheNumber) {
    EXPECT_EQ(HelpErrorText({"Berkas bantuan tidak ditemukan: /a/Tervo.qhc", 53}),
              "Berkas bantuan tidak ditemukan: /a/Tervo.qhc    53");
}

}  // namespace
}  // namespace tervolan::help
