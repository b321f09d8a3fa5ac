// The compiled help book: every id the program asks for resolves, and missing or broken help
// files give the error the message box shows instead of an empty window.
#include <gtest/gtest.h>

#include <QFile>
#include <QHelpEngine>
#include <QHelpLink>
#include <filesystem>

#include "help/help_book.h"
#include "help/help_ids.h"
#include "help_fixture.h"

namespace tervolan::help {
namespace {

using testing::HelpFiles;
using testing::Q;

TEST(HelpBook, ResolvesEveryContextIdToItsPage) {
    HelpFiles files;
    HelpBook book(files.Collection());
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
    for (int id : {10, 40, 77, -1, 99999}) EXPECT_EQ(book.TopicUrl(id), std::nullopt) << id;
}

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
    for (const char* keyword : {"Windows Pop-Up", "harakat", "mufrodat.txt", "What's This"})
        EXPECT_FALSE(book.Engine()->documentsForKeyword(keyword).isEmpty()) << keyword;
}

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
    HelpFiles files;
    std::filesystem::remove(files.dir().path() / kHelpBookName);
    HelpBook book(files.Collection());
    const std::optional<HelpError> error = book.Open();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number, kErrFileNotFound);
    EXPECT_TRUE(error->description.contains("Tervo.qch")) << error->description.toStdString();
}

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
        SCOPED_TRACE(std::string(c.name) + " holding \"" + c.bytes + "\"");
        HelpFiles files;
        files.dir().WriteBytes(c.name, c.bytes);
        HelpBook book(files.Collection());
        const std::optional<HelpError> error = book.Open();
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->number, kErrFileAccess);
        EXPECT_FALSE(book.IsOpen());
        EXPECT_EQ(book.TopicUrl(kContextSearchBox), std::nullopt);
        EXPECT_TRUE(book.WhatsThisText(kWhatsThisSearchBox).isEmpty());
    }
}

TEST(HelpBook, ReportsAFolderInPlaceOfTheCollection) {
    testing::TempDataDir dir;
    std::filesystem::create_directory(dir.path() / kHelpCollectionName);
    HelpBook book(Q(dir.path() / kHelpCollectionName));
    const std::optional<HelpError> error = book.Open();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number, kErrFileAccess);
}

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

TEST(HelpCollectionIn, MatchesTheNameRegardlessOfCase) {
    testing::TempDataDir dir;
    dir.WriteBytes("tervo.QHC", "x");
    EXPECT_EQ(HelpCollectionIn(Q(dir.path())), Q(dir.path() / "tervo.QHC"));
    testing::TempDataDir none;
    EXPECT_EQ(HelpCollectionIn(Q(none.path())), Q(none.path() / kHelpCollectionName));
}

TEST(HelpErrorText, PutsFourSpacesBeforeTheNumber) {
    EXPECT_EQ(HelpErrorText({"Berkas bantuan tidak ditemukan: /a/Tervo.qhc", 53}),
              "Berkas bantuan tidak ditemukan: /a/Tervo.qhc    53");
}

}  // namespace
}  // namespace tervolan::help
