/*
 * Builds the help window from the open book's engine. The engine's own contents, index and search
 * widgets fill three tabs beside a HelpBrowser. Navigation goes through ShowPage or ShowTab, which
 * call Present to bring the window forward. The browser's sourceChanged signal updates the title,
 * the contents selection and pageShown. Full-text searches go through RunSearch, which holds a
 * query while the index is being built and replays it on indexingFinished. The order in which the
 * constructor adds the tabs must match the Tab values, because ShowTab and CurrentTab cast between
 * Tab and the tab index.
 */
#include "help_window.h"

#include <QAction>
#include <QApplication>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "help_book.h"
#include "help_browser.h"

namespace tervolan::help {
namespace {

constexpr char kTitle[] = "Bantuan Tervolan";

// The object name also serves as the accessible description, so the control can be found by
// either.
void Name(QWidget* w, const char* objectName, const QString& accessibleName) {
    w->setObjectName(QLatin1String(objectName));
    w->setAccessibleDescription(QLatin1String(objectName));
    w->setAccessibleName(accessibleName);
}

}  // namespace

HelpWindow::HelpWindow(HelpBook& book, QWidget* parent) : QWidget(parent, Qt::Window), book_(book) {
    Name(this, "frmHelp", QString::fromLatin1(kTitle));
    setWindowTitle(QString::fromLatin1(kTitle));
    // Like the separate viewer it stands for, it never keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(880, 600);

    // The browser must exist before the tabs and actions, because CreateContentsTab's slot and
    // CreateActions both use browser_.
    browser_ = new HelpBrowser(book_, this);
    tabs_ = new QTabWidget(this);
    Name(tabs_, "tabNavigasi", QStringLiteral("Navigasi bantuan"));
    tabs_->addTab(CreateContentsTab(), QStringLiteral("&Daftar Isi"));
    tabs_->addTab(CreateIndexTab(), QStringLiteral("&Indeks"));
    tabs_->addTab(CreateSearchTab(), QStringLiteral("&Cari"));

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    Name(splitter, "splBantuan", QStringLiteral("Pembatas navigasi dan halaman"));
    splitter->addWidget(tabs_);
    splitter->addWidget(browser_);
    // When the window is resized only the topic pane grows; 260 and 620 are just the starting
    // widths.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 620});

    auto* toolbar = new QToolBar(this);
    Name(toolbar, "tbrBantuan", QStringLiteral("Toolbar bantuan"));
    CreateActions();
    toolbar->addAction(back_);
    toolbar->addAction(forward_);
    toolbar->addAction(home_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 4);
    layout->addWidget(toolbar);
    layout->addWidget(splitter, 1);

    // The title is read from the newly loaded page: a page titled X gives "Bantuan Tervolan - X",
    // and an untitled page gives the plain title.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty()
                           ? QString::fromLatin1(kTitle)
                           : QStringLiteral("%1 - %2").arg(QLatin1String(kTitle), title));
        SelectInContents(url);
        emit pageShown(url);
    });
}

void HelpWindow::CreateActions() {
    back_ =
        new QAction(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Kembali"), this);
    back_->setObjectName("cmdKembali");
    back_->setShortcut(QKeySequence::Back);
    // The action starts disabled; backwardAvailable then keeps it in step with the browser's
    // history.
    back_->setEnabled(false);
    connect(back_, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);

    forward_ =
        new QAction(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("Maju"), this);
    forward_->setObjectName("cmdMaju");
    forward_->setShortcut(QKeySequence::Forward);
    forward_->setEnabled(false);
    connect(forward_, &QAction::triggered, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);

    home_ = new QAction(style()->standardIcon(QStyle::SP_DirHomeIcon),
                        QStringLiteral("Halaman Awal"), this);
    home_->setObjectName("cmdHalamanAwal");
    // The start page goes through ShowPage, so it also brings the window forward and is added to
    // the history like any other page.
    connect(home_, &QAction::triggered, this, [this] { ShowPage(HelpBook::StartPage()); });
}

QWidget* HelpWindow::CreateContentsTab() {
    // The engine supplies this widget, and it is used directly as the tab page.
    QHelpContentWidget* contents = book_.Engine()->contentWidget();
    Name(contents, "lstDaftarIsi", QStringLiteral("Daftar isi"));
    contents->setHeaderHidden(true);
    connect(contents, &QHelpContentWidget::linkActivated, this, &HelpWindow::ShowPage);
    // The contents are read in the background; open every chapter once they are there.
    connect(book_.Engine()->contentModel(), &QHelpContentModel::contentsCreated, this,
            [this, contents] {
                contents->expandAll();
                // The tree may be filled after the first page was shown, so the current page is
                // selected again here.
                SelectInContents(browser_->source());
            });
    // This expands whatever is already loaded, in case contentsCreated was emitted before this
    // connection was made.
    contents->expandAll();
    return contents;
}

QWidget* HelpWindow::CreateIndexTab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* label = new QLabel(QStringLiteral("&Ketik kata kunci:"), page);
    indexFilter_ = new QLineEdit(page);
    Name(indexFilter_, "txtKataKunci", QStringLiteral("Kata kunci indeks"));
    label->setBuddy(indexFilter_);
    QHelpIndexWidget* index = book_.Engine()->indexWidget();
    Name(index, "lstIndeks", QStringLiteral("Indeks"));
    layout->addWidget(label);
    layout->addWidget(indexFilter_);
    layout->addWidget(index, 1);

    // Each keystroke narrows the index list to the keywords that match the typed text.
    connect(indexFilter_, &QLineEdit::textChanged, index,
            [index](const QString& text) { index->filterIndices(text); });
    // Enter opens the highlighted keyword, which then arrives through documentActivated or
    // documentsActivated.
    connect(indexFilter_, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);
    connect(index, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink& link, const QString&) { ShowPage(link.url); });
    // A keyword on several pages opens the first; the book gives each keyword one page.
    connect(index, &QHelpIndexWidget::documentsActivated, this,
            [this](const QList<QHelpLink>& links, const QString&) {
                if (!links.isEmpty()) ShowPage(links.first().url);
            });
    return page;
}

QWidget* HelpWindow::CreateSearchTab() {
    QHelpSearchEngine* engine = book_.Engine()->searchEngine();
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    query_ = engine->queryWidget();
    Name(query_, "txtCariBantuan", QStringLiteral("Kata yang dicari di bantuan"));
    QHelpSearchResultWidget* results = engine->resultWidget();
    Name(results, "lstHasilCari", QStringLiteral("Hasil pencarian bantuan"));
    searchState_ = new QLabel(page);
    searchState_->setObjectName("lblStatusCari");
    searchState_->setWordWrap(true);
    layout->addWidget(query_);
    layout->addWidget(searchState_);
    layout->addWidget(results, 1);

    // Starts from the book's flag, because indexing may have begun before these connections
    // existed.
    indexing_ = book_.IsIndexing();
    connect(query_, &QHelpSearchQueryWidget::search, this,
            [this] { RunSearch(query_->searchInput()); });
    connect(results, &QHelpSearchResultWidget::requestShowLink, this, &HelpWindow::ShowPage);
    connect(engine, &QHelpSearchEngine::indexingStarted, this, [this] { indexing_ = true; });
    // A search asked for while the index was being built runs once it is ready.
    connect(engine, &QHelpSearchEngine::indexingFinished, this, [this] {
        indexing_ = false;
        // Removes the waiting message now that searches can run.
        searchState_->clear();
        if (hasPendingQuery_) {
            hasPendingQuery_ = false;
            // Only the last query asked for during indexing runs; each earlier one was overwritten
            // in pendingQuery_.
            RunSearch(pendingQuery_);
        }
    });
    connect(engine, &QHelpSearchEngine::searchingFinished, this, [this](int count) {
        // count is the number of matching pages, so 3 gives "3 halaman ditemukan.".
        searchState_->setText(count == 0 ? QStringLiteral("Tidak ada halaman yang cocok.")
                                         : QStringLiteral("%1 halaman ditemukan.").arg(count));
    });
    return page;
}

void HelpWindow::RunSearch(const QString& query) {
    // Both this window's flag and the book's flag are checked, so a search is held whether
    // indexing started before or after the tab was built.
    if (indexing_ || book_.IsIndexing()) {
        pendingQuery_ = query;
        hasPendingQuery_ = true;
        searchState_->setText(QStringLiteral("Indeks pencarian sedang disiapkan..."));
        return;
    }
    book_.Engine()->searchEngine()->search(query);
}

void HelpWindow::Search(const QString& query) {
    // Puts the text in the query box so it shows what was searched, the same as when the user
    // types the query.
    query_->setSearchInput(query);
    RunSearch(query);
}

void HelpWindow::Present() {
    // A window first shown through a tab has no page yet, so it gets the start page.
    if (browser_->source().isEmpty()) browser_->setSource(HelpBook::StartPage());
    if (!placed_) {
        // First showing: centred on the screen of the window the user works in.
        placed_ = true;
        const QWidget* active = QApplication::activeWindow();
        // With no active window the primary screen is used; if there is no screen at all, the
        // position is left as it is.
        const QScreen* screen = active ? active->screen() : QGuiApplication::primaryScreen();
        if (screen) {
            QRect r(QPoint(), size());
            r.moveCenter(screen->availableGeometry().center());
            move(r.topLeft());
        }
    }
    // A minimized window is restored first, because show() alone would leave it minimized.
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
}

void HelpWindow::ShowTab(Tab tab) {
    // This relies on the Tab values matching the order the tabs were added.
    tabs_->setCurrentIndex(static_cast<int>(tab));
    Present();
    // Focus is set after Present, once the window is shown and able to take it.
    if (tab == Tab::Index) indexFilter_->setFocus();
}

void HelpWindow::ShowEmptySearch() {
    // Clearing the box before showing it keeps an earlier query from appearing; no search is
    // started.
    query_->setSearchInput(QString());
    ShowTab(Tab::Search);
    query_->setFocus();
}

void HelpWindow::ShowPage(const QUrl& url) {
    browser_->setSource(url);
    Present();
}

HelpWindow::Tab HelpWindow::CurrentTab() const {
    return static_cast<Tab>(tabs_->currentIndex());
}

void HelpWindow::SelectInContents(const QUrl& url) {
    QHelpContentWidget* contents = book_.Engine()->contentWidget();
    QUrl page = url;
    // The fragment is dropped before the lookup, so "page.html#part" is looked up as "page.html".
    page.setFragment(QString());
    const QModelIndex index = contents->indexOf(page);
    // A page that is not in the contents leaves the previous selection in place.
    if (index.isValid()) contents->setCurrentIndex(index);
}

}  // namespace tervolan::help
