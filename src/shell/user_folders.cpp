/*
 * Builds the user's data and cache folders as a "tervolan" subfolder of Qt's writable generic data
 * and cache locations.
 */
#include "user_folders.h"

#include <QDir>
#include <QStandardPaths>

namespace tervolan::shell {
namespace {

std::filesystem::path Below(QStandardPaths::StandardLocation base) {
    const QString dir = QStandardPaths::writableLocation(base);
    return std::filesystem::path(QDir(dir).filePath(QStringLiteral("tervolan")).toStdU16String());
}

}  // namespace

dictionary::UserFolders StandardUserFolders() {
    return {Below(QStandardPaths::GenericDataLocation),
            Below(QStandardPaths::GenericCacheLocation)};
}

}  // namespace tervolan::shell
