/*
 * Reads the tips file into lines. ReadTipFile checks the path and reads all the bytes.
 * DecodeTipBytes chooses UTF-8 or Windows-1256 for the whole file, and SplitTipLines cuts the text
 * at each line ending. TipsNotFoundText supplies the message for a missing file.
 */
#include "tip_file.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include "dictionary/cp1256.h"

namespace tervolan::dialogs {

QString DecodeTipBytes(const QByteArray& bytes) {
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // One invalid UTF-8 sequence anywhere sends the whole file to Windows-1256. The byte-order
    // mark is dropped only on the UTF-8 path.
    if (!utf8.hasError()) {
        if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
        return text;
    }
    return QString::fromStdU16String(
        dictionary::DecodeCp1256(std::string_view(bytes.constData(), bytes.size())));
}

QStringList SplitTipLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            // A CR directly followed by LF is a single ending, so "a\r\nb" gives two lines, not
            // three.
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
            start = ++i;
        } else {
            ++i;
        }
    }
    // This adds any text after the last ending. "a\n" gives only {"a"}, "\n" gives {""}, and empty
    // text gives no lines.
    if (start < text.size()) lines.append(text.mid(start));
    return lines;
}

std::optional<QStringList> ReadTipFile(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    QFileInfo info(path);
    if (!info.exists() || !info.isFile()) return std::nullopt;
    QFile file(path);
    // An unreadable file shows no tip rather than claiming the file is missing.
    if (!file.open(QIODevice::ReadOnly)) return QStringList();
    // The file is read whole; an empty file yields an empty list, which still counts as found.
    return SplitTipLines(DecodeTipBytes(file.readAll()));
}

QString TipsNotFoundText() {
    const QString name = QString::fromLatin1(kTipsFileName);
    return QStringLiteral("That the ") + name + QStringLiteral(" file was not found? ") +
           QStringLiteral("\r\n\r\n") + QStringLiteral("Create a text file named ") + name +
           QStringLiteral(" using NotePad with 1 tip per line. ") +
           QStringLiteral("Then place it in the same directory as the application. ");
}

}  // namespace tervolan::dialogs
