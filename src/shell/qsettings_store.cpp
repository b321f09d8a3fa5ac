/*
 * Reads and writes per-user text settings through QSettings, opening a new QSettings for each call
 * from the organization name and the given application name, and derives that application name
 * from the running executable.
 */
#include "qsettings_store.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace tervolan::shell {
namespace {

QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// On Windows this is where the program's settings have always lived in the registry.
#ifdef Q_OS_WIN
const char* const kOrganization = "VB and VBA Program Settings";
#else
const char* const kOrganization = "Tervolan";
#endif

}  // namespace

std::string QSettingsStore::GetSetting(std::string_view app, std::string_view section,
                                       std::string_view key, std::string_view def) const {
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, kOrganization, Q(app));
    QVariant v = s.value(Q(section) + '/' + Q(key));
    // A key never saved gives back the caller's default; a stored value comes back as its text.
    if (!v.isValid()) return std::string(def);
    return v.toString().toStdString();
}

void QSettingsStore::SaveSetting(std::string_view app, std::string_view section,
                                 std::string_view key, std::string_view value) {
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, kOrganization, Q(app));
    s.setValue(Q(section) + '/' + Q(key), Q(value));
    // Flushes the value to storage before returning.
    s.sync();
}

std::string ExecutableAppName() {
    QString path =
        QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
    // Without an application object or path the name falls back to "tervolan"; completeBaseName
    // drops only the last suffix.
    if (path.isEmpty()) return "tervolan";
    return QFileInfo(path).completeBaseName().toStdString();
}

}  // namespace tervolan::shell
