#include "mail_link.h"

#include <QUrlQuery>

#include "contact_details.h"

namespace tervolan::dialogs {
namespace {

// QUrlQuery leaves some characters alone that are delimiters in a mailto query; encode every
// reserved character so each value stays exactly one value.
QString EncodeQueryValue(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

}  // namespace

QUrl MailtoUrl(const QString& address, const QString& subject, const QString& body) {
    // The address is one addr-spec: characters that would start a query, a fragment or a
    // second address are encoded rather than interpreted.
    const QByteArray to = QUrl::toPercentEncoding(address, "@!$'()*+;=-._~");
    QString text = QStringLiteral("mailto:") + QString::fromLatin1(to) +
                   QStringLiteral("?subject=") + EncodeQueryValue(subject) +
                   QStringLiteral("&body=") + EncodeQueryValue(body);
    return QUrl(text, QUrl::StrictMode);
}

QUrl AuthorMailtoUrl() {
    return MailtoUrl(QString::fromUtf8(kAuthorEmail), QString::fromUtf8(kMailSubject),
                     QString::fromUtf8(kMailBody));
}

}  // namespace tervolan::dialogs
