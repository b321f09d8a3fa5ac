// Copy, save and the memorization list Hafalan.txt: the selection of a result pane goes to
// the clipboard or is appended to the list (Windows-1256, CR LF), which opens in an editor.
// MemorizationRecord(u"makan  =  أَكَلَ\r\n") == u"makan  =  أَكَلَ\r\n" (one CR LF, not two).
#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class QTextEdit;
class QWidget;

namespace tervolan::mainwindow {

inline constexpr char kMemorizationListName[] = "Hafalan.txt";
inline constexpr char kNothingSelectedText[] =
    "Kosakata yang akan disimpan belum dipilih (di-blok)";
inline constexpr char kNothingSelectedTitle[] = "Kosakata";

// One record: the text without one final CR LF, then CR LF.
std::u16string MemorizationRecord(std::u16string_view text);

// Appends the record of `text` to the file, creating it when missing. On failure nothing of
// the record stays in the file and the reason is returned.
std::optional<QString> AppendToMemorizationList(const std::filesystem::path& file,
                                                std::u16string_view text);

// "&Salin": the selection of whichever pane holds one goes to the clipboard as plain text;
// with no selection the clipboard is left as it is. True when something was copied.
bool CopySelection(const QTextEdit& fiil, const QTextEdit& isim);

// "S&impan Ke dalam File": appends the selection of either pane to `file`; tells the user
// when nothing is selected or the file cannot be written. True when the record was saved.
bool SaveSelectionToList(QWidget* owner, const QTextEdit& fiil, const QTextEdit& isim,
                         const std::filesystem::path& file);

// Starts the desktop's editor on a file; true when it was started. Replaceable in tests.
using EditorLauncher = std::function<bool(const QString& path)>;
// Notepad (maximized) on Windows; elsewhere the desktop's application for the file, or,
// where the desktop has no opener, the first of the common text editors installed.
bool LaunchTextEditor(const QString& path);

// Graphical text editors tried, in order, when the desktop cannot open a file itself.
QStringList FallbackEditors();

// Starts the first of `editors` found in `searchPaths` (the PATH when empty) with the file's
// path as its one argument; no shell is involved. True when one was started.
bool StartFirstEditor(const QString& path, const QStringList& editors,
                      const QStringList& searchPaths = {});

// "&Hapalan": creates the list when missing, so the editor opens it, and starts the editor
// on it; tells the user when either fails.
void OpenMemorizationList(QWidget* owner, const std::filesystem::path& file,
                          const EditorLauncher& launch = LaunchTextEditor);

}  // namespace tervolan::mainwindow
