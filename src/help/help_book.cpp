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

QString Native(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

}  // namespace

HelpBook::HelpBook(QString collectionFile) : collectionFile_(std::move(collectionFile)) {}

HelpBook::~HelpBook() = default;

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

std::optional<HelpError> HelpBook::Open() {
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

    auto engine = std::make_unique<QHelpEngine>(info.absoluteFilePath());
    // The collection is never written: it may lie in a folder the user cannot write.
    engine->setReadOnly(true);
    // Created before the set-up so that it builds its full-text index once the book is read.
    QHelpSearchEngine* search = engine->searchEngine();
    QObject::connect(search, &QHelpSearchEngine::indexingStarted, search,
                     [flag = indexing_] { *flag = true; });
    QObject::connect(search, &QHelpSearchEngine::indexingFinished, search,
                     [flag = indexing_] { *flag = false; });
    if (!engine->setupData())
        return HelpError{QStringLiteral("Berkas bantuan tidak dapat dibaca: %1 (%2)")
                             .arg(Native(collectionFile_), engine->error()),
                         kErrFileAccess};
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
    const QString html =
        QString::fromUtf8(FileData(PageUrl(QStringLiteral("whatsthis/%1.xhtml").arg(id))));
    static const QRegularExpression body(
        QStringLiteral("<body[^>]*>(.*)</body>"),
        QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = body.match(html);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

QString HelpCollectionIn(const QString& dir) {
    const std::filesystem::path resolved = dictionary::ResolveDataFile(
        std::filesystem::path(dir.toStdU16String()), kHelpCollectionName);
    return QString::fromStdU16String(resolved.u16string());
}

}  // namespace tervolan::help
