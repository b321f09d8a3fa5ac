/*
 * A top-level window that shows the records of one MemorizationStore. It lets the user filter,
 * reorder, delete, export and practise them, and opens the file in an outside editor. Every edit
 * goes through the store and is followed by Fill, which rebuilds the rows and refreshes the file
 * watcher. shown_ maps each visible row to its record index and links list rows to store calls.
 * Watcher events reload the list when the file changes outside the window, and store errors appear
 * as warning boxes through ShowError.
 */
#include "memorization_window.h"

#include <QDir>
#include <QFileDialog>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "dictionary/data_files.h"
#include "dictionary/load_error.h"
#include "practice_dialog.h"

namespace tervolan::study {
namespace {

constexpr char kTitle[] = "Daftar Hafalan";

QString PathText(const std::filesystem::path& p) {
    return QDir::toNativeSeparators(QString::fromStdU16String(p.u16string()));
}

// The object name doubles as the accessible description.
void Name(QWidget* w, const QString& name, const QString& accessible) {
    w->setObjectName(name);
    w->setAccessibleName(accessible);
    w->setAccessibleDescription(name);
}

// The accessible name drops the & mnemonic marker, so "&Naik" is read as "Naik"; with autoDefault
// off, no button becomes the default when it takes focus.
QPushButton* Button(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    Name(b, name, QString(caption).remove('&'));
    b->setAutoDefault(false);
    return b;
}

}  // namespace

MemorizationWindow::MemorizationWindow(std::filesystem::path listFile,
                                       std::filesystem::path scheduleFile, EditorLauncher editor,
                                       QWidget* parent)
    : QWidget(parent, Qt::Window),
      store_(std::move(listFile)),
      scheduleFile_(std::move(scheduleFile)),
      editor_(std::move(editor)) {
    // The controls must exist before Reload, which fills them.
    CreateControls();
    watcher_ = new QFileSystemWatcher(this);
    // An atomic rewrite replaces the file, so the folder is watched as well.
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, [this] { Reload(); });
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
        // Folder events also come from other files, so only a real change to the list reloads.
        if (store_.ChangedOnDisk()) Reload();
    });
    Reload();
}

void MemorizationWindow::CreateControls() {
    setObjectName("frmHafalan");
    setWindowTitle(kTitle);
    txtCari = new QLineEdit(this);
    Name(txtCari, "txtCari", QStringLiteral("Cari dalam daftar hafalan"));
    txtCari->setPlaceholderText(QStringLiteral("Cari dalam daftar (Arab atau Indonesia)"));
    txtCari->setClearButtonEnabled(true);
    lstHafalan = new QListWidget(this);
    Name(lstHafalan, "lstHafalan", QStringLiteral("Daftar hafalan"));
    lstHafalan->setLayoutDirection(Qt::RightToLeft);
    lstHafalan->setResizeMode(QListView::Adjust);  // lines rewrap when the window is resized
    lstHafalan->setWordWrap(true);
    // The delegate is parented to the list, which deletes it.
    delegate_ = new PaneLineDelegate(lstHafalan);
    lstHafalan->setItemDelegate(delegate_);
    lblJumlah = new QLabel(this);
    lblJumlah->setObjectName("lblJumlah");
    lblJumlah->setAccessibleDescription("lblJumlah");
    cmdNaik = Button(this, "cmdNaik", QStringLiteral("&Naik"));
    cmdTurun = Button(this, "cmdTurun", QStringLiteral("T&urun"));
    cmdHapus = Button(this, "cmdHapus", QStringLiteral("&Hapus"));
    cmdLatihan = Button(this, "cmdLatihan", QStringLiteral("&Latihan"));
    cmdEkspor = Button(this, "cmdEkspor", QStringLiteral("&Ekspor..."));
    cmdEditor = Button(this, "cmdEditor", QStringLiteral("Buka di E&ditor"));
    cmdTutup = Button(this, "cmdTutup", QStringLiteral("&Tutup"));
    cmdNaik->setToolTip(QStringLiteral("Pindahkan catatan ke atas (Alt+Atas)"));
    cmdTurun->setToolTip(QStringLiteral("Pindahkan catatan ke bawah (Alt+Bawah)"));
    cmdHapus->setToolTip(QStringLiteral("Hapus catatan dari daftar (Delete)"));
    cmdEditor->setToolTip(QStringLiteral("Buka Hafalan.txt di editor teks"));

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {cmdNaik, cmdTurun, cmdHapus, cmdLatihan, cmdEkspor, cmdEditor})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(cmdTutup);
    auto* middle = new QHBoxLayout;
    middle->addWidget(lstHafalan, 1);
    middle->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtCari);
    layout->addLayout(middle, 1);
    layout->addWidget(lblJumlah);
    resize(640, 460);

    // Every edit of the search text refilters through Fill.
    connect(txtCari, &QLineEdit::textChanged, this, [this] { Fill(); });
    connect(cmdNaik, &QPushButton::clicked, this, [this] { MoveCurrent(-1); });
    connect(cmdTurun, &QPushButton::clicked, this, [this] { MoveCurrent(1); });
    connect(cmdHapus, &QPushButton::clicked, this, &MemorizationWindow::DeleteCurrent);
    connect(cmdLatihan, &QPushButton::clicked, this, [this] { StartPractice(); });
    connect(cmdEkspor, &QPushButton::clicked, this, &MemorizationWindow::ExportClicked);
    connect(cmdEditor, &QPushButton::clicked, this, &MemorizationWindow::OpenInEditor);
    connect(cmdTutup, &QPushButton::clicked, this, &QWidget::close);
    auto* del = new QShortcut(QKeySequence::Delete, lstHafalan);
    // The shortcut works only while the list has focus, so Delete in the search field still
    // deletes text.
    del->setContext(Qt::WidgetShortcut);
    connect(del, &QShortcut::activated, this, &MemorizationWindow::DeleteCurrent);
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Up), this), &QShortcut::activated, this,
            [this] { MoveCurrent(-1); });
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Down), this), &QShortcut::activated, this,
            [this] { MoveCurrent(1); });
    // The platform's Find key moves focus to the search field.
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, txtCari,
            qOverload<>(&QWidget::setFocus));
}

void MemorizationWindow::SetLook(lookup::PaneStyles styles, ColorResolver color) {
    delegate_->SetLook(std::move(styles), std::move(color));
    // Lays out the items again so the rows take the sizes the new look gives them.
    lstHafalan->doItemsLayout();
}

void MemorizationWindow::Watch() {
    const QString file = QString::fromStdU16String(store_.File().u16string());
    const QString folder = QString::fromStdU16String(store_.File().parent_path().u16string());
    // QFileSystemWatcher stops watching a file once it is replaced or removed, so Fill adds it
    // back here. A missing file cannot be watched until it exists.
    if (!watcher_->files().contains(file) && QFile::exists(file)) watcher_->addPath(file);
    // The folder is added once: when no folder is watched yet and the folder exists.
    if (watcher_->directories().isEmpty() && QDir(folder).exists()) watcher_->addPath(folder);
}

void MemorizationWindow::Reload() {
    // A failed load keeps the previous list, which Fill then shows again.
    ShowError(store_.Load());
    Fill();
}

void MemorizationWindow::Fill() {
    Watch();  // a rewrite or a first save made a new file
    // The old row is kept, clamped to the new count: row 7 with 5 rows shown selects row 4.
    const int row = lstHafalan->currentRow();
    const auto texts = store_.List().RecordTexts();
    // shown_ holds record indices, so row r stands for record shown_[r].
    shown_ = store_.List().Search(txtCari->text().toStdU16String());
    lstHafalan->clear();
    for (std::size_t record : shown_) lstHafalan->addItem(QString::fromStdU16String(texts[record]));
    if (!shown_.empty()) lstHafalan->setCurrentRow(std::clamp(row, 0, int(shown_.size()) - 1));
    // With 10 records and 3 matches, the label reads "3 dari 10 catatan".
    lblJumlah->setText(
        shown_.size() == texts.size()
            ? QStringLiteral("%1 catatan").arg(texts.size())
            : QStringLiteral("%1 dari %2 catatan").arg(shown_.size()).arg(texts.size()));
    const bool any = !shown_.empty();
    cmdHapus->setEnabled(any);
    cmdNaik->setEnabled(any);
    cmdTurun->setEnabled(any);
    // Practice uses the whole list, not the filtered rows, so it is enabled by the full record
    // count.
    cmdLatihan->setEnabled(!texts.empty());
}

int MemorizationWindow::CurrentRecord() const {
    const int row = lstHafalan->currentRow();
    // Returns -1 when no row is current.
    return row >= 0 && row < int(shown_.size()) ? int(shown_[row]) : -1;
}

void MemorizationWindow::DeleteCurrent() {
    const int record = CurrentRecord();
    if (record < 0) return;
    // After a refused change, Fill shows the reloaded list.
    ShowError(store_.Remove(record));
    Fill();
}

void MemorizationWindow::MoveCurrent(int step) {
    const int row = lstHafalan->currentRow();
    const int target = row + step;
    if (row < 0 || target < 0 || target >= int(shown_.size())) return;
    // Within a search the record moves past its shown neighbour.
    const auto error = store_.Move(shown_[row], shown_[target]);
    ShowError(error);
    Fill();
    // Fill restores the old row, so the selection is moved to follow the record.
    if (!error) lstHafalan->setCurrentRow(target);
}

PracticeDialog* MemorizationWindow::StartPractice() {
    // Passes every record's text, whatever the search shows; the dialog is modeless and deletes
    // itself on close.
    auto* dialog = new PracticeDialog(store_.List().RecordTexts(), scheduleFile_, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    dialog->setFocus();
    return dialog;
}

std::optional<QString> MemorizationWindow::ExportTo(const QString& path,
                                                    ExportFormat format) const {
    const std::filesystem::path file(path.toStdU16String());
    try {
        // Replaces the chosen file atomically; a failure comes back as the reason text.
        dictionary::WriteFileAtomically(file, file.filename().string(),
                                        ExportRecords(store_.List().RecordTexts(), format));
    } catch (const dictionary::LoadError& e) {
        return QString::fromStdString(e.reason());
    }
    return std::nullopt;
}

void MemorizationWindow::ExportClicked() {
    const QString anki = QStringLiteral("Kartu Anki, teks dipisah TAB (*.txt)");
    const QString text = QStringLiteral("Teks biasa UTF-8 (*.txt)");
    QString filter = anki;
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Ekspor Daftar Hafalan"),
        QDir::home().filePath(QStringLiteral("hafalan-anki.txt")), anki + ";;" + text, &filter);
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) return;
    // Only the plain-text filter picks Text; any other selected filter exports for Anki.
    const ExportFormat format = filter == text ? ExportFormat::Text : ExportFormat::Anki;
    if (auto error = ExportTo(path, format))
        QMessageBox::warning(this, kTitle,
                             QStringLiteral("Daftar tidak dapat diekspor ke %1:\n%2")
                                 .arg(QDir::toNativeSeparators(path), *error));
}

void MemorizationWindow::OpenInEditor() {
    const QString path = QString::fromStdU16String(store_.File().u16string());
    // A missing list is first created empty, so the editor opens a file that exists.
    if (!QFile::exists(path)) {
        QFile create(path);
        if (!create.open(QIODevice::WriteOnly | QIODevice::Append)) {
            QMessageBox::warning(this, kTitle,
                                 QStringLiteral("File %1 tidak dapat dibuat:\n%2")
                                     .arg(PathText(store_.File()), create.errorString()));
            return;
        }
    }
    // No launcher at all, and a launcher that returns false, give the same warning.
    if (!editor_ || !editor_(path))
        QMessageBox::warning(this, kTitle,
                             QStringLiteral("Editor teks tidak dapat dijalankan untuk membuka %1.")
                                 .arg(PathText(store_.File())));
}

void MemorizationWindow::ShowError(const std::optional<std::string>& error) {
    // nullopt shows nothing.
    if (error) QMessageBox::warning(this, kTitle, QString::fromStdString(*error));
}

}  // namespace tervolan::study
