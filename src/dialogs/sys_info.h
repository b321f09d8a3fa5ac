// Finding and starting the platform's system information program for the About box.
// Windows: the path under HKLM "SOFTWARE\Microsoft\Shared Tools\MSINFO" value "PATH", else
// MSINFO32.EXE in the folder of "Shared Tools Location" value "MSINFO".
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace tervolan::dialogs {

struct SysInfoCommand {
    QString program;
    QStringList arguments;
    bool operator==(const SysInfoCommand&) const = default;
};

// What the search may consult; the defaults read the real platform.
struct SysInfoSources {
    bool useRegistry = false;
    // A text value under HKEY_LOCAL_MACHINE (key path with backslashes), if present.
    std::function<std::optional<QString>(const QString& key, const QString& value)>
        readMachineValue;
    std::function<bool(const QString& path)> isFile;
    // A program of that name on the search path, or empty.
    std::function<QString(const QString& name)> findExecutable;
    // Programs tried in turn where there is no registry entry (macOS, Linux).
    QList<SysInfoCommand> fallbacks;
};

SysInfoSources PlatformSysInfoSources();

// The command to start, or nothing when this system has no system information program.
std::optional<SysInfoCommand> FindSysInfoProgram(const SysInfoSources& sources);

// Starts the program detached, with an argument list (never through a shell). When there is
// none or it cannot start, shows "System Information Is Unavailable At This Time". Returns
// whether a program was started.
using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments)>;
bool StartSysInfo(QWidget* parent, const SysInfoSources& sources = PlatformSysInfoSources(),
                  const ProgramStarter& start = {});

}  // namespace tervolan::dialogs
