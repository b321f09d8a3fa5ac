// The study tools as the main window offers them: "&Hapalan" opens the "Daftar Hafalan"
// window (made once, kept up to date after each save), and the "Akar" command finds the root
// of the result line it is given.
#pragma once

#include <QObject>
#include <QPoint>
#include <optional>
#include <string>

class QAction;
class QTextEdit;
class QWidget;

namespace tervolan::dictionary {
class Dictionary;
}
namespace tervolan::options {
struct AppearanceSettings;
}
namespace tervolan::study {
class MemorizationWindow;
}

namespace tervolan::mainwindow {

inline constexpr char kNoRootsTip[] =
    "Akar tidak tersedia: file Akar.txt tidak ada atau tidak sesuai dengan mufrodat.txt.";
inline constexpr char16_t kLineWithoutRoot[] = u"Baris ini tidak memiliki akar.";

class StudyCommands : public QObject {
    Q_OBJECT
  public:
    StudyCommands(QWidget* owner, const dictionary::Dictionary& dict,
                  const options::AppearanceSettings& appearance);

    // Opens the list window, or brings it to the front with the file read again.
    study::MemorizationWindow* ShowList();
    // A record was saved: an open list window shows it.
    void ListChanged();
    study::MemorizationWindow* ListWindow() const { return window_; }

    // Enabled only when the vocabulary has its roots; the tooltip says why otherwise.
    void UpdateRootAction(QAction* action) const;
    // The root of the entry behind the line of `pane` under `viewportPos`, or under its text
    // cursor; nothing for a line of no entry or an entry without root.
    std::optional<std::u16string> RootAt(const QTextEdit& pane,
                                         std::optional<QPoint> viewportPos) const;

  private:
    QWidget* owner_;
    const dictionary::Dictionary& dict_;
    const options::AppearanceSettings& appearance_;
    study::MemorizationWindow* window_ = nullptr;
};

}  // namespace tervolan::mainwindow
