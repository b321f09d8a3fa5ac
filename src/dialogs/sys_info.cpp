/*
 * Finds the platform's system information program and starts it for the About box.
 * PlatformSysInfoSources fills a SysInfoSources with the real registry, file and search-path
 * lookups. FindSysInfoProgram turns those sources into a program and an argument list.
 * StartSysInfo runs that command detached, or through an injected starter, and shows a message box
 * when nothing starts. Every lookup goes through the sources, so tests can supply their own
 * functions and fallbacks instead of the real platform.
 */
#include "sys_info.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

#include "contact_details.h"

namespace tervolan::dialogs {
namespace {

// A registry path may come quoted, as command texts often are.
QString Unquote(QString text) {
    // Trimming comes first, so a value like ` "C:\Tools\msinfo32.exe" ` loses both the outer
    // spaces and the quotes. A lone `"` stays as it is, because the size check needs two
    // characters.
    text = text.trimmed();
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        text = text.mid(1, text.size() - 2);
    return text;
}

std::optional<QString> ReadMachineValueNative(const QString& key, const QString& value) {
#ifdef Q_OS_WIN
    // QSettings opens the key for reading only, so users without write rights still find it.
    QSettings reg(QStringLiteral("HKEY_LOCAL_MACHINE\\") + key, QSettings::NativeFormat);
    const QVariant v = reg.value(value);
    // Only a string value counts. A missing value, or one stored with another type such as a
    // number, gives nothing, so the search treats it like an absent key.
    if (!v.isValid() || v.typeId() != QMetaType::QString) return std::nullopt;
    return v.toString();
#else
    // Off Windows there is no registry, so every lookup reports no value.
    Q_UNUSED(key);
    Q_UNUSED(value);
    return std::nullopt;
#endif
}

}  // namespace

SysInfoSources PlatformSysInfoSources() {
    SysInfoSources s;
#ifdef Q_OS_WIN
    s.useRegistry = true;
#endif
    // This is set on every platform; only useRegistry decides whether FindSysInfoProgram consults
    // it.
    s.readMachineValue = ReadMachineValueNative;
    s.isFile = [](const QString& path) { return QFileInfo(path).isFile(); };
    s.findExecutable = [](const QString& name) { return QStandardPaths::findExecutable(name); };
#if defined(Q_OS_MACOS)
    s.fallbacks = {
        {QStringLiteral("open"), {QStringLiteral("-a"), QStringLiteral("System Information")}}};
#elif !defined(Q_OS_WIN)
    // hardinfo is tried before hardinfo2, in list order.
    s.fallbacks = {{QStringLiteral("hardinfo"), {}}, {QStringLiteral("hardinfo2"), {}}};
#endif
    return s;
}

std::optional<SysInfoCommand> FindSysInfoProgram(const SysInfoSources& s) {
    // With the registry in use the fallbacks are never tried, even when both registry values are
    // missing.
    if (s.useRegistry && s.readMachineValue) {
        if (auto path =
                s.readMachineValue(QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                                   QStringLiteral("PATH"))) {
            // A PATH value is returned without checking that the file exists. An empty PATH value
            // ends the search instead of falling through to the second key.
            const QString program = Unquote(*path);
            if (!program.isEmpty()) return SysInfoCommand{program, {}};
            return std::nullopt;
        }
        if (auto dir =
                s.readMachineValue(QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                                   QStringLiteral("MSINFO"))) {
            const QString folder = Unquote(*dir);
            if (folder.isEmpty()) return std::nullopt;
            // Registry paths use backslashes on every platform that has a registry.
            const QString program =
                QString(folder).replace(u'\\', u'/') + QStringLiteral("/MSINFO32.EXE");
            if (s.isFile && s.isFile(program))
                return SysInfoCommand{QDir::toNativeSeparators(program), {}};
        }
        return std::nullopt;
    }
    for (const SysInfoCommand& candidate : s.fallbacks) {
        // Without a findExecutable function, every candidate counts as not found.
        const QString found = s.findExecutable ? s.findExecutable(candidate.program) : QString();
        if (!found.isEmpty()) return SysInfoCommand{found, candidate.arguments};
    }
    return std::nullopt;
}

bool StartSysInfo(QWidget* parent, const SysInfoSources& sources, const ProgramStarter& start) {
    bool started = false;
    // When given, start replaces QProcess::startDetached, so a caller can see the command without
    // running it.
    if (auto command = FindSysInfoProgram(sources)) {
        started = start ? start(command->program, command->arguments)
                        : QProcess::startDetached(command->program, command->arguments);
    }
    // This covers both failures: no program was found, or the program failed to start.
    if (!started) {
        QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kAppTitle),
                        QStringLiteral("System Information Is Unavailable At This Time"),
                        QMessageBox::Ok, parent);
        box.exec();
    }
    return started;
}

}  // namespace tervolan::dialogs
