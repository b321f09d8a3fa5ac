// "Daftar Hafalan": the memorization list inside the program. Shows Hafalan.txt decoded and
// formatted as the panes show it; deletes, moves and searches records (the file rewritten in
// its own format), follows records appended meanwhile, starts practice and exports. A button
// still opens the file in the user's editor.
#pragma once

#include <QString>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "memorization_file.h"
#include "pane_line_delegate.h"
#include "study_export.h"

class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tervolan::study {

class PracticeDialog;

class MemorizationWindow : public QWidget {
    Q_OBJECT
  public:
    using EditorLauncher = std::function<bool(const QString& path)>;

    MemorizationWindow(std::filesystem::path listFile, std::filesystem::path scheduleFile,
                       EditorLauncher editor, QWidget* parent = nullptr);

    void SetLook(lookup::PaneStyles styles, ColorResolver color);
    // Reads the file again (the search and the current record kept where they can be).
    void Reload();

    // The records shown, filtered by the search box; the current one is -1 when none.
    int CurrentRecord() const;
    void DeleteCurrent();
    void MoveCurrent(int step);
    // Opens the practice on the whole list; the dialog deletes itself when closed.
    PracticeDialog* StartPractice();
    // Writes the whole list to `path`; the reason when it could not.
    std::optional<QString> ExportTo(const QString& path, ExportFormat format) const;

    QLineEdit* txtCari = nullptr;
    QListWidget* lstHafalan = nullptr;
    QLabel* lblJumlah = nullptr;
    QPushButton* cmdNaik = nullptr;
    QPushButton* cmdTurun = nullptr;
    QPushButton* cmdHapus = nullptr;
    QPushButton* cmdLatihan = nullptr;
    QPushButton* cmdEkspor = nullptr;
    QPushButton* cmdEditor = nullptr;
    QPushButton* cmdTutup = nullptr;

  private:
    void CreateControls();
    void Fill();
    void ShowError(const std::optional<std::string>& error);
    void Watch();
    void ExportClicked();
    void OpenInEditor();

    MemorizationStore store_;
    std::filesystem::path scheduleFile_;
    EditorLauncher editor_;
    PaneLineDelegate* delegate_ = nullptr;
    QFileSystemWatcher* watcher_ = nullptr;
    std::vector<std::size_t> shown_;  // record index of each row
};

}  // namespace tervolan::study
