#include "memorization_list.h"

#include <QClipboard>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTextEdit>
#include <QUrl>

#include "dictionary/cp1256.h"
#include "pane_events.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace tervolan::mainwindow {
namespace {

constexpr char kOpenTitle[] = "Hapalan";

QString PathText(const std::filesystem::path& file) {
    return QDir::toNativeSeparators(QString::fromStdU16String(file.u16string()));
}

// The selection of the pane that holds one; empty when neither does.
std::u16string SelectionOfEither(const QTextEdit& fiil, const QTextEdit& isim) {
    // Only one pane keeps a selection (a pane taking the focus clears the other's), so
    // joining them gives that one.
    return SelectedPaneText(fiil) + SelectedPaneText(isim);
}

}  // namespace

std::u16string MemorizationRecord(std::u16string_view text) {
    std::u16string record(text);
    if (record.ends_with(u"\r\n")) record.resize(record.size() - 2);
    record += u"\r\n";
    return record;
}

std::optional<QString> AppendToMemorizationList(const std::filesystem::path& file,
                                                std::u16string_view text) {
    const std::string bytes = dictionary::EncodeCp1256(MemorizationRecord(text));
    QFile out(QString::fromStdU16String(file.u16string()));
    const bool existed = out.exists();
    // An installed program keeps the list in the user's data folder, made on first use.
    if (!existed) QDir().mkpath(QFileInfo(out).absolutePath());
    if (!out.open(QIODevice::WriteOnly | QIODevice::Append)) return out.errorString();
    const qint64 before = out.size();
    const qint64 written = out.write(bytes.data(), static_cast<qint64>(bytes.size()));
    bool ok = written == static_cast<qint64>(bytes.size()) && out.flush();
    QString reason = out.errorString();
    out.close();
    if (ok && out.error() != QFileDevice::NoError) {
        ok = false;
        reason = out.errorString();
    }
    if (ok) return std::nullopt;
    // A full disk can take part of a record: cut it off again so the list stays whole.
    if (existed) {
        QFile::resize(out.fileName(), before);
    } else if (QFile::exists(out.fileName()) && QFileInfo(out.fileName()).size() == 0) {
        QFile::remove(out.fileName());
    }
    return reason.isEmpty() ? QStringLiteral("Unknown error") : reason;
}

bool CopySelection(const QTextEdit& fiil, const QTextEdit& isim) {
    std::u16string text = SelectionOfEither(fiil, isim);
    if (text.empty()) return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return false;
    // Plain-text clipboard lines end in LF; the platform layer adds CR where it wants one.
    QString plain = QString::fromStdU16String(text);
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    clipboard->setText(plain);
    return true;
}

bool SaveSelectionToList(QWidget* owner, const QTextEdit& fiil, const QTextEdit& isim,
                         const std::filesystem::path& file) {
    const std::u16string text = SelectionOfEither(fiil, isim);
    if (text.empty()) {
        QMessageBox::information(owner, kNothingSelectedTitle, kNothingSelectedText);
        return false;
    }
    if (std::optional<QString> error = AppendToMemorizationList(file, text)) {
        const QString message =
            QStringLiteral("Kosakata tidak dapat disimpan ke dalam file %1:\n%2")
                .arg(PathText(file), *error);
        // Logged too: a lost save must be traceable after the box is closed.
        qWarning().noquote() << message;
        QMessageBox::warning(owner, kNothingSelectedTitle, message);
        return false;
    }
    return true;
}

bool LaunchTextEditor(const QString& path) {
#ifdef Q_OS_WIN
    QProcess notepad;
    notepad.setProgram(QStringLiteral("notepad.exe"));
    notepad.setArguments({QDir::toNativeSeparators(path)});
    notepad.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* args) {
        args->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        args->startupInfo->wShowWindow = SW_SHOWMAXIMIZED;
    });
    return notepad.startDetached();
#else
    // The desktop picks the user's editor for text files; the path travels as a URL, never
    // through a shell.
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path))) return true;
    return StartFirstEditor(path, FallbackEditors());
#endif
}

QStringList FallbackEditors() {
    return {"gnome-text-editor", "gedit",   "kate",  "kwrite",  "mousepad", "xed", "pluma",
            "featherpad",        "leafpad", "geany", "TextEdit"};
}

bool StartFirstEditor(const QString& path, const QStringList& editors,
                      const QStringList& searchPaths) {
    for (const QString& editor : editors) {
        const QString program = QStandardPaths::findExecutable(editor, searchPaths);
        if (program.isEmpty()) continue;
        if (QProcess::startDetached(program, {path})) return true;
    }
    return false;
}

void OpenMemorizationList(QWidget* owner, const std::filesystem::path& file,
                          const EditorLauncher& launch) {
    const QString path = QString::fromStdU16String(file.u16string());
    QFile list(path);
    // An editor asked to open a missing file may refuse; the first save would create it too.
    if (!list.exists()) {
        QDir().mkpath(QFileInfo(list).absolutePath());
        if (!list.open(QIODevice::WriteOnly | QIODevice::Append)) {
            QMessageBox::warning(owner, kOpenTitle,
                                 QStringLiteral("File %1 tidak dapat dibuat:\n%2")
                                     .arg(PathText(file), list.errorString()));
            return;
        }
        list.close();
    }
    if (!launch || !launch(path)) {
        QMessageBox::warning(owner, kOpenTitle,
                             QStringLiteral("Editor teks tidak dapat dijalankan untuk membuka %1.")
                                 .arg(PathText(file)));
    }
}

}  // namespace tervolan::mainwindow
