// The tips file over any bytes: decoding picks UTF-8 or Windows-1256 without failing, and the
// lines put back together with their breaks give the decoded text again.
#include <QFile>

#include "dialogs/tip_file.h"
#include "fuzz_support.h"

using namespace tervolan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = dialogs::DecodeTipBytes(bytes);
    const QStringList lines = dialogs::SplitTipLines(text);
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QString joined = lines.join(u'\n');
    if (plain.endsWith(u'\n')) joined += u'\n';
    FUZZ_CHECK(joined == plain);
    for (const QString& line : lines) FUZZ_CHECK(!line.contains(u'\r') && !line.contains(u'\n'));

    const std::string path = (fuzz::ScratchDir() / "TIPOFDAY.TXT").string();
    QFile file(QString::fromStdString(path));
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    auto read = dialogs::ReadTipFile(QString::fromStdString(path));
    FUZZ_CHECK(read && *read == lines);
    return 0;
}
