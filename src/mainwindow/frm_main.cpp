/*
 * Runs the main window. CreateControls builds the search box, the two result panes, the splitter,
 * the suggestion and completion lists and wires their signals; ConnectMenus wires the menus;
 * Form_Load then loads the dictionary and starts the clipboard watcher. A lookup may be typed,
 * picked from a list, copied, double-clicked in a pane, a root, or a history step. Each one puts
 * its text in searchBox_ and goes through LookupWord, which runs RunLookup on History and the
 * dictionary and hands the result to ShowLookupResult. The word index behind suggestions and
 * completions is built on another thread after the load, and Words() takes it over on first use.
 * Layout is kept in twips in layout_: UpdateMetrics feeds it the window sizes, and ApplyLayout
 * turns it into pixel geometry.
 */
#include "frm_main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <utility>

#include "completion_list.h"
#include "dictionary/data_files.h"
#include "dictionary/normalize.h"
#include "dictionary/settings_store.h"
#include "help/context_help.h"
#include "help/focus_context.h"
#include "help/help_ids.h"
#include "help/help_system.h"
#include "help/whats_this_ids.h"
#include "keyboard/arabic_keyboard.h"
#include "lookup/find_entries.h"
#include "lookup/word_index.h"
#include "lookup_command.h"
#include "main_toolbar.h"
#include "memorization_list.h"
#include "options/appearance_settings.h"
#include "options/system_colors.h"
#include "options/tips_setting.h"
#include "pane_events.h"
#include "pane_formatting.h"
#include "popup/clipboard_watcher.h"
#include "popup/program_icon.h"
#include "popup/tray_icon.h"
#include "result_pane.h"
#include "search_box.h"
#include "splitter_bar.h"
#include "status_panels.h"
#include "study_commands.h"
#include "suggestion_panel.h"
#include "tashrif_opener.h"

namespace tervolan::mainwindow {
namespace {

// Designed sizes in twips, converted to pixels for the screen's DPI through TwipsScale. They give
// the window's first size and the fixed heights of the toolbar and status bar.
constexpr float kDesignedWidth = 8700;
constexpr float kDesignedHeight = 6090;
constexpr float kToolbarHeight = 360;
constexpr float kStatusBarHeight = 345;
constexpr std::uint32_t kActiveBorder = options::kSystemColorFlag + 10;

// Copies the UTF-16 code units into a QString. char16_t and QChar are both 16 bits, so no
// conversion takes place.
QString Q(std::u16string_view s) {
    return QString(reinterpret_cast<const QChar*>(s.data()), static_cast<qsizetype>(s.size()));
}

// Margins are zero without a native window. ApplyOuterGeometry and KeepOuterGeometry take null
// margins to mean the window is not framed yet.
QMargins FrameMargins(const QWidget* w) {
    const QWindow* handle = w->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

}  // namespace

// Falls back from the widget's screen to the primary screen, and to a default TwipsScale when
// there is no screen at all.
TwipsScale ScaleOf(const QWidget* widget) {
    const QScreen* screen = widget ? widget->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return TwipsScale();
    return TwipsScale(screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY());
}

frmMain::frmMain(dictionary::Dictionary& dict, dictionary::SettingsStore& store,
                 std::string appName, options::AppearanceSettings& appearance, QWidget* parent)
    : QMainWindow(parent),
      dict_(dict),
      store_(store),
      appName_(std::move(appName)),
      appearance_(appearance) {
    setObjectName("frmMain");
    setAccessibleName(kMainWindowCaption);
    setAccessibleDescription("frmMain");
    setWindowTitle(kMainWindowCaption);
    QPalette p = palette();
    p.setColor(QPalette::Window, options::ResolveColor(kActiveBorder));
    setPalette(p);
    // CreateControls must come first, because it makes menus_ and Tashrif, which ConnectMenus
    // connects to.
    CreateControls();
    ConnectMenus();

    // Designed size, centred on the screen, as the window first appears.
    const TwipsScale s = Scale();
    const QSize size(s.XToPx(kDesignedWidth), s.YToPx(kDesignedHeight));
    resize(size);
    // The window is centred in the primary screen's available area, which leaves out space
    // reserved by the desktop, such as a taskbar.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect r(QPoint(), size);
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
    // No layout yet: the splitter keeps its designed top until the placement is restored.
    ApplyLayout();
}

frmMain::~frmMain() = default;

void frmMain::CreateControls() {
    setWindowIcon(popup::ProgramIcon());
    tmrClipboard = new popup::ClipboardWatcher(this);
    connect(tmrClipboard, &popup::ClipboardWatcher::textAccepted, this,
            &frmMain::tmrClipboard_Timer);
    menus_ = BuildMainMenus(menuBar());
    client_ = new QWidget(this);
    client_->setObjectName("frmMainClient");
    setCentralWidget(client_);
    // Resizes of the client area reach eventFilter, which runs Form_Resize.
    client_->installEventFilter(this);

    Toolbar1 = new MainToolbar(client_);

    cmbCari = new QComboBox(client_);
    cmbCari->setObjectName("cmbCari");
    cmbCari->setAccessibleName("Kotak pencarian");
    cmbCari->setAccessibleDescription("cmbCari");
    cmbCari->setEditable(true);
    // On Linux a combo box announces its text as its name; the edit field carries the name.
    cmbCari->lineEdit()->setAccessibleName("Kotak pencarian");
    cmbCari->lineEdit()->setAccessibleDescription("cmbCari");
    // Enter does not add the typed text to the drop-down. Its items come from History through
    // FillHistoryComboKeepingText.
    cmbCari->setInsertPolicy(QComboBox::NoInsert);
    cmbCari->setLayoutDirection(Qt::RightToLeft);
    QFont searchFont(QStringLiteral("Traditional Arabic"));
    searchFont.setPointSizeF(14.25);
    cmbCari->setFont(searchFont);

    txtterjemah_Fiil = new ResultPane("txtterjemah_Fiil", "Hasil Fiil", client_);
    imgSplitter = new SplitterBar(client_);
    picSplitter = new QFrame(client_);
    picSplitter->setObjectName("picSplitter");
    picSplitter->setAccessibleName("Posisi pemisah");
    picSplitter->setAccessibleDescription("picSplitter");
    picSplitter->setFrameStyle(QFrame::NoFrame);
    picSplitter->setAutoFillBackground(true);
    QPalette grey = picSplitter->palette();
    grey.setColor(QPalette::Window, options::ResolveColor(0x808080));
    picSplitter->setPalette(grey);
    picSplitter->hide();
    txtTerjemah_Isim = new ResultPane("txtTerjemah_Isim", "Hasil Ghair Fiil", client_);
    SB = new StatusPanels(client_);

    lstSaran = new SuggestionPanel(client_);
    lstSaran->setFont(cmbCari->font());
    connect(lstSaran, &SuggestionPanel::Picked, this, &frmMain::LookupPickedWord);

    // Tab goes from the box to the suggestion list, then to the verb pane, then to the non-verb
    // pane.
    setTabOrder(cmbCari, lstSaran->List());
    setTabOrder(lstSaran->List(), txtterjemah_Fiil);
    setTabOrder(txtterjemah_Fiil, txtTerjemah_Isim);

    // Context help: the designed What's This ids, and FocusHelpContext kept on each focus.
    help::SetWhatsThisId(cmbCari, help::kWhatsThisSearchBox);
    help::SetWhatsThisId(txtterjemah_Fiil, help::kWhatsThisVerbPane);
    help::SetWhatsThisId(txtTerjemah_Isim, help::kWhatsThisNonVerbPane);
    help::SetWhatsThisId(Toolbar1, help::kWhatsThisToolbar);
    focusTracker_ = new help::FocusContextTracker(
        {{cmbCari, help::kContextSearchBox},
         {txtterjemah_Fiil, help::kContextVerbPane},
         {txtTerjemah_Isim, help::kContextNonVerbPane}},
        [this](int id) { FocusHelpContext = id; }, this);

    searchBox_ = new SearchBox(cmbCari, dict_.DictLines, this);
    // Made after the search box so that its keys reach the list first while it is open.
    lstLengkap = new CompletionList(cmbCari, this);
    connect(lstLengkap, &CompletionList::Picked, this, &frmMain::LookupPickedWord);
    // Only the user's own typing (or the on-screen keys) opens the list, not a text the
    // program puts in the box.
    connect(cmbCari->lineEdit(), &QLineEdit::textEdited, this, &frmMain::UpdateCompletions);
    // Enter from the search box takes the same path as key code 13 in cmbCari_KeyPress.
    connect(searchBox_, &SearchBox::EnterPressed, this, [this] { cmbCari_KeyPress(13); });
    connect(searchBox_, &SearchBox::Picked, this, &frmMain::cmbCari_Click);
    paneEvents_ = new PaneEvents(txtterjemah_Fiil, txtTerjemah_Isim, this);
    study_ = new StudyCommands(this, dict_, appearance_);
    connect(paneEvents_, &PaneEvents::DblClick, this, &frmMain::PaneDblClick);
    connect(paneEvents_, &PaneEvents::MouseUp, this, &frmMain::PaneMouseUp);
    // The font lambda reads appearance_ at each call, so changed font settings reach the next
    // opening.
    Tashrif = new TashrifOpener(
        dict_, txtterjemah_Fiil, menus_.mnuFiil,
        [this] {
            return QFont(QString::fromStdString(appearance_.ArabicFontName),
                         PanePointSize(appearance_.ArabicFontSize));
        },
        this);
    connect(Tashrif, &TashrifOpener::NothingToOpen, this,
            [this](const QString& m) { SB->SetText(m); });
    connect(Toolbar1, &MainToolbar::ButtonClick, this, &frmMain::Toolbar1_ButtonClick);
    connect(Toolbar1, &MainToolbar::Click, this, &frmMain::Toolbar1_Click);
    connect(imgSplitter, &SplitterBar::MouseDown, this, &frmMain::imgSplitter_MouseDown);
    connect(imgSplitter, &SplitterBar::MouseMove, this, &frmMain::imgSplitter_MouseMove);
    connect(imgSplitter, &SplitterBar::MouseUp, this, &frmMain::imgSplitter_MouseUp);
}

void frmMain::ConnectMenus() {
    // Each of the three mnuFiilsaja items passes its own index to mnuFiilsaja_Click.
    for (int i = 0; i < 3; ++i) {
        connect(menus_.mnuFiilsaja[i], &QAction::triggered, this,
                [this, i] { mnuFiilsaja_Click(i); });
    }
    // MFSebelum/MFSesudah and mnuSebelum/mnuSesudah run the same handlers, and UpdateNavigation
    // enables each pair alike.
    connect(menus_.MFSebelum, &QAction::triggered, this, &frmMain::mnuSebelum_Click);
    connect(menus_.MFSesudah, &QAction::triggered, this, &frmMain::mnuSesudah_Click);
    connect(menus_.mnuSebelum, &QAction::triggered, this, &frmMain::mnuSebelum_Click);
    connect(menus_.mnuSesudah, &QAction::triggered, this, &frmMain::mnuSesudah_Click);
    connect(menus_.mnuSimpanKeFile, &QAction::triggered, this, &frmMain::mnuSimpanKeFile_Click);
    connect(menus_.mnuSalin, &QAction::triggered, this, &frmMain::mnuSalin_Click);
    connect(menus_.mnuHapalan, &QAction::triggered, this, &frmMain::mnuHapalan_Click);
    connect(menus_.mnuTashrif, &QAction::triggered, Tashrif, &TashrifOpener::OpenFirstVerb);
    connect(menus_.mnuFiilTashrif, &QAction::triggered, Tashrif, &TashrifOpener::OpenFromMenu);
    connect(menus_.mnuAkar, &QAction::triggered, this, &frmMain::mnuAkar_Click);
    // A command other than "&Akar" chosen from the right-click menu leaves no line behind.
    connect(menus_.mnuFiil, &QMenu::aboutToHide, this, [this] {
        // The reset is deferred one turn of the event loop, so a chosen Akar command still reads
        // akarPane_ and akarPoint_ first. mnuAkar_Click also clears them itself.
        QTimer::singleShot(0, this, [this] {
            akarPane_ = nullptr;
            akarPoint_.reset();
        });
    });
    connect(menus_.mnuKeyboard, &QAction::triggered, this, &frmMain::ShowKeyboard);
    // triggered carries the item's checked state, and that state becomes the disabled flag.
    connect(menus_.mnuPopUpOff, &QAction::triggered, this, &frmMain::SetWatcherDisabled);
    connect(menus_.mnuOption, &QAction::triggered, this, &frmMain::mnuOption_Click);
    connect(menus_.mnuNuravelHelp, &QAction::triggered, this, &frmMain::mnuNuravelHelp_Click);
    connect(menus_.mnuIndex, &QAction::triggered, this, &frmMain::mnuIndex_Click);
    connect(menus_.mnuSearch, &QAction::triggered, this, &frmMain::mnuSearch_Click);
    connect(menus_.mnuWhatThis, &QAction::triggered, this, &frmMain::mnuWhatThis_Click);
    connect(menus_.mnuDonasi, &QAction::triggered, this, &frmMain::mnuDonasi_Click);
    connect(menus_.mnuHistory, &QAction::triggered, this, &frmMain::mnuHistory_Click);
    connect(menus_.mnuAboutNuravel, &QAction::triggered, this, &frmMain::mnuAboutNuravel_Click);
}

dictionary::LoadOutcome frmMain::Form_Load() {
    History.Reset();
    // EntryList and IndexList take their full capacity inside the dictionary's own load.
    txtTerjemah_Isim->SetRightAligned();
    txtterjemah_Fiil->SetRightAligned();
    SetUpTrayIcon();
    RestorePlacement();
    HideWhatsThisIds();
    const dictionary::DataPlaces& places = dict_.Places();
    // The help collection is looked for in the shipped data folder, while the help system keeps
    // its state in its own folder.
    HelpFile = help::HelpCollectionIn(QString::fromStdU16String(places.ShippedDir().u16string()));
    help_ = std::make_unique<help::HelpSystem>(
        HelpFile, QString::fromStdU16String(places.HelpStateDir().u16string()));
    contextHelp_ =
        std::make_unique<help::ContextHelp>(*help_, this, [this] { return FocusHelpContext; });
    // A build still reading the dictionary must end before the load rewrites it.
    if (wordsBuild_.valid()) wordsBuild_.wait();
    wordsBuild_ = {};
    words_.reset();
    const dictionary::LoadOutcome outcome = dictionary::LoadAtStartup(dict_);
    // A Rebuilt load returns here, so no index build, greeting, watcher start or notice follows.
    if (outcome == dictionary::LoadOutcome::Rebuilt) return outcome;
    // The index is built on another thread from a const view of the dictionary. Words() waits for
    // it and takes it over on first use.
    wordsBuild_ = std::async(std::launch::async, [&dict = std::as_const(dict_)] {
        return std::make_unique<lookup::WordIndex>(dict);
    });
    cmbCari->setEditText(Q(kGreeting));
    // The greeting is selected whole, so the first key typed replaces it.
    cmbCari->lineEdit()->setSelection(0, static_cast<int>(cmbCari->currentText().size()));
    UpdateNavigation();
    LoadAppearanceSettings();
    // The watcher runs from here on: a short Arabic text already copied is looked up at once.
    tmrClipboard->setEnabled(true);
    study_->UpdateRootAction(menus_.mnuAkar);
    if (outcome == dictionary::LoadOutcome::BuiltInMemory) SB->SetText(Q(kIndexInMemoryNotice));
    return outcome;
}

void frmMain::SetUpTrayIcon() {
    NotifyIcon1 = new popup::TrayIcon(windowIcon(), this);
    NotifyIcon1->setTipText(QString::fromLatin1(kMainWindowCaption));
    NotifyIcon1->showIcon();
    NotifyIcon1->setBalloonTitle(QString::fromLatin1(kMainWindowCaption));
    NotifyIcon1->setBalloonText(QStringLiteral(
        "Tervolan v2.0 - Memudahkan pencarian kosakata bahasa arab dengan fasilitas Windows "
        "Pop-Up"));
    NotifyIcon1->showBalloon();
    connect(NotifyIcon1, &popup::TrayIcon::disableToggled, this, &frmMain::mnuDisable_Click);
    connect(NotifyIcon1, &popup::TrayIcon::exitRequested, this, &frmMain::mnuExit_Click);
}

void frmMain::mnuDisable_Click(bool checked) {
    SetWatcherDisabled(checked);
}

// Keeps the menu item and the tray item in step, then turns the watcher off or on.
void frmMain::SetWatcherDisabled(bool disabled) {
    // Checking an action by code does not trigger it, so the two items cannot loop.
    menus_.mnuPopUpOff->setChecked(disabled);
    if (NotifyIcon1) NotifyIcon1->mnuDisable()->setChecked(disabled);
    tmrClipboard->setEnabled(!disabled);
}

// The verb pane is cleared before the lookup. The window is then forced to the front, so the
// result for a text copied in another program can be seen.
void frmMain::tmrClipboard_Timer(const QString& text) {
    // Setting the text runs the search box's Change step.
    searchBox_->SetText(text);
    txtterjemah_Fiil->clear();
    LookupWord();
    UpdateNavigation();
    popup::ForceForeground(this);
}

void frmMain::RestorePlacement() {
    const Placement present = CurrentPlacement();
    const Placement p = ReadPlacement(store_, present);
    // The saved splitter top goes into the layout before the geometry is applied, so Form_Resize
    // lays out around it.
    layout_.imgSplitter.Top = p.Splitter;
    // Both sizes go in before the layout runs, so that a splitter saved in a taller window
    // is not clamped against the designed height on the way.
    ApplyOuterGeometry(p.Left, p.Top, p.Width, p.Height);
    Form_Resize();
}

void frmMain::ApplyOuterGeometry(float leftTw, float topTw, float widthTw, float heightTw) {
    const TwipsScale s = Scale();
    // Each size is at least 1 px. The rectangle is then passed to PullOntoScreen together with the
    // available areas of all screens.
    QRect outer(s.XToPx(leftTw), s.YToPx(topTw), std::max(1, s.XToPx(widthTw)),
                std::max(1, s.YToPx(heightTw)));
    QVector<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.push_back(screen->availableGeometry());
    outer = PullOntoScreen(outer, screens);
    const QMargins m = FrameMargins(this);
    // resize sets the size without the frame, while move places the frame, so the frame margins
    // are taken off the outer size. Example: a 600 × 400 outer rectangle with margins 8, 31, 8, 8
    // gives 584 × 361.
    resize(std::max(1, outer.width() - m.left() - m.right()),
           std::max(1, outer.height() - m.top() - m.bottom()));
    move(outer.topLeft());
    // The window is not framed yet, so the outer rectangle is kept for KeepOuterGeometry to apply
    // once the margins are known.
    if (m.isNull()) pendingOuter_ = outer;
}

Placement frmMain::CurrentPlacement() const {
    const TwipsScale s = Scale();
    const QMargins m = FrameMargins(this);
    const bool normal = !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
    // A minimized or maximized window reports its restored geometry, so the saved placement is the
    // normal one.
    QRect inner = normal ? geometry() : normalGeometry();
    if (inner.isEmpty()) inner = geometry();
    const QRect outer = inner.marginsAdded(m);
    Placement p;
    p.Splitter = layout_.imgSplitter.Top;
    p.Width = s.PxToX(outer.width());
    p.Height = s.PxToY(outer.height());
    p.Left = s.PxToX(outer.left());
    p.Top = s.PxToY(outer.top());
    return p;
}

TwipsScale frmMain::Scale() const {
    return ScaleOf(this);
}

void frmMain::LoadAppearanceSettings() {
    // Read into appearance_, which ModifHurufArab, the keyboard and the Tashrif font read when
    // they are used.
    appearance_ = options::ReadAppearanceSettings(store_, appName_);
    txtterjemah_Fiil->SetBackgroundColor(options::ResolveColor(appearance_.BackgroundColor));
    // The non-verb pane copies the verb pane's resolved colour, so the two panes match.
    txtTerjemah_Isim->SetBackgroundColor(txtterjemah_Fiil->BackgroundColor());
}

void frmMain::UpdateNavigation() {
    // HistoryPos indexes HistoryList, and Next needs a position before the last. Example: three
    // entries at position 2 enable only Previous. With an empty list the bound is -1, so Next
    // stays off.
    const bool next = HistoryPos < static_cast<int>(HistoryList.size()) - 1;
    const bool previous = HistoryPos > 0;
    menus_.mnuSesudah->setEnabled(next);
    menus_.mnuSebelum->setEnabled(previous);
    menus_.MFSebelum->setEnabled(previous);
    menus_.MFSesudah->setEnabled(next);
    // The toolbar may have no button with that key; Button then returns null and the step is
    // skipped.
    if (QAction* a = Toolbar1->Button("Sebelum")) a->setEnabled(previous);
    if (QAction* a = Toolbar1->Button("Sesudah")) a->setEnabled(next);
}

void frmMain::cmbCari_KeyPress(int keyAscii) {
    // Only 13, the carriage return, runs a lookup; any other code is ignored.
    if (keyAscii != 13) return;
    History.Navigating = false;
    LookupWord();
    UpdateNavigation();
    // The text is selected after the lookup, so the next thing typed replaces it.
    searchBox_->SelectAll();
    // Rebuilding the list empties the box: its text is kept aside and put back.
    searchBox_->FillHistoryComboKeepingText(History);
}

void frmMain::cmbCari_Click() {
    // PickingFromList is set only for this one lookup from the drop-down, then cleared.
    History.PickingFromList = true;
    cmbCari_KeyPress(13);
    History.PickingFromList = false;
}

void frmMain::LookupWord() {
    txtterjemah_Fiil->clear();
    txtTerjemah_Isim->clear();
    // Read at each lookup, so a change in Options applies to the next search.
    const lookup::ResultOrder order = options::ReadRankResults(store_, appName_)
                                          ? lookup::ResultOrder::Match
                                          : lookup::ResultOrder::Vocabulary;
    const LookupOutcome outcome =
        RunLookup(History, dict_, searchBox_->Text().toStdU16String(), order);
    // ShowLookupResult writes its own status first, and the lookup outcome's status then replaces
    // it.
    ShowLookupResult(outcome.Result);
    SB->SetText(Q(outcome.Status));  // a root's list names the root
}

void frmMain::HistoryPrevious() {
    // StepPrevious returns nothing at the start of the history, and then nothing changes.
    const std::optional<std::u16string> text = History.StepPrevious();
    if (!text) return;
    searchBox_->SetText(Q(*text));
    LookupWord();
    UpdateNavigation();
}

void frmMain::HistoryNext() {
    const std::optional<std::u16string> text = History.StepNext();
    if (!text) return;
    searchBox_->SetText(Q(*text));
    LookupWord();
    UpdateNavigation();
}

void frmMain::PaneDblClick() {
    // The word is taken on the next mouse-up, in PaneMouseUp, once the selection made by the
    // double-click exists.
    DblClickPending = true;
    UpdateNavigation();
    History.Navigating = false;
}

void frmMain::PaneMouseUp(int button, QTextEdit* pane) {
    if (DblClickPending && pane) {
        DblClickPending = false;
        // Setting the text runs the Change step, which may leave nothing to look up.
        searchBox_->SetText(
            Q(PickedSearchText(SelectedPaneText(*pane), searchBox_->Text().toStdU16String())));
        // An empty result minimizes the window instead of running a lookup.
        if (searchBox_->Text().isEmpty()) {
            showMinimized();
            return;
        }
        searchBox_->ApplyChange();
        LookupWord();
        UpdateNavigation();
        // The box keeps the word just looked up, as after Enter.
        searchBox_->FillHistoryComboKeepingText(History);
    }
    // Cleared on every mouse-up, so a pending double-click never carries over to a later click.
    DblClickPending = false;
    if (button == PaneEvents::kRightButton) {
        // The right-click's pane and point are kept for Tashrif and for mnuAkar_Click. The point
        // is stored in the pane viewport's coordinates.
        Tashrif->RememberPointer(pane, QCursor::pos());
        akarPane_ = pane;
        akarPoint_ = pane->viewport()->mapFromGlobal(QCursor::pos());
        menus_.mnuFiil->popup(QCursor::pos());
    }
}

void frmMain::mnuSalin_Click() {
    CopySelection(*txtterjemah_Fiil, *txtTerjemah_Isim);
}

void frmMain::mnuSimpanKeFile_Click() {
    // The list is told of a change only when SaveSelectionToList reports a save.
    if (SaveSelectionToList(this, *txtterjemah_Fiil, *txtTerjemah_Isim,
                            dict_.Places().MemorizationList()))
        study_->ListChanged();
}

void frmMain::mnuHapalan_Click() {
    study_->ShowList();
}

void frmMain::mnuAkar_Click() {
    QTextEdit* pane = akarPane_;
    const std::optional<QPoint> point = akarPoint_;
    // Taken and cleared at once, so a later Akar from the main menu is not tied to an old
    // right-click.
    akarPane_ = nullptr;
    akarPoint_.reset();
    if (!dict_.HasRoots()) return;
    // Without a right-click: the pane the user is in, else the one holding a selection, else
    // the first with text.
    if (pane) {
    } else if (txtterjemah_Fiil->hasFocus()) {
        pane = txtterjemah_Fiil;
    } else if (txtTerjemah_Isim->hasFocus() || txtTerjemah_Isim->textCursor().hasSelection() ||
               txtterjemah_Fiil->document()->isEmpty()) {
        pane = txtTerjemah_Isim;
    } else {
        pane = txtterjemah_Fiil;
    }
    // A right-click point is passed on; a call from the main menu has none.
    const std::optional<std::u16string> root = study_->RootAt(*pane, point);
    if (!root) {
        SB->SetText(Q(kLineWithoutRoot));
        return;
    }
    // Through the search box, so history, copy and save work on the root's list as on any result.
    searchBox_->SetText(Q(*root));
    LookupWord();
    UpdateNavigation();
    searchBox_->FillHistoryComboKeepingText(History);
}

void frmMain::ShowLookupResult(const lookup::LookupResult& r) {
    txtterjemah_Fiil->clear();
    txtTerjemah_Isim->clear();
    if (r.Found) {
        ModifHurufArab(*txtterjemah_Fiil, r.FiilText, appearance_);
        ModifHurufArab(*txtTerjemah_Isim, r.IsimText, appearance_);
    } else {
        txtterjemah_Fiil->clear();
    }
    for (ResultPane* pane : {txtterjemah_Fiil, txtTerjemah_Isim}) {
        // Both panes start at the top of their text.
        pane->moveCursor(QTextCursor::Start);
        pane->show();
    }
    cmbCari->lineEdit()->selectAll();
    SB->SetText(Q(lookup::StatusText(r)));
    QStringList suggestions;
    // Suggestions are made only for a search that found nothing, and a found result empties the
    // panel. Words() may wait here for the index still being built.
    if (!r.Found)
        for (const std::u16string& word : Words().Suggest(r.SearchWord)) suggestions << Q(word);
    lstSaran->SetSuggestions(suggestions);
    // A finished lookup closes the completion list.
    lstLengkap->SetWords({});
    SetViewMode(ViewModeFor(r.VerbSeen, r.NonVerbSeen));
}

void frmMain::LookupPickedWord(const QString& word) {
    searchBox_->SetText(word);
    searchBox_->ApplyChange();
    // ApplyChange may leave the box empty, and then nothing is looked up.
    if (searchBox_->Text().isEmpty()) return;
    LookupWord();
    UpdateNavigation();
    searchBox_->FillHistoryComboKeepingText(History);
    // Focus goes back to the box so typing can go on.
    cmbCari->setFocus();
}

void frmMain::ShowKeyboard() {
    // The keyboard is made once, on first use; later calls only refresh its font and show it
    // again.
    if (!keyboard_) {
        keyboard_ = new keyboard::ArabicKeyboard(this);
        QLineEdit* edit = cmbCari->lineEdit();
        // Sent as key presses, so the box handles them exactly as typing.
        auto press = [edit](int key, const QString& text) {
            QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
            QCoreApplication::sendEvent(edit, &down);
            QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
            QCoreApplication::sendEvent(edit, &up);
        };
        connect(keyboard_, &keyboard::ArabicKeyboard::TypeText, this,
                [press](const QString& text) { press(Qt::Key_unknown, text); });
        connect(keyboard_, &keyboard::ArabicKeyboard::Backspace, this,
                [press] { press(Qt::Key_Backspace, QString()); });
        connect(keyboard_, &keyboard::ArabicKeyboard::Clear, this, [edit, press] {
            // Clear selects the whole text and sends one Backspace. The text is deleted as typed
            // input, so textEdited is still raised.
            edit->selectAll();
            press(Qt::Key_Backspace, QString());
        });
        connect(keyboard_, &keyboard::ArabicKeyboard::Enter, this,
                [this] { cmbCari_KeyPress(13); });
        connect(keyboard_, &keyboard::ArabicKeyboard::Hidden, this, [this](const QPoint& at) {
            // The keyboard's position is saved when it hides and restored when it is next created.
            store_.SaveSetting(appName_, "Keyboard", "Left", std::to_string(at.x()));
            store_.SaveSetting(appName_, "Keyboard", "Top", std::to_string(at.y()));
        });
        bool okLeft = false, okTop = false;
        const int left = QString::fromStdString(store_.GetSetting(appName_, "Keyboard", "Left", ""))
                             .toInt(&okLeft);
        const int top = QString::fromStdString(store_.GetSetting(appName_, "Keyboard", "Top", ""))
                            .toInt(&okTop);
        // Moved only when both saved values parse as numbers; otherwise the keyboard keeps its own
        // place.
        if (okLeft && okTop) keyboard_->move(left, top);
    }
    QFont font(QString::fromStdString(appearance_.ArabicFontName));
    font.setPointSize(appearance_.ArabicFontSize);
    keyboard_->SetArabicFont(font);
    keyboard_->show();
    keyboard_->raise();
}

void frmMain::UpdateCompletions() {
    QStringList words;
    const std::u16string text = searchBox_->Text().toStdU16String();
    // Text under two letters gets no words, and an empty list closes the completion list.
    if (text.size() >= lookup::kCompletionMinLength)
        for (const std::u16string& word : Words().Complete(text)) words << Q(word);
    lstLengkap->SetWords(words);
}

const lookup::WordIndex& frmMain::Words() {
    // The first call takes the background index with get(), waiting for it if needed. get() leaves
    // the future invalid, so words_ keeps the result. With no build running, the index is built
    // here on the calling thread.
    if (!words_)
        words_ =
            wordsBuild_.valid() ? wordsBuild_.get() : std::make_unique<lookup::WordIndex>(dict_);
    return *words_;
}

void frmMain::SetViewMode(std::int16_t index) {
    // Each layout step first takes the current window sizes in twips, so layout_ works on them.
    UpdateMetrics();
    layout_.SetViewMode(index);
    ApplyLayout();
}

void frmMain::SizeControls(float y) {
    UpdateMetrics();
    layout_.SizeControls(y);
    ApplyLayout();
}

void frmMain::LayoutSinglePane(std::int16_t mode) {
    UpdateMetrics();
    layout_.LayoutSinglePane(mode);
    ApplyLayout();
}

void frmMain::Form_Resize() {
    UpdateMetrics();
    // A minimized window keeps its last layout.
    if (layout_.Metrics().Minimized) return;
    layout_.Resize();
    ApplyLayout();
}

void frmMain::UpdateMetrics() {
    const TwipsScale s = Scale();
    WindowMetrics m;
    // The window height includes the frame, and the client sizes are those of the central widget.
    m.WindowHeight = s.PxToY(frameGeometry().height());
    m.ClientWidth = s.PxToX(client_->width());
    m.ClientHeight = s.PxToY(client_->height());
    m.Minimized = isMinimized();
    layout_.SetMetrics(m);
}

void frmMain::ApplyLayout() {
    const TwipsScale s = Scale();
    const int clientW = client_->width();
    const int clientH = client_->height();
    // The toolbar and the status bar keep fixed heights at the top and bottom of the client area.
    Toolbar1->setGeometry(0, 0, clientW, s.YToPx(kToolbarHeight));
    const int sbHeight = s.YToPx(kStatusBarHeight);
    SB->setGeometry(0, clientH - sbHeight, clientW, sbHeight);
    const TwipsRect& c = layout_.cmbCari;
    // Only left, top and width come from the layout; the height is the box's own size hint.
    cmbCari->setGeometry(s.XToPx(c.Left), s.YToPx(c.Top), s.XToPx(c.Width),
                         cmbCari->sizeHint().height());
    txtterjemah_Fiil->setGeometry(s.ToPx(layout_.txtterjemah_Fiil));
    txtTerjemah_Isim->setGeometry(s.ToPx(layout_.txtTerjemah_Isim));
    imgSplitter->setGeometry(s.ToPx(layout_.imgSplitter));
    // With one pane there is nothing to divide, and the bar would lie over that pane.
    imgSplitter->setVisible(!layout_.SinglePane);
    picSplitter->setGeometry(s.ToPx(layout_.picSplitter));
    picSplitter->setVisible(layout_.picSplitterVisible);
    // The suggestions lie over the verb pane, which is empty whenever they are shown.
    lstSaran->setGeometry(txtterjemah_Fiil->geometry());
    // Stacking order: the suggestions lie over the verb pane, the status bar over them, and the
    // grey marker above all while it is visible.
    lstSaran->raise();
    SB->raise();
    if (layout_.picSplitterVisible) picSplitter->raise();
}

void frmMain::imgSplitter_MouseDown() {
    layout_.SplitterMouseDown();
    ApplyLayout();
}

void frmMain::imgSplitter_MouseMove(int y) {
    UpdateMetrics();
    // The bar reports pixels, while the layout works in twips.
    layout_.SplitterMouseMove(Scale().PxToY(y));
    ApplyLayout();
}

void frmMain::imgSplitter_MouseUp() {
    UpdateMetrics();
    layout_.SplitterMouseUp();
    ApplyLayout();
}

// Keys not listed here are ignored.
void frmMain::Toolbar1_ButtonClick(const QString& key) {
    if (key == "Sebelum") {
        mnuSebelum_Click();
    } else if (key == "Sesudah") {
        mnuSesudah_Click();
    } else if (key == "Fiil") {
        SetViewMode(2);  // crossed on purpose: "Fiil" shows the non-verb pane
    } else if (key == "Isim") {
        SetViewMode(1);
    } else if (key == "FiilDanIsim") {
        SetViewMode(0);
    } else if (key == "Properties") {
        mnuOption_Click();
    } else if (key == "Help") {
        mnuNuravelHelp_Click();
    } else if (key == "Help What's This") {
        mnuWhatThis_Click();
    } else if (key == "Tashrif") {
        Tashrif->OpenFirstVerb();
    } else if (key == "Keyboard") {
        ShowKeyboard();
    }
}

void frmMain::mnuOption_Click() {
    // Does nothing while no options hook is set.
    if (hooks_.ShowOptions) hooks_.ShowOptions(this);
}

void frmMain::mnuAboutNuravel_Click() {
    if (hooks_.ShowAbout) hooks_.ShowAbout(this);
}

void frmMain::BringToFront() {
    if (!isVisible()) return;  // still starting: it shows itself when ready
    // Clears only the minimized flag, so a maximized window stays maximized.
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void frmMain::Form_Unload() {
    // Guarded because ShutDown runs it and then calls close(), whose closeEvent runs it again.
    if (unloaded_) return;
    unloaded_ = true;
    // The placement is read before the minimized or maximized state is cleared. CurrentPlacement
    // gives the restored geometry in either case.
    const Placement p = CurrentPlacement();
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))
        setWindowState(Qt::WindowNoState);
    SaveShutdownSettings(store_, p);
    // Every other visible top-level window is closed too, such as an open completion list.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != this && w->isVisible()) w->close();
    }
}

void frmMain::ShutDown() {
    Form_Unload();
    close();
    QCoreApplication::quit();
}

void frmMain::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
    QCoreApplication::quit();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::Resize) Form_Resize();
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::KeepOuterGeometry() {
    const QMargins m = FrameMargins(this);
    // Acts only when an outer rectangle is pending and the window manager has given frame margins.
    if (!pendingOuter_ || m.isNull()) return;
    // The window manager has framed the window: keep the outer size and place asked for.
    const QRect outer = *pendingOuter_;
    // Reset before resize and move, because their move and resize events call back here and must
    // now return at once.
    pendingOuter_.reset();
    resize(outer.width() - m.left() - m.right(), outer.height() - m.top() - m.bottom());
    move(outer.topLeft());
}

void frmMain::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    KeepOuterGeometry();
    // The list would stay behind where the box no longer is.
    if (lstLengkap) lstLengkap->hide();
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    KeepOuterGeometry();
    if (lstLengkap) lstLengkap->hide();
}

// Help menu, the toolbar's two help buttons and F1 go through the context help once the load
// has set the help file.
void frmMain::mnuNuravelHelp_Click() {
    if (contextHelp_) contextHelp_->HelpContents();
}
void frmMain::mnuIndex_Click() {
    if (contextHelp_) contextHelp_->Index();
}
void frmMain::mnuSearch_Click() {
    if (contextHelp_) contextHelp_->Search();
}
void frmMain::mnuWhatThis_Click() {
    if (contextHelp_) contextHelp_->WhatsThis();
}
void frmMain::mnuDonasi_Click() {
    if (contextHelp_) contextHelp_->Donasi();
}
void frmMain::mnuHistory_Click() {
    if (contextHelp_) contextHelp_->History();
}
void frmMain::HideWhatsThisIds() {
    help::HideWhatsThisIds(help::ControlsWithWhatsThisIds(this));
}

}  // namespace tervolan::mainwindow
