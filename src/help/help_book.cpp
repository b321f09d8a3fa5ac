/*
 * HelpBook opens the Qt Help collection lazily and answers topic, page and What's This lookups
 * from it. When a state folder is given and can be created, Open reads the book's path from the
 * shipped collection. It then keeps a writable collection of the user's own in that folder and
 * registers the book there again whenever its path has changed. Otherwise it opens the shipped
 * collection read only. TopicUrl, FileData and WhatsThisText return nothing until Open has
 * succeeded, and the indexing flag is set while the search engine builds its full-text index.
 */
#include "help_book.h"

#include <QDir>
#include <QFileInfo>
#include <QHelpEngine>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QRegularExpression>
#include <filesystem>

#include "dictionary/data_files.h"
#include "help_ids.h"

namespace tervolan::help {
namespace {

constexpr char kNamespace[] = "org.tervolan.bantuan";
constexpr char kFolder[] = "tervo";
constexpr char kStartPage[] = "index.html";

// Absolute path with the platform's separators, used in the error texts.
QString Native(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

}  // namespace

HelpBook::HelpBook(QString collectionFile, QString stateDir)
    : collectionFile_(std::move(collectionFile)), stateDir_(std::move(stateDir)) {}

HelpBook::~HelpBook() = default;

QString HelpBook::EngineCollectionFile() const {
    // Open uses the user's collection only when the state folder could be created; otherwise the
    // shipped file is opened.
    if (stateDir_.isEmpty()) return QFileInfo(collectionFile_).absoluteFilePath();
    return QDir(stateDir_).absoluteFilePath(QString::fromLatin1(kHelpCollectionName));
}

QString HelpBook::Namespace() {
    return QString::fromLatin1(kNamespace);
}

QUrl HelpBook::PageUrl(const QString& page) {
    QUrl url;
    url.setScheme(QStringLiteral("qthelp"));
    url.setHost(Namespace());
    url.setPath(QStringLiteral("/%1/%2").arg(QLatin1String(kFolder), page));
    return url;
}

QUrl HelpBook::StartPage() {
    return PageUrl(QString::fromLatin1(kStartPage));
}

std::optional<HelpError> HelpBook::FindBook(QString& book) const {
    // The shipped collection is only read here, to learn the absolute path of the book it names.
    QHelpEngineCore shipped(QFileInfo(collectionFile_).absoluteFilePath());
    shipped.setReadOnly(true);
    if (!shipped.setupData())
        return HelpError{QStringLiteral("Berkas bantuan tidak dapat dibaca: %1 (%2)")
                             .arg(Native(collectionFile_), shipped.error()),
                         kErrFileAccess};
    book = shipped.documentationFileName(Namespace());
    if (book.isEmpty())
        return HelpError{QStringLiteral("Berkas bantuan %1 tidak memuat buku bantuan Tervolan")
                             .arg(Native(collectionFile_)),
                         kErrFileAccess};
    book = QFileInfo(book).absoluteFilePath();
    return std::nullopt;
}

std::optional<HelpError> HelpBook::SetUp(QHelpEngine& engine, const QString& book) const {
    if (!engine.setupData())
        return HelpError{QStringLiteral("Berkas bantuan tidak dapat dibaca: %1 (%2)")
                             .arg(Native(engine.collectionFile()), engine.error()),
                         kErrFileAccess};
    // An empty book means there is no collection of the user's own to register into.
    if (book.isEmpty()) return std::nullopt;
    // The user's collection names the book by path; a book that moved (a new install, a
    // portable folder carried elsewhere) is registered again.
    const QString registered = engine.documentationFileName(Namespace());
    if (!registered.isEmpty() && QFileInfo(registered).absoluteFilePath() == book)
        return std::nullopt;
    if (!QFileInfo::exists(book))
        return HelpError{QStringLiteral("Berkas bantuan tidak ditemukan: %1").arg(Native(book)),
                         kErrFileNotFound};
    // The old registration for the namespace is dropped before the new book is registered. Set-up
    // then runs again so that the engine reads the new book.
    if (!registered.isEmpty()) engine.unregisterDocumentation(Namespace());
    if (!engine.registerDocumentation(book) || !engine.setupData())
        return HelpError{QStringLiteral("Berkas bantuan tidak dapat dibaca: %1 (%2)")
                             .arg(Native(book), engine.error()),
                         kErrFileAccess};
    return std::nullopt;
}

std::optional<HelpError> HelpBook::Open() {
    // Once open, further calls return at once. Every failure returns before engine_ is set, so a
    // later call tries again.
    if (engine_) return std::nullopt;
    const QFileInfo info(collectionFile_);
    if (!info.exists())
        return HelpError{
            QStringLiteral("Berkas bantuan tidak ditemukan: %1").arg(Native(collectionFile_)),
            kErrFileNotFound};
    if (!info.isFile() || !info.isReadable())
        return HelpError{
            QStringLiteral("Berkas bantuan tidak dapat dibaca: %1").arg(Native(collectionFile_)),
            kErrFileAccess};

    QString shippedBook;
    // A state folder that cannot be created falls back to the shipped collection, opened read
    // only.
    const bool ownCollection = !stateDir_.isEmpty() && QDir().mkpath(stateDir_);
    if (ownCollection) {
        if (auto error = FindBook(shippedBook)) return error;
    }
    auto engine = std::make_unique<QHelpEngine>(ownCollection ? EngineCollectionFile()
                                                              : info.absoluteFilePath());
    // Only the user's own collection is written (Qt Help opens read only by default). Without
    // one, the search index lands beside the shipped collection if that folder is writable.
    engine->setReadOnly(!ownCollection);
    // Created before the set-up so that it builds its full-text index once the book is read.
    QHelpSearchEngine* search = engine->searchEngine();
    QObject::connect(search, &QHelpSearchEngine::indexingStarted, search,
                     [flag = indexing_] { *flag = true; });
    QObject::connect(search, &QHelpSearchEngine::indexingFinished, search,
                     [flag = indexing_] { *flag = false; });
    if (auto error = SetUp(*engine, shippedBook)) return error;
    // These checks apply after set-up in either mode: the collection must name the book, the book
    // file must exist, and the start page must have data.
    const QString book = engine->documentationFileName(Namespace());
    if (book.isEmpty())
        return HelpError{QStringLiteral("Berkas bantuan %1 tidak memuat buku bantuan Tervolan")
                             .arg(Native(collectionFile_)),
                         kErrFileAccess};
    if (!QFileInfo::exists(book))
        return HelpError{QStringLiteral("Berkas bantuan tidak ditemukan: %1").arg(Native(book)),
                         kErrFileNotFound};
    if (engine->fileData(StartPage()).isEmpty())
        return HelpError{QStringLiteral("Berkas bantuan tidak dapat dibaca: %1").arg(Native(book)),
                         kErrFileAccess};
    // The search engine indexes the book as soon as the set-up is done; searches wait for it.
    *indexing_ = true;
    engine_ = std::move(engine);
    return std::nullopt;
}

std::optional<QUrl> HelpBook::TopicUrl(int contextId) const {
    if (!engine_) return std::nullopt;
    // kContextNone opens the start page. Any other id is looked up as its decimal text (50 as
    // "50"), and the first match wins.
    if (contextId == kContextNone) return StartPage();
    const QList<QHelpLink> links = engine_->documentsForIdentifier(QString::number(contextId));
    if (links.isEmpty()) return std::nullopt;
    return links.first().url;
}

QByteArray HelpBook::FileData(const QUrl& url) const {
    if (!engine_) return {};
    return engine_->fileData(url);
}

QString HelpBook::WhatsThisText(int id) const {
    if (!engine_ || id == 0) return {};
    // Id 90 reads whatsthis/90.xhtml. A missing page gives empty data, no match and an empty text.
    const QString html =
        QString::fromUtf8(FileData(PageUrl(QStringLiteral("whatsthis/%1.xhtml").arg(id))));
    // The pattern is greedy and dot-all, so the capture runs from the first body tag to the last
    // closing one, across lines.
    static const QRegularExpression body(
        QStringLiteral("<body[^>]*>(.*)</body>"),
        QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = body.match(html);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

QString HelpCollectionIn(const QString& dir) {
    // The path is carried through UTF-16 both ways so that non-Latin characters in it survive.
    const std::filesystem::path resolved = dictionary::ResolveDataFile(
        std::filesystem::path(dir.toStdU16String()), kHelpCollectionName);
    return QString::fromStdU16String(resolved.u16string());
}

}  // namespace tervolan::help
