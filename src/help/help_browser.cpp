/*
 * Shows help book pages in a text browser. Links with the qthelp: scheme, and the resources those
 * pages pull in, are read from the HelpBook. Any other link is handed to the desktop and reported
 * through externalLinkOpened. FollowLink and loadResource both resolve relative urls against the
 * current page before choosing by scheme.
 */
#include "help_browser.h"

#include <QDesktopServices>

#include "help_book.h"

namespace tervolan::help {

HelpBrowser::HelpBrowser(const HelpBook& book, QWidget* parent)
    : QTextBrowser(parent), book_(book) {
    setObjectName("txtTopik");
    setAccessibleName(QStringLiteral("Halaman bantuan"));
    setAccessibleDescription("txtTopik");
    // Links are followed here: QTextBrowser would count qthelp: links as external.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HelpBrowser::FollowLink);
}

void HelpBrowser::FollowLink(const QUrl& link) {
    // Relative links such as "other.html#part" resolve against the page being shown, so they stay
    // inside the book's qthelp: namespace.
    const QUrl url = link.isRelative() ? source().resolved(link) : link;
    if (url.scheme() == QLatin1String("qthelp")) {
        setSource(url);
        return;
    }
    // The browser keeps its current page; only the signal tells listeners that a link left the
    // book.
    QDesktopServices::openUrl(url);
    emit externalLinkOpened(url);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (url.scheme() == QLatin1String("qthelp")) {
        QUrl file = url;
        // The fragment names a spot inside the page, not part of the file's name, so it is dropped
        // before the lookup.
        file.setFragment(QString());
        const QByteArray data = book_.FileData(file);
        // A missing page becomes a short not-found page naming its escaped path instead of a blank
        // pane; missing images or style sheets just come back as empty data.
        if (type == QTextDocument::HtmlResource && data.isEmpty())
            return QStringLiteral(
                       "<h1>Halaman tidak ditemukan</h1><p>%1 tidak ada di buku "
                       "bantuan.</p>")
                .arg(file.path().toHtmlEscaped());
        // Pages and style sheets are decoded from UTF-8 into text; images and other resource types
        // stay raw bytes.
        if (type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource)
            return QString::fromUtf8(data);
        return data;
    }
    return QTextBrowser::loadResource(type, name);
}

}  // namespace tervolan::help
