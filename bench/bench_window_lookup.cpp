// Lookup latency in the main window over the shipped vocabulary: from Enter in the search
// box until both panes hold their formatted text (history, list, navigation included), and
// the same plus one paint of the shown window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "dictionary/dictionary.h"
#include "dictionary/settings_store.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/status_panels.h"
#include "options/appearance_settings.h"

namespace fs = std::filesystem;
using namespace tervolan;

namespace {

struct Window {
    QTemporaryDir dir;
    dictionary::MemorySettingsStore store;
    options::AppearanceSettings appearance;
    std::unique_ptr<dictionary::Dictionary> dict;
    std::unique_ptr<mainwindow::frmMain> w;
};

Window& TheWindow() {
    static std::unique_ptr<Window> win;
    if (win) return *win;
    win = std::make_unique<Window>();
    const fs::path stage(TERVOLAN_STAGE_DIR);
    const fs::path dir(win->dir.path().toStdString());
    // The guard too: without it the window rebuilds the index at load and, as at a real
    // start, waits for a restart before it uses it, so Arabic lookups would all miss.
    for (const char* name :
         {"mufrodat.txt", "Dict.txt", "Abjad.txt", "Akar.txt", "inex.txt", "inex.guard"})
        fs::copy_file(stage / name, dir / name);
    win->dict = std::make_unique<dictionary::Dictionary>(dir);
    win->w =
        std::make_unique<mainwindow::frmMain>(*win->dict, win->store, "tervolan", win->appearance);
    if (win->w->Form_Load() != dictionary::LoadOutcome::Loaded) {
        std::fprintf(stderr, "the staged data did not load as at a normal start\n");
        std::exit(1);
    }
    win->w->show();
    QApplication::processEvents();
    return *win;
}

// args: 0 "كتب" (typical Arabic), 1 "makan" (Indonesian scan), 2 "*" (3,001 lines);
// range(1) 1 adds a synchronous paint of the window.
const char16_t* const kWords[] = {u"كتب", u"makan", u"*"};

void BM_EnterToPanesFormatted(benchmark::State& state) {
    Window& win = TheWindow();
    const QString word = QString::fromStdU16String(kWords[state.range(0)]);
    const bool paint = state.range(1) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh history each time, so the list rebuilt after Enter stays one row long.
        win.w->History.Reset();
        win.w->cmbCari->clear();
        win.w->cmbCari->setEditText(word);
        state.ResumeTiming();
        QTest::keyClick(win.w->cmbCari, Qt::Key_Return);
        if (paint) win.w->repaint();
    }
    state.SetLabel(win.w->SB->Text().toStdString());
}
BENCHMARK(BM_EnterToPanesFormatted)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
