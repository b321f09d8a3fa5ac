// Why a help command could not open the help, as the message box shows it:
// {"Berkas bantuan tidak ditemukan: /opt/tervolan/Tervo.qhc", 53} -> "Berkas ... Tervo.qhc    53".
#pragma once

#include <QString>

namespace tervolan::help {

// The numbers keep the classic runtime codes, so a user's report names the kind of failure.
inline constexpr int kErrTopicNotFound = 9;  // the book has no topic for a context id
inline constexpr int kErrFileNotFound = 53;  // Tervo.qhc or Tervo.qch is missing
inline constexpr int kErrFileAccess = 75;    // present but unreadable or not a help file

struct HelpError {
    QString description;
    int number = 0;

    bool operator==(const HelpError&) const = default;
};

// The description, four spaces, the number in decimal.
inline QString HelpErrorText(const HelpError& e) {
    return e.description + QStringLiteral("    ") + QString::number(e.number);
}

}  // namespace tervolan::help
