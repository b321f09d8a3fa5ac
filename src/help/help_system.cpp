/*
 * Ties the help commands to one HelpBook and one HelpWindow that is created on first use. Each
 * command first runs Prepare, which opens the book and builds the window once the book opens, then
 * points the window at a tab or a page. Failures go through Fail, which both emits helpFailed and
 * returns the error, so a caller may use either.
 */
#include "help_system.h"

#include "help_window.h"

namespace tervolan::help {

HelpSystem::HelpSystem(QString collectionFile, QString stateDir, QObject* parent)
    : QObject(parent), book_(std::move(collectionFile), std::move(stateDir)) {}

HelpSystem::~HelpSystem() {
    // The window's contents, index and search widgets belong to the book's engine.
    delete window_.data();
}

std::optional<HelpError> HelpSystem::Fail(HelpError error) {
    emit helpFailed(error);
    return error;
}

std::optional<HelpError> HelpSystem::Prepare() {
    if (auto error = book_.Open()) return Fail(*error);
    // The QPointer turns null if the window was deleted, and a new window is then built here.
    if (!window_) window_ = new HelpWindow(book_);
    return std::nullopt;
}

std::optional<HelpError> HelpSystem::showContents() {
    if (auto error = Prepare()) return error;
    window_->ShowTab(HelpWindow::Tab::Contents);
    return std::nullopt;
}

std::optional<HelpError> HelpSystem::showIndex() {
    if (auto error = Prepare()) return error;
    window_->ShowTab(HelpWindow::Tab::Index);
    return std::nullopt;
}

std::optional<HelpError> HelpSystem::showSearch() {
    if (auto error = Prepare()) return error;
    window_->ShowEmptySearch();
    return std::nullopt;
}

std::optional<HelpError> HelpSystem::showTopic(int contextId) {
    if (auto error = Prepare()) return error;
    const std::optional<QUrl> url = book_.TopicUrl(contextId);
    // An id the book lacks yields error 9; the window may exist by now but is not shown.
    if (!url)
        return Fail(
            HelpError{QStringLiteral("Topik bantuan %1 tidak ada di berkas bantuan").arg(contextId),
                      kErrTopicNotFound});
    window_->ShowPage(*url);
    return std::nullopt;
}

QString HelpSystem::whatsThisText(int id) {
    // Any open error counts as no text and, unlike the show commands, is not emitted.
    if (book_.Open()) return {};
    return book_.WhatsThisText(id);
}

}  // namespace tervolan::help
