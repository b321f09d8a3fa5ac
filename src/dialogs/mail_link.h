// The About box's new-mail address, built with URL encoding so that no subject or body
// text can add headers or recipients.
// MailtoUrl("a@example.org", "Tervolan v2.0", "Terima kasih....").toString(QUrl::FullyEncoded)
//   == "mailto:a@example.org?subject=Tervolan%20v2.0&body=Terima%20kasih...."
#pragma once

#include <QString>
#include <QUrl>

namespace tervolan::dialogs {

inline constexpr char kMailSubject[] = "Tervolan v2.0";
inline constexpr char kMailBody[] = "Terima kasih....";

QUrl MailtoUrl(const QString& address, const QString& subject, const QString& body);

// The address the About box opens: the author's, with the fixed subject and body.
QUrl AuthorMailtoUrl();

}  // namespace tervolan::dialogs
