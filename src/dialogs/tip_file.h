// Reading the tips file TIPOFDAY.TXT: one tip a line, UTF-8 when the bytes are valid UTF-8,
// otherwise Windows-1256. "a\r\n\r\nb" -> {"a", "", "b"}.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace tervolan::dialogs {

inline constexpr char kTipsFileName[] = "TIPOFDAY.TXT";

// UTF-8 (a leading byte-order mark dropped) when valid, else Windows-1256.
QString DecodeTipBytes(const QByteArray& bytes);

// Lines ended by CR LF, a lone CR or a lone LF; the last line may lack its ending, and a
// final ending adds no extra empty line. Empty lines are kept.
QStringList SplitTipLines(const QString& text);

// The tips of the file at path, or nothing when the path is empty or names no regular file.
std::optional<QStringList> ReadTipFile(const QString& path);

// What the tip window shows when there is no tips file (two CR LF breaks, trailing space).
QString TipsNotFoundText();

}  // namespace tervolan::dialogs
