// The topic pane of the help window: shows pages of the help book (qthelp: links) and hands
// every other link (mailto:, http:) to the desktop instead of trying to show it.
#pragma once

#include <QTextBrowser>

namespace tervolan::help {

class HelpBook;

class HelpBrowser : public QTextBrowser {
    Q_OBJECT
  public:
    HelpBrowser(const HelpBook& book, QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;

  signals:
    // A link outside the book was followed; the browser stays on its page.
    void externalLinkOpened(const QUrl& url);

  private:
    void FollowLink(const QUrl& link);

    const HelpBook& book_;
};

}  // namespace tervolan::help
