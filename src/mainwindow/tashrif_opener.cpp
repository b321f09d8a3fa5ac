/*
 * Picks which Fiil pane line goes to the Tashrif window, making the window on first use.
 * RememberPointer stores the line under a right-click and sets a flag; the menu's aboutToShow
 * handler clears the line when the flag is unset, meaning the menu came from the menu bar.
 * OpenFromMenu uses a stored line that splits into a headword, else the pane's first such line.
 */
#include "tashrif_opener.h"

#include <algorithm>

#include <QMenu>
#include <QScreen>
#include <QTextBlock>
#include <QTextEdit>

#include "morphology/vocabulary_root.h"
#include "tashrif/tashrif_window.h"

namespace tervolan::mainwindow {

PaneVerb SplitPaneLine(const QString& line) {
    // Example: in a line whose meaning is "to write" (8 characters), eq is 8; mid(13) skips the
    // five-character separator and yields the headword.
    const qsizetype eq = line.indexOf(QStringLiteral("  =  "));
    if (eq < 0) return {};
    return {line.left(eq).trimmed(), line.mid(eq + 5).trimmed()};
}

TashrifOpener::TashrifOpener(const dictionary::Dictionary& dict, QTextEdit* fiilPane,
                             QMenu* paneMenu, std::function<QFont()> arabicFont, QWidget* owner)
    : QObject(owner),
      dict_(dict),
      fiil_(fiilPane),
      arabicFont_(std::move(arabicFont)),
      owner_(owner) {
    connect(paneMenu, &QMenu::aboutToShow, this, [this] {
        // The flag is reset on each showing, so a later menu-bar opening clears the line stored
        // here.
        if (!fromPointer_) pointerLine_.clear();
        fromPointer_ = false;
    });
}

void TashrifOpener::RememberPointer(QTextEdit* pane, QPoint globalPos) {
    pointerLine_.clear();
    // A right-click on any other pane leaves the line empty, so the menu falls back to the first
    // verb.
    if (pane == fiil_) {
        const QPoint at = fiil_->viewport()->mapFromGlobal(globalPos);
        pointerLine_ = fiil_->cursorForPosition(at).block().text();
    }
    fromPointer_ = true;
}

void TashrifOpener::OpenFromMenu() {
    if (!SplitPaneLine(pointerLine_).headword.isEmpty())
        Open(pointerLine_);
    else
        OpenFirstVerb();
    // Cleared after use so a later opening does not take a stale line.
    pointerLine_.clear();
}

void TashrifOpener::OpenFirstVerb() {
    for (QTextBlock b = fiil_->document()->begin(); b.isValid(); b = b.next()) {
        if (!SplitPaneLine(b.text()).headword.isEmpty()) {
            Open(b.text());
            return;
        }
    }
    emit NothingToOpen(QStringLiteral("Tidak ada fiil untuk ditashrif."));
}

void TashrifOpener::Open(const QString& line) {
    const PaneVerb verb = SplitPaneLine(line);
    if (!window_) {
        window_ = new tashrif::TashrifWindow(owner_);
        // Beside the results, not over them, where the screen has room.
        const QRect owner = owner_->frameGeometry();
        QPoint at = owner.topRight() + QPoint(8, 0);
        if (const QScreen* screen = owner_->screen()) {
            const QRect avail = screen->availableGeometry();
            // Placed 8 pixels right of the owner; if that runs past the screen's available area it
            // goes 8 pixels left of the owner instead, but never past the screen's left edge.
            if (at.x() + window_->width() > avail.right())
                at.setX(std::max(avail.left(), owner.left() - window_->width() - 8));
        }
        window_->move(at);
    }
    // Fetched on each opening so a changed Arabic font reaches a window already made.
    window_->SetArabicFont(arabicFont_());
    const std::u16string root = morphology::VocabularyRoot(dict_, verb.headword.toStdU16String());
    window_->ShowVerb(verb.headword, verb.meaning, QString::fromStdU16String(root));
    window_->show();
    window_->raise();
    window_->activateWindow();
}

}  // namespace tervolan::mainwindow
