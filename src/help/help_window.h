// The help window: contents, index and full-text search tabs beside the topic pane, with
// back, forward and start-page buttons. It shows the book it is given and is never the
// program's last window (closing the main window still ends the program).
#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

class QAction;
class QLabel;
class QLineEdit;
class QTabWidget;
class QHelpSearchQueryWidget;

namespace tervolan::help {

class HelpBook;
class HelpBrowser;

class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    enum class Tab { Contents = 0, Index = 1, Search = 2 };

    // `book` must be open and outlive the window.
    explicit HelpWindow(HelpBook& book, QWidget* parent = nullptr);

    // Shows the window in front with the given tab; the topic pane keeps its page, or shows
    // the start page when it has none yet.
    void ShowTab(Tab tab);
    // Shows the window in front with `url` in the topic pane.
    void ShowPage(const QUrl& url);
    // The search tab with an empty query and no search run.
    void ShowEmptySearch();
    // Runs a full-text search as the search tab's button does.
    void Search(const QString& query);

    Tab CurrentTab() const;
    HelpBrowser* Browser() const { return browser_; }
    QTabWidget* Tabs() const { return tabs_; }
    QLineEdit* IndexFilter() const { return indexFilter_; }
    QHelpSearchQueryWidget* SearchQuery() const { return query_; }

  signals:
    // A page was put into the topic pane.
    void pageShown(const QUrl& url);

  private:
    QWidget* CreateContentsTab();
    QWidget* CreateIndexTab();
    QWidget* CreateSearchTab();
    void CreateActions();
    void Present();
    void SelectInContents(const QUrl& url);
    void RunSearch(const QString& query);

    HelpBook& book_;
    HelpBrowser* browser_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QLineEdit* indexFilter_ = nullptr;
    QHelpSearchQueryWidget* query_ = nullptr;
    QLabel* searchState_ = nullptr;
    QAction* back_ = nullptr;
    QAction* forward_ = nullptr;
    QAction* home_ = nullptr;
    bool indexing_ = false;
    bool placed_ = false;
    QString pendingQuery_;
    bool hasPendingQuery_ = false;
};

}  // namespace tervolan::help
