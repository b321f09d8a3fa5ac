#include "startup.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

#include "dictionary/dictionary.h"
#include "dictionary/load_error.h"
#include "font_substitutions.h"
#include "options/appearance_settings.h"
#include "options/setting_values.h"
#include "options/tips_setting.h"
#include "qsettings_store.h"
#include "single_instance.h"
#include "user_folders.h"

namespace tervolan::shell {
namespace {

void Show(QMessageBox::Icon icon, const QString& title, const QString& text) {
    QMessageBox box(icon, title, text, QMessageBox::Ok);
    box.exec();
}

void CloseSplash(const StartupHooks& hooks) {
    if (hooks.CloseSplash) hooks.CloseSplash();
}

}  // namespace

void MessageBoxes::Information(const QString& title, const QString& text) {
    Show(QMessageBox::Information, title, text);
}

void MessageBoxes::Error(const QString& title, const QString& text) {
    // Also on standard error: for logs, starts from a terminal, and scripts that check why.
    std::fprintf(stderr, "%s\n", qUtf8Printable(text));
    std::fflush(stderr);
    Show(QMessageBox::Critical, title, text);
}

QString LoadFailureText(const dictionary::LoadError& error) {
    const QString line =
        error.line() > 0 ? QString::number(error.line()) : QStringLiteral("(seluruh berkas)");
    return QStringLiteral(
               "Tervolan tidak dapat dimulai karena sebuah berkas data hilang atau rusak.\n\n"
               "Berkas: %1\nBaris: %2\nMasalah: %3")
        .arg(QString::fromStdString(error.file()), line, QString::fromStdString(error.reason()));
}

StartupResult StartUp(StartupContext& context) {
    const StartupHooks& hooks = context.Hooks;
    if (hooks.ShowSplash) hooks.ShowSplash();

    StartupResult result;
    result.Dict = std::make_unique<dictionary::Dictionary>(context.Places);
    auto window = std::make_unique<mainwindow::frmMain>(
        *result.Dict, *context.Store, context.AppName, options::SharedAppearance());
    window->SetHooks(hooks.Window);

    dictionary::LoadOutcome outcome;
    try {
        outcome = window->Form_Load();
    } catch (const dictionary::LoadError& e) {
        // The message must not hide behind the splash.
        CloseSplash(hooks);
        context.Messages->Error(mainwindow::kApplicationTitle, LoadFailureText(e));
        result.ExitCode = 1;
        return result;
    } catch (const std::exception& e) {
        CloseSplash(hooks);
        context.Messages->Error(
            mainwindow::kApplicationTitle,
            QStringLiteral("Tervolan tidak dapat dimulai.\n\nMasalah: %1").arg(e.what()));
        result.ExitCode = 1;
        return result;
    }
    if (outcome == dictionary::LoadOutcome::Rebuilt) {
        CloseSplash(hooks);
        context.Messages->Information(kRebuiltTitle, kRebuiltText);
        return result;
    }

    CloseSplash(hooks);
    // One reading of the switch for start-up and the Options dialog: 0 off, 1 or 2 on,
    // anything else on.
    if (options::ShowTipsAtStartup(*context.Store, context.AppName) && hooks.ShowTip)
        hooks.ShowTip(window.get());
    // Exit from the tray while the tip was open has already shut the program down.
    if (window->IsShutDown()) return result;
    window->show();
    result.Window = std::move(window);
    return result;
}

void PendingActivation::Request() {
    if (window_)
        window_->BringToFront();
    else
        pending_ = true;
}

void PendingActivation::Attach(mainwindow::frmMain* window) {
    window_ = window;
    if (window_ && pending_) window_->BringToFront();
    pending_ = false;
}

int Main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The Wayland app id: how the desktop ties the window to its menu entry and icon. On X11
    // Qt names the window class after the program ("tervolan"), which the menu entry's
    // StartupWMClass names in turn.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
    RegisterFontSubstitutions();

    SingleInstance instance(SingleInstance::KeyFor(QCoreApplication::applicationFilePath()));
    if (!instance.TryBecomeFirst() && instance.ActivatePrevInstance()) return 0;

    QSettingsStore store;
    MessageBoxes messages;
    const dictionary::DataPlaces places = dictionary::DataPlaces::Find(
        std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String()),
        StandardUserFolders());
    StartupContext context{
        places, &store, ExecutableAppName(),
        DefaultStartupHooks(QString::fromStdU16String(places.ShippedDir().u16string())), &messages};
    PendingActivation activation;
    QObject::connect(&instance, &SingleInstance::ActivationRequested, &app,
                     [&activation] { activation.Request(); });
    StartupResult started = StartUp(context);
    if (!started.Window) return started.ExitCode;
    activation.Attach(started.Window.get());
    return app.exec();
}

}  // namespace tervolan::shell
