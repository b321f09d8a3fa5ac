// Start-up from the data directory to the shown main window, with its two early ends.
#include "shell/startup.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <map>

#include "dictionary/settings_store.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/result_pane.h"
#include "mainwindow/staged_data.h"
#include "mainwindow/status_panels.h"
#include "popup/tray_icon.h"

namespace tervolan::shell {
namespace {

// Records each message as "kind:title:text", so tests can compare whole messages as plain strings.
class RecordingMessages : public UserMessages {
  public:
    void Information(const QString& title, const QString& text) override {
        shown.push_back("info:" + title + ":" + text);
    }
    void Error(const QString& title, const QString& text) override {
        shown.push_back("error:" + title + ":" + text);
    }
    std::vector<QString> shown;
};

class StartupTest : public ::testing::Test {
  protected:
    // Each test starts from a fresh copy of the staged data files.
    void SetUp() override { tervolan::testing::CopyStagedData(dir); }

    StartupResult Run() {
        // The hooks start empty and are filled in below. "tervolan" is also the application
        // section that the tips switch is read from.
        StartupContext context{
            dictionary::DataPlaces::InFolder(dir.path()), &store, "tervolan", {}, &messages};
        context.Hooks.ShowSplash = [this] { steps.push_back("splash"); };
        context.Hooks.CloseSplash = [this] { steps.push_back("close splash"); };
        // Records whether the owner window was still hidden when the tip appeared.
        context.Hooks.ShowTip = [this](QWidget* owner) {
            steps.push_back(owner && !owner->isVisible() ? "tip over hidden window" : "tip");
        };
        return StartUp(context);
    }

    tervolan::testing::TempDataDir dir;
    dictionary::MemorySettingsStore store;
    RecordingMessages messages;
    std::vector<std::string> steps;
};

TEST_F(StartupTest, SplashThenTipThenTheWindow) {
    StartupResult r = Run();
    ASSERT_NE(r.Window, nullptr);
    EXPECT_TRUE(r.Window->isVisible());
    EXPECT_EQ(r.Window->windowTitle(), "Tervolan v2.0");
    // The splash closes before the tip, and the tip opens over the main window before that window
    // is shown.
    EXPECT_EQ(steps,
              (std::vector<std::string>{"splash", "close splash", "tip over hidden window"}));
    EXPECT_TRUE(messages.shown.empty());
    r.Window->hide();
}

// Exit in the tray menu while the start-up tip is open: the normal shut-down runs (the
// placement is saved, the tip closes) and no window is left to show.
TEST_F(StartupTest, ExitFromTheTrayDuringTheTipEndsTheProgram) {
    StartupContext context{
        dictionary::DataPlaces::InFolder(dir.path()), &store, "tervolan", {}, &messages};
    bool tipClosed = false;
    // The tip is a window-modal dialog whose event loop runs inside ShowTip, just as a real tip
    // would.
    context.Hooks.ShowTip = [&](QWidget* owner) {
        auto* window = qobject_cast<mainwindow::frmMain*>(owner);
        ASSERT_NE(window, nullptr);
        QDialog tip(owner);
        tip.setWindowModality(Qt::WindowModal);
        QObject::connect(&tip, &QDialog::finished, [&] { tipClosed = true; });
        // A zero-delay timer fires inside tip.exec()'s loop, so Exit arrives while the tip is
        // still open.
        QTimer::singleShot(0, window, [window] { window->NotifyIcon1->mnuExit()->trigger(); });
        tip.exec();
    };
    StartupResult r = StartUp(context);
    EXPECT_EQ(r.Window, nullptr);
    EXPECT_EQ(r.ExitCode, 0);
    EXPECT_TRUE(tipClosed);
    // The shut-down saved the placement, as the close box would.
    EXPECT_NE(store.GetSetting("frmMain", "Width", "Width", ""), "");
    EXPECT_NE(store.GetSetting("frmMain", "Splitter", "Splitter", ""), "");
}

TEST_F(StartupTest, ASecondStartDuringTheSplashOrTipBringsTheWindowForwardOnceShown) {
    StartupResult r = Run();
    ASSERT_NE(r.Window, nullptr);
    r.Window->showMinimized();
    QCoreApplication::processEvents();
    PendingActivation activation;
    // Before Attach, the request is only stored; Attach then restores the minimized window.
    activation.Request();  // before the window is there: remembered
    EXPECT_TRUE(r.Window->isMinimized());
    activation.Attach(r.Window.get());
    EXPECT_FALSE(r.Window->isMinimized());
    r.Window->showMinimized();
    QCoreApplication::processEvents();
    activation.Request();  // afterwards: at once
    EXPECT_FALSE(r.Window->isMinimized());
    r.Window->hide();
}

TEST_F(StartupTest, TheTipsSwitchDecides) {
    const struct {
        const char* stored;
        bool tip;
    } cases[] = {{"0", false}, {"1", true}, {"2", true},
                 {"-1", true}, {"7", true}, {"tidak", true}};
    for (const auto& c : cases) {
        store.SaveSetting("tervolan", "Options", "Show Tips at Startup", c.stored);
        steps.clear();
        StartupResult r = Run();
        ASSERT_NE(r.Window, nullptr);
        // With the tip there are three steps: splash, close splash, tip. Without it there are two.
        EXPECT_EQ(steps.size(), c.tip ? 3u : 2u) << c.stored;
        r.Window->hide();
    }
}

TEST_F(StartupTest, FirstStartWithoutIndexRebuildsTellsAndEnds) {
    // Without inex.txt, start-up rebuilds the index, shows one information message and returns no
    // window with exit code 0. Size stays unstored and Width stays empty, because no shut-down
    // ran.
    std::filesystem::remove(dir.path() / "inex.txt");
    StartupResult r = Run();
    EXPECT_EQ(r.Window, nullptr);
    EXPECT_EQ(r.ExitCode, 0);
    EXPECT_EQ(messages.shown, std::vector<QString>{"info:Selesai:Selesai me-Reindex database"});
    EXPECT_TRUE(dir.Exists("inex.txt"));
    EXPECT_EQ(store.GetSetting("frmMain", "Size", "Size", "<absent>"), "<absent>");
    EXPECT_TRUE(store.GetSetting("frmMain", "Width", "Width", "").empty());  // no shut-down

    messages.shown.clear();
    // The rebuilt index is now on disk, so the second run opens the window without a message.
    StartupResult next = Run();
    ASSERT_NE(next.Window, nullptr);
    EXPECT_TRUE(messages.shown.empty());
    next.Window->hide();
}

TEST_F(StartupTest, AChangedVocabularyIsReindexedWhateverTheSettingsSay) {
    // Size is set to the vocabulary's byte count, and the edit below keeps that count. The reindex
    // still happens, so the change check does not rest on the size alone.
    store.SaveSetting("frmMain", "Size", "Size",
                      std::to_string(std::filesystem::file_size(dir.path() / "mufrodat.txt")));
    std::string vocabulary = dir.Read("mufrodat.txt");
    vocabulary[vocabulary.find("makan")] = 'M';  // same length
    dir.WriteBytes("mufrodat.txt", vocabulary);
    StartupResult r = Run();
    EXPECT_EQ(r.Window, nullptr);
    EXPECT_EQ(messages.shown, std::vector<QString>{"info:Selesai:Selesai me-Reindex database"});
}

// A folder the program cannot write (an install, a write-protected stick) still starts,
// with a missing or a stale index, and looks words up correctly.
TEST_F(StartupTest, AReadOnlyFolderStartsAndBuildsTheIndexInMemory) {
    // Two variants: the index is removed, or the index goes stale because the vocabulary's first
    // line is dropped.
    for (const char* index : {"missing", "stale"}) {
        tervolan::testing::TempDataDir folder;
        tervolan::testing::CopyStagedData(folder);
        if (std::string(index) == "missing") {
            std::filesystem::remove(folder.path() / "inex.txt");
        } else {
            std::string v = folder.Read("mufrodat.txt");
            folder.WriteBytes("mufrodat.txt", v.substr(v.find("\r\n") + 2));
        }
        // Snapshot of every file's bytes, compared after the run to show nothing in the folder was
        // written.
        std::map<std::string, std::string> before;
        for (const auto& e : std::filesystem::directory_iterator(folder.path()))
            before[e.path().filename().string()] = folder.Read(e.path().filename().string());
        {
            tervolan::testing::ReadOnlyFolder readOnly(folder.path());
            // If the folder can still be written, the test stops here, since it would then prove
            // nothing.
            ASSERT_TRUE(readOnly.Refuses());
            StartupContext context{
                dictionary::DataPlaces::InFolder(folder.path()), &store, "tervolan", {}, &messages};
            StartupResult r = StartUp(context);
            ASSERT_NE(r.Window, nullptr) << index;
            EXPECT_TRUE(messages.shown.empty()) << index;
            // The status bar reports that the data folder cannot be written, in place of a message
            // box.
            EXPECT_TRUE(r.Window->SB->Text().startsWith("Folder data tidak dapat ditulis"))
                << r.Window->SB->Text().toStdString();
            r.Window->cmbCari->setEditText(QStringLiteral("كتاب"));
            r.Window->LookupWord();
            EXPECT_TRUE(r.Window->txtTerjemah_Isim->toPlainText().contains("buku")) << index;
            // The window is closed inside the read-only scope, so any shut-down writes also meet
            // the protected folder.
            r.Window->close();
        }
        std::map<std::string, std::string> after;
        for (const auto& e : std::filesystem::directory_iterator(folder.path()))
            after[e.path().filename().string()] = folder.Read(e.path().filename().string());
        EXPECT_EQ(after, before) << index;
    }
}

TEST_F(StartupTest, ABadDataFileIsReportedWithFileLineAndReason) {
    const std::string vocabulary = dir.Read("mufrodat.txt");
    dir.WriteBytes("mufrodat.txt", "1,\"makan\",\"x\",\"y\"\r\n300,\"a\",\"b\",\"c\"\r\n");
    StartupResult r = Run();
    EXPECT_EQ(r.Window, nullptr);
    EXPECT_EQ(r.ExitCode, 1);
    ASSERT_EQ(messages.shown.size(), 1u);
    const QString& m = messages.shown[0];
    EXPECT_TRUE(m.startsWith("error:Nuravel:")) << m.toStdString();
    EXPECT_TRUE(m.contains("Berkas: mufrodat.txt")) << m.toStdString();
    EXPECT_TRUE(m.contains("Baris: 2")) << m.toStdString();
    EXPECT_TRUE(m.contains("300")) << m.toStdString();
    EXPECT_EQ(steps, (std::vector<std::string>{"splash", "close splash"}));
}

TEST_F(StartupTest, AMissingDataFileIsReported) {
    for (const char* name : {"Dict.txt", "Abjad.txt", "mufrodat.txt"}) {
        // The staged files are copied again each round, so only the one named file is missing.
        tervolan::testing::CopyStagedData(dir);
        std::filesystem::remove(dir.path() / name);
        messages.shown.clear();
        StartupResult r = Run();
        EXPECT_EQ(r.Window, nullptr) << name;
        EXPECT_EQ(r.ExitCode, 1) << name;
        ASSERT_EQ(messages.shown.size(), 1u) << name;
        EXPECT_TRUE(messages.shown[0].contains(QString("Berkas: ") + name))
            << messages.shown[0].toStdString();
    }
}

}  // namespace
}  // namespace tervolan::shell
