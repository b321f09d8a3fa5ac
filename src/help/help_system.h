// The program's help: the book beside the executable and the one help window over it.
// Knows no main window; each command answers with the error it met, if any, and emits it.
// HelpSystem(HelpCollectionIn(exeDir)).showTopic(50) opens the search box topic.
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>

#include "help_book.h"
#include "help_error.h"
#include "help_window.h"

namespace tervolan::help {

class HelpSystem : public QObject {
    Q_OBJECT
  public:
    // stateDir: where the help may write (HelpBook); empty opens the shipped files read only.
    explicit HelpSystem(QString collectionFile, QString stateDir = {}, QObject* parent = nullptr);
    ~HelpSystem() override;

    // The window with the contents tab ("&Help Contents...").
    std::optional<HelpError> showContents();
    // The window with the index tab ("&Index...").
    std::optional<HelpError> showIndex();
    // The window with the search tab, an empty query and no search run ("&Search...").
    std::optional<HelpError> showSearch();
    // The topic of a context id (F1, "&Donasi" 150, "&History" 170); 0 is the start page.
    std::optional<HelpError> showTopic(int contextId);
    // The What's This text of an id; empty when the book cannot be read or lacks the id.
    QString whatsThisText(int id);

    const QString& collectionFile() const { return book_.CollectionFile(); }
    HelpBook& book() { return book_; }
    // The help window; nullptr until a command opened it.
    HelpWindow* window() const { return window_; }

  signals:
    void helpFailed(const tervolan::help::HelpError& error);

  private:
    // Opens the book and creates the window; the error when the book cannot be read.
    std::optional<HelpError> Prepare();
    std::optional<HelpError> Fail(HelpError error);

    HelpBook book_;
    QPointer<HelpWindow> window_;
};

}  // namespace tervolan::help
