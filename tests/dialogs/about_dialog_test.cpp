/*
 * Checks the about dialog: its fixed texts, where the index count sits, how the version line and
 * mailto links are built, and what a click on the mail link does. Widgets are found by object
 * name, and each named widget must also carry that name as its accessible description. The dialog
 * can be given a URL opener that returns whether the link opened; the tests pass one that records
 * URLs or always fails. CatchMessageBox closes any message box the dialog raises, so the tests
 * never block.
 */
#include "dialogs/about_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QUrlQuery>

#include "dialogs/contact_details.h"
#include "dialogs/mail_link.h"
#include "modal_message.h"

using namespace tervolan::dialogs;
using tervolan::testing::CatchMessageBox;

namespace {

// A missing label yields a marker text naming it, so the comparison fails and shows which label is
// absent instead of dereferencing null.
QString LabelText(const frmAbout& about, const char* name) {
    auto* label = about.findChild<QLabel*>(name);
    return label ? label->text() : QStringLiteral("<missing %1>").arg(name);
}

TEST(AboutDialog, ShowsTitleVersionCountAndContacts) {
    frmAbout about(nullptr);
    // The count shows as plain decimal digits with no grouping: 48213 becomes "48213".
    about.SetIndexCount(48213);
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Tervolan v2.0"));
    EXPECT_EQ(LabelText(about, "Label3"), QStringLiteral("TERVOLAN   v2.0"));
    EXPECT_EQ(LabelText(about, "Label8"), QStringLiteral("Kosakata versi 2.0.0 berjumlah: "));
    EXPECT_EQ(LabelText(about, "Label1"), QStringLiteral("48213"));
    EXPECT_EQ(LabelText(about, "Label4"), QStringLiteral("e-Mail"));
    EXPECT_EQ(LabelText(about, "Label5"), QStringLiteral("No. Hp"));
    EXPECT_EQ(LabelText(about, "Label7"), QString::fromUtf8(kAuthorPhone));
    EXPECT_TRUE(LabelText(about, "Label2").contains(QString::fromUtf8(kAuthorEmail)));

    auto* ok = about.findChild<QPushButton*>("Command1");
    auto* sysInfo = about.findChild<QPushButton*>("Command2");
    ASSERT_TRUE(ok && sysInfo);
    EXPECT_EQ(ok->text(), QStringLiteral("&OK"));
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(sysInfo->text(), QStringLiteral("&System Info..."));
    // Every named child must exist, and its accessible description must be exactly its object
    // name.
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label7", "Label8",
                             "Command1", "Command2", "Picture1"}) {
        auto* w = about.findChild<QWidget*>(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(w->accessibleDescription(), QString::fromLatin1(name));
    }
}

// The counts 0, 7 and 110000 give texts of one to six digits; after each SetIndexCount the label
// must show the new number, start right of the version line and stay within the dialog's width.
TEST(AboutDialog, CountStandsRightOfTheVersionLineAndFollowsEachOpening) {
    frmAbout about(nullptr);
    auto* line = about.findChild<QLabel*>("Label8");
    auto* count = about.findChild<QLabel*>("Label1");
    for (int n : {0, 7, 110000}) {
        about.SetIndexCount(n);
        EXPECT_EQ(count->text(), QString::number(n));
        EXPECT_GT(count->geometry().left(), line->geometry().right());
        EXPECT_LE(count->geometry().right(), about.width());
    }
}

TEST(VersionLine, JoinsTheThreeNumbers) {
    // The three numbers are joined with dots and no padding, and the line keeps its trailing space
    // after the colon so the count can follow it.
    EXPECT_EQ(VersionLine(2, 0, 0), QStringLiteral("Kosakata versi 2.0.0 berjumlah: "));
    EXPECT_EQ(VersionLine(10, 3, 12), QStringLiteral("Kosakata versi 10.3.12 berjumlah: "));
}

TEST(MailtoUrl, AuthorAddressWithSubjectAndBodyAsWritten) {
    const QUrl url = AuthorMailtoUrl();
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url.path(), QString::fromUtf8(kAuthorEmail));
    // Spaces are encoded as %20, not as plus signs, and the dots in the body stay unescaped.
    EXPECT_EQ(url.toString(QUrl::FullyEncoded),
              QStringLiteral("mailto:tervolan@example.org?subject=Tervolan%20v2.0"
                             "&body=Terima%20kasih...."));
    QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), QStringLiteral("Tervolan v2.0"));
    EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded), QStringLiteral("Terima kasih...."));
}

// The name is used only as the test's parameter name and printed label.
struct HostileMail {
    const char* name;
    QString address, subject, body;
};

// Without this, gtest would print the case as raw bytes; with it, a failure shows the case's name.
void PrintTo(const HostileMail& c, std::ostream* os) {
    *os << c.name;
}

class MailtoInjection : public ::testing::TestWithParam<HostileMail> {};

// Whatever the texts hold, the address stays one address and the query exactly two fields.
TEST_P(MailtoInjection, TextsCannotAddHeadersOrRecipients) {
    const HostileMail& m = GetParam();
    // The decoded path must equal the address exactly, even when the address holds a question mark
    // or a comma, so those characters cannot start a query or add recipients.
    const QUrl url = MailtoUrl(m.address, m.subject, m.body);
    ASSERT_TRUE(url.isValid()) << url.errorString().toStdString();
    EXPECT_EQ(url.path(QUrl::FullyDecoded), m.address);
    EXPECT_FALSE(url.hasFragment());
    const QUrlQuery query(url);
    const auto items = query.queryItems(QUrl::FullyDecoded);
    // Ampersands, equals signs, CR/LF, percent signs and fragment marks in the texts must all come
    // back decoded as exactly two items, subject then body, each unchanged.
    ASSERT_EQ(items.size(), 2) << url.toString(QUrl::FullyEncoded).toStdString();
    EXPECT_EQ(items[0].first, QStringLiteral("subject"));
    EXPECT_EQ(items[0].second, m.subject);
    EXPECT_EQ(items[1].first, QStringLiteral("body"));
    EXPECT_EQ(items[1].second, m.body);
    EXPECT_FALSE(url.toString(QUrl::FullyEncoded).contains(u' '));
}

// The lambda turns each case's name into the test name, so the names use underscores and no
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Hostile, MailtoInjection,
    ::testing::Values(
        HostileMail{"plain", "a@example.org", "Tervolan v2.0", "Terima kasih...."},
        HostileMail{"ampersand_cc", "a@example.org", "x&cc=evil@example.com",
                    "y&bcc=e@example.com"},
        HostileMail{"crlf_header", "a@example.org", "x\r\nBcc: evil@example.com", "b\r\n\r\nc"},
        HostileMail{"equals_and_plus", "a@example.org", "a=b+c", "1+1=2"},
        HostileMail{"fragment_and_query", "a@example.org", "#top?x", "?subject=z"},
        HostileMail{"percent", "a@example.org", "100% %41", "%0D%0ABcc:x"},
        HostileMail{"address_with_query", "a@example.org?cc=evil@example.com", "s", "b"},
        HostileMail{"address_with_comma", "a@example.org,evil@example.com", "s", "b"},
        HostileMail{"arabic", "a@example.org", QStringLiteral(u"شكرا"),
                    QStringLiteral(u"جزاك الله")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AboutDialog, MailLinkOpensTheAuthorAddress) {
    QList<QUrl> opened;
    // The opener records each URL and reports success; activating the label with the "#mail" link
    // must open the author URL once and show no message box.
    frmAbout about(nullptr, [&](const QUrl& url) {
        opened << url;
        return true;
    });
    auto* link = about.findChild<QLabel*>("Label2");
    ASSERT_NE(link, nullptr);
    auto shown = CatchMessageBox([&] { emit link->linkActivated(QStringLiteral("#mail")); });
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], AuthorMailtoUrl());
    EXPECT_FALSE(shown.has_value());
}

TEST(AboutDialog, NoMailHandlerShowsMailDisabled) {
    // An opener that reports failure must make SendMail show a critical box with this title and
    // text.
    frmAbout about(nullptr, [](const QUrl&) { return false; });
    auto shown = CatchMessageBox([&] { about.SendMail(); });
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->title, QStringLiteral("Mail disabled/not installed"));
    EXPECT_EQ(shown->text, QStringLiteral("Cannot send Mail from this System."));
    EXPECT_EQ(shown->icon, QMessageBox::Critical);
}

}  // namespace
