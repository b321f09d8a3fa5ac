// The compiled help book (Tervo.qch through the collection Tervo.qhc): opens it on first use
// and answers what the help window and the main window ask of it. TopicUrl(50) is the search
// box topic; WhatsThisText(10) the short text about the search box.
// Qt Help writes a collection and its full-text index beside the collection it opens, so the
// book is opened through a collection of its own in `stateDir` (the user's cache); the
// shipped files and their folder are only ever read.
#pragma once

#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

#include "help_error.h"

class QHelpEngine;

namespace tervolan::help {

class HelpBook {
  public:
    // An empty stateDir opens the shipped collection itself, read only.
    explicit HelpBook(QString collectionFile, QString stateDir = {});
    ~HelpBook();
    HelpBook(const HelpBook&) = delete;
    HelpBook& operator=(const HelpBook&) = delete;

    // Opens the collection; a failure is reported and retried at the next call, so help
    // files put in place while the program runs are found.
    std::optional<HelpError> Open();
    bool IsOpen() const { return engine_ != nullptr; }
    const QString& CollectionFile() const { return collectionFile_; }
    // The collection the engine uses: the one in stateDir, or the shipped one.
    QString EngineCollectionFile() const;

    // Valid only once Open() succeeded.
    QHelpEngine* Engine() const { return engine_.get(); }
    // Whether the full-text index is being built (searches wait for it).
    bool IsIndexing() const { return *indexing_; }

    // The page of a context id; the start page for 0; nothing for an id the book lacks.
    std::optional<QUrl> TopicUrl(int contextId) const;
    // The body of the What's This text of an id (whatsthis/<id>.xhtml, kept out of the
    // full-text search) as rich text; empty when there is none.
    QString WhatsThisText(int id) const;
    QByteArray FileData(const QUrl& url) const;

    static QUrl PageUrl(const QString& page);
    static QUrl StartPage();
    static QString Namespace();

  private:
    // The book the shipped collection names, or the error that keeps it from being used.
    std::optional<HelpError> FindBook(QString& book) const;
    std::optional<HelpError> SetUp(QHelpEngine& engine, const QString& book) const;

    QString collectionFile_;
    QString stateDir_;
    std::unique_ptr<QHelpEngine> engine_;
    std::shared_ptr<bool> indexing_ = std::make_shared<bool>(false);
};

// The collection file in `dir`, its name matched regardless of letter case.
QString HelpCollectionIn(const QString& dir);

}  // namespace tervolan::help
