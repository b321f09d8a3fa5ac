/*
 * Serves the main window's study commands. ShowList builds the memorization window on first call,
 * from the dictionary's list and a schedule file in the per-user data folder, and on later calls
 * reloads it; either way it is restyled and raised. RootAt reads one pane line and asks the study
 * code for its roots.
 */
#include "study_commands.h"

#include <QAction>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextEdit>

#include "dictionary/dictionary.h"
#include "memorization_list.h"
#include "options/appearance_settings.h"
#include "options/system_colors.h"
#include "pane_formatting.h"
#include "study/leitner_schedule.h"
#include "study/memorization_window.h"
#include "study/root_listing.h"

namespace tervolan::mainwindow {

StudyCommands::StudyCommands(QWidget* owner, const dictionary::Dictionary& dict,
                             const options::AppearanceSettings& appearance)
    : QObject(owner), owner_(owner), dict_(dict), appearance_(appearance) {}

study::MemorizationWindow* StudyCommands::ShowList() {
    if (!window_) {
        const auto list = dict_.Places().MemorizationList();
        const std::filesystem::path userData(
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdU16String());
        window_ = new study::MemorizationWindow(list, study::ScheduleFile(list, userData),
                                                LaunchTextEditor, owner_);
    } else {
        // A reused window is reloaded rather than rebuilt, so the pointer returned earlier and by
        // ListWindow stays the same object.
        window_->Reload();
    }
    // Set on every call, new or reused window, so appearance changes made since the last showing
    // reach it.
    window_->SetLook(PaneStylesFrom(appearance_),
                     [](std::uint32_t value) { return options::ResolveColor(value); });
    window_->show();
    window_->raise();
    window_->activateWindow();
    return window_;
}

void StudyCommands::ListChanged() {
    if (window_) window_->Reload();
}

void StudyCommands::UpdateRootAction(QAction* action) const {
    action->setEnabled(dict_.HasRoots());
    action->setToolTip(dict_.HasRoots() ? QStringLiteral("Semua kata dari akar baris ini (Ctrl+R)")
                                        : QString(kNoRootsTip));
}

std::optional<std::u16string> StudyCommands::RootAt(const QTextEdit& pane,
                                                    std::optional<QPoint> viewportPos) const {
    const QTextCursor cursor =
        viewportPos ? pane.cursorForPosition(*viewportPos) : pane.textCursor();
    const std::u16string line = cursor.block().text().toStdU16String();
    const auto roots = study::RootsOfPaneLines(dict_, line);
    if (roots.empty()) return std::nullopt;
    // When a line yields several roots, only the first is returned.
    return roots.front();
}

}  // namespace tervolan::mainwindow
