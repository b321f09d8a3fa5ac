// The windows that attach to start-up and to the main window: splash (steps 2-3 and 5),
// tip of the day (step 6), Options and About. Each is wired here once it exists.
#include <memory>

#include "dialogs/about_dialog.h"
#include "dialogs/tip_dialog.h"
#include "options/appearance_settings.h"
#include "options/options_dialog.h"
#include "qsettings_store.h"
#include "splash.h"
#include "startup.h"

namespace tervolan::shell {

StartupHooks DefaultStartupHooks(const QString& dataDir) {
    StartupHooks hooks;
    auto splash = std::make_shared<std::unique_ptr<frmSplash>>();
    hooks.ShowSplash = [splash] {
        *splash = std::make_unique<frmSplash>();
        (*splash)->ShowAndFadeIn();
    };
    hooks.CloseSplash = [splash] {
        if (*splash) (*splash)->close();
        splash->reset();
    };
    hooks.ShowTip = [dataDir](QWidget* owner) { dialogs::ShowTipOfTheDay(owner, dataDir); };
    hooks.Window.ShowOptions = [](QWidget* owner) {
        QSettingsStore store;
        options::ShowOptions(owner, options::SharedAppearance(), store, ExecutableAppName());
    };
    hooks.Window.ShowAbout = [](QWidget* owner) {
        auto* window = qobject_cast<mainwindow::frmMain*>(owner);
        dialogs::ShowAbout(owner, window ? window->Dict().IndexUpperBound() : 0);
    };
    return hooks;
}

}  // namespace tervolan::shell
