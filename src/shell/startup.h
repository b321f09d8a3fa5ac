// Main: refuse a second copy, show the splash, load frmMain (which may rebuild the index
// and end, or fail on a bad data file), close the splash, show the tip of the day when
// enabled, show the main window. StartUp runs the steps after the single-instance check.
#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "mainwindow/frm_main.h"

class QWidget;

namespace tervolan::dictionary {
class Dictionary;
class LoadError;
class SettingsStore;
}  // namespace tervolan::dictionary

namespace tervolan::shell {

// Where the windows of later parts attach; an unset hook is skipped.
struct StartupHooks {
    std::function<void()> ShowSplash;             // steps 2-3: show and fade in
    std::function<void()> CloseSplash;            // step 5
    std::function<void(QWidget* owner)> ShowTip;  // step 6, modal over the main window
    mainwindow::frmMain::Hooks Window;            // Options and About from the main window
};

// The hooks of the finished program, built for the data directory.
StartupHooks DefaultStartupHooks(const QString& dataDir);

// Modal messages of start-up; tests record them instead.
class UserMessages {
  public:
    virtual ~UserMessages() = default;
    virtual void Information(const QString& title, const QString& text) = 0;
    virtual void Error(const QString& title, const QString& text) = 0;
};

class MessageBoxes : public UserMessages {
  public:
    void Information(const QString& title, const QString& text) override;
    void Error(const QString& title, const QString& text) override;
};

struct StartupContext {
    dictionary::DataPlaces Places;
    dictionary::SettingsStore* Store = nullptr;
    std::string AppName;  // the executable's settings name
    StartupHooks Hooks;
    UserMessages* Messages = nullptr;
};

struct StartupResult {
    int ExitCode = 0;
    std::unique_ptr<dictionary::Dictionary> Dict;
    std::unique_ptr<mainwindow::frmMain> Window;  // null when start-up ended early
};

inline constexpr char kRebuiltTitle[] = "Selesai";
inline constexpr char kRebuiltText[] = "Selesai me-Reindex database";

// "Tervolan tidak dapat dimulai ... Berkas: mufrodat.txt / Baris: 12 / Masalah: ...".
QString LoadFailureText(const dictionary::LoadError& error);

// Steps 2 to 7. The window comes back shown; a rebuild ends with code 0, a load failure
// with 1, each after its message.
StartupResult StartUp(StartupContext& context);

// A later start may ask for the window while the splash or the tip is still up; the request
// is kept until the window is there and then brings it forward once.
class PendingActivation {
  public:
    void Request();
    void Attach(mainwindow::frmMain* window);

  private:
    mainwindow::frmMain* window_ = nullptr;
    bool pending_ = false;
};

// The program's entry point.
int Main(int argc, char** argv);

}  // namespace tervolan::shell
