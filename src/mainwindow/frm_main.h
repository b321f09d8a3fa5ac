// frmMain, "Tervolan v2.0": toolbar, search box, the verb pane over the splitter bar over the
// non-verb pane, and the status bar. Form_Load runs the main-window load sequence; closing
// the window (or ShutDown, the tray's Exit) runs the shut-down sequence.
#pragma once

#include <QMainWindow>
#include <QPoint>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dictionary/dictionary.h"
#include "history_list.h"
#include "main_menus.h"
#include "pane_layout.h"
#include "twips.h"
#include "window_placement.h"

class QComboBox;
class QTextEdit;
class QFrame;

namespace tervolan::dictionary {
class SettingsStore;
}
namespace tervolan::help {
class ContextHelp;
class FocusContextTracker;
class HelpSystem;
}  // namespace tervolan::help
namespace tervolan::keyboard {
class ArabicKeyboard;
}
namespace tervolan::lookup {
struct LookupResult;
class WordIndex;
}  // namespace tervolan::lookup
namespace tervolan::options {
struct AppearanceSettings;
}
namespace tervolan::popup {
class ClipboardWatcher;
class TrayIcon;
}  // namespace tervolan::popup

namespace tervolan::mainwindow {

class MainToolbar;
class PaneEvents;
class SearchBox;
class ResultPane;
class SplitterBar;
class StatusPanels;
class TashrifOpener;
class StudyCommands;
class SuggestionPanel;
class CompletionList;

inline constexpr char kMainWindowCaption[] = "Tervolan v2.0";
// The title of message boxes that name none of their own.
inline constexpr char kApplicationTitle[] = "Nuravel";
inline constexpr char16_t kGreeting[] = u"أهلا وسهلا إلى المعجمي";
// Status text when the data folder refused the rebuilt index: lookups still use a correct one.
inline constexpr char16_t kIndexInMemoryNotice[] =
    u"Folder data tidak dapat ditulis: indeks kata disusun di memori untuk sesi ini.";

class frmMain : public QMainWindow {
    Q_OBJECT
  public:
    // Windows of later parts open through these; unset, the commands do nothing.
    struct Hooks {
        std::function<void(QWidget* owner)> ShowOptions;  // "&Option....", toolbar "Properties"
        std::function<void(QWidget* owner)> ShowAbout;    // the Help menu's About item
    };

    // `appName` is the executable's settings name ("tervolan"); the placement lives under
    // "frmMain". The window is built hidden, centred at its designed size.
    frmMain(dictionary::Dictionary& dict, dictionary::SettingsStore& store, std::string appName,
            options::AppearanceSettings& appearance, QWidget* parent = nullptr);
    ~frmMain() override;

    void SetHooks(Hooks hooks) { hooks_ = std::move(hooks); }

    // The load sequence. Rebuilt: inex.txt was rebuilt and the caller tells the user and
    // ends. Throws dictionary::LoadError on a missing or malformed data file.
    dictionary::LoadOutcome Form_Load();

    void SetViewMode(std::int16_t index);
    void SizeControls(float y);
    void LayoutSinglePane(std::int16_t mode);
    // Reads the appearance settings and gives both panes their background.
    void LoadAppearanceSettings();
    void UpdateNavigation();
    // The lookup command: records the search box text, looks it up, shows the result.
    void LookupWord();
    void HistoryPrevious();
    void HistoryNext();
    // A double-click in a result pane; the lookup follows on the mouse-up.
    void PaneDblClick();
    // button: 1 left, 2 right.
    void PaneMouseUp(int button, QTextEdit* pane);
    // Shows one lookup's result: panes, search box selection, status text, view mode, and
    // the suggestions when nothing was found.
    void ShowLookupResult(const lookup::LookupResult& result);
    // Puts the word in the search box and looks it up as Enter would (a picked suggestion).
    void LookupPickedWord(const QString& word);
    // Opens "Keyboard Arab" where it was last left, in the user's Arabic font; its keys type
    // into the search box as if typed there.
    void ShowKeyboard();
    keyboard::ArabicKeyboard* Keyboard() const { return keyboard_; }
    // Offers the words that start with the search box text, from two letters on.
    void UpdateCompletions();
    // The word lists behind suggestions and completion, built at first use.
    const lookup::WordIndex& Words();

    // A later start asked for the window: restore it if minimized and bring it to the front.
    void BringToFront();
    // The shut-down sequence run directly (the tray menu's Exit).
    void ShutDown();
    // True once the shut-down has run (placement saved, other windows closed).
    bool IsShutDown() const { return unloaded_; }
    // Disable in the tray menu and in the Tool menu: one state, the watcher off when checked.
    void SetWatcherDisabled(bool disabled);

    // The outer placement in twips, normal (not maximized or minimized) size and position.
    Placement CurrentPlacement() const;
    TwipsScale Scale() const;
    const PaneLayout& Layout() const { return layout_; }
    const MainMenus& Menus() const { return menus_; }
    const dictionary::Dictionary& Dict() const { return dict_; }
    StudyCommands* Study() const { return study_; }

    SearchHistory History;
    std::vector<std::u16string>& HistoryList = History.HistoryList;
    std::int16_t& HistoryPos = History.HistoryPos;
    bool DblClickPending = false;
    std::int32_t FocusHelpContext = 0;
    QString HelpFile;
    // The help system once the load has set the help file; nullptr before.
    help::HelpSystem* Help() const { return help_.get(); }

    // The tray icon with its menu mnuPopUP, and the clipboard watcher it switches.
    popup::TrayIcon* NotifyIcon1 = nullptr;
    popup::ClipboardWatcher* tmrClipboard = nullptr;

    QComboBox* cmbCari = nullptr;
    ResultPane* txtterjemah_Fiil = nullptr;
    ResultPane* txtTerjemah_Isim = nullptr;
    SplitterBar* imgSplitter = nullptr;
    QFrame* picSplitter = nullptr;
    MainToolbar* Toolbar1 = nullptr;
    StatusPanels* SB = nullptr;
    // Opens the Tashrif window (Tool menu, toolbar, Ctrl+T, the Fiil pane's right-click menu).
    TashrifOpener* Tashrif = nullptr;
    SuggestionPanel* lstSaran = nullptr;
    CompletionList* lstLengkap = nullptr;

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private slots:
    void cmbCari_KeyPress(int keyAscii);
    void cmbCari_Click();
    void mnuFiilsaja_Click(int index) { SetViewMode(static_cast<std::int16_t>(index)); }
    void mnuSebelum_Click() { HistoryPrevious(); }
    void mnuSesudah_Click() { HistoryNext(); }
    void mnuSimpanKeFile_Click();
    void mnuSalin_Click();
    void mnuHapalan_Click();
    // "&Akar": every entry of the root of the line right-clicked, or of the line at the cursor.
    void mnuAkar_Click();
    void mnuOption_Click();
    void mnuNuravelHelp_Click();
    void mnuIndex_Click();
    void mnuSearch_Click();
    void mnuWhatThis_Click();
    void mnuDonasi_Click();
    void mnuHistory_Click();
    void mnuAboutNuravel_Click();
    void Toolbar1_ButtonClick(const QString& key);
    void Toolbar1_Click() { FocusHelpContext = 0; }
    void imgSplitter_MouseDown();
    void imgSplitter_MouseMove(int y);
    void imgSplitter_MouseUp();
    void mnuDisable_Click(bool checked);
    void mnuExit_Click() { ShutDown(); }
    // The watcher accepted a copied text: look it up and come to the front.
    void tmrClipboard_Timer(const QString& text);

  private:
    void CreateControls();
    void ConnectMenus();
    void SetUpTrayIcon();
    void HideWhatsThisIds();
    void RestorePlacement();
    void ApplyOuterGeometry(float leftTw, float topTw, float widthTw, float heightTw);
    void Form_Resize();
    void KeepOuterGeometry();
    void Form_Unload();
    void UpdateMetrics();
    void ApplyLayout();

    dictionary::Dictionary& dict_;
    dictionary::SettingsStore& store_;
    std::string appName_;
    options::AppearanceSettings& appearance_;
    Hooks hooks_;
    PaneLayout layout_;
    MainMenus menus_;
    SearchBox* searchBox_ = nullptr;
    PaneEvents* paneEvents_ = nullptr;
    StudyCommands* study_ = nullptr;
    // The line a right-click opened the menu on, for "&Akar".
    QTextEdit* akarPane_ = nullptr;
    std::optional<QPoint> akarPoint_;
    QWidget* client_ = nullptr;
    bool unloaded_ = false;
    // The outer geometry (pixels) to keep once the window manager's frame is known.
    std::optional<QRect> pendingOuter_;
    // The help beside the executable, and F1 / What's This over this window (from the load on).
    std::unique_ptr<help::HelpSystem> help_;
    std::unique_ptr<lookup::WordIndex> words_;
    // Suggestions and completion need the word lists; they are built beside the window after
    // each load so the first keystroke does not wait for them (a few hundred ms at capacity).
    std::future<std::unique_ptr<lookup::WordIndex>> wordsBuild_;
    keyboard::ArabicKeyboard* keyboard_ = nullptr;
    std::unique_ptr<help::ContextHelp> contextHelp_;
    help::FocusContextTracker* focusTracker_ = nullptr;
};

}  // namespace tervolan::mainwindow
