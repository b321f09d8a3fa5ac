#include "clipboard_watcher.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QWidget>

namespace tervolan::popup {
namespace {

// X11 and Windows report every clipboard change; elsewhere (macOS, Wayland without focus)
// changes by other programs may go unreported, so a poll stands in.
bool PlatformNotifiesClipboardChanges() {
    const QString platform = QGuiApplication::platformName();
    return platform == "xcb" || platform == "windows" || platform == "offscreen" ||
           platform == "minimal";
}

// A poll costs a clipboard read on each fire; 250 ms keeps a copy feeling instant while an
// idle program stays near zero CPU.
constexpr int kFallbackPollMs = 250;

}  // namespace

std::optional<bool> QtClipboardSource::HasPlainText() {
    const QMimeData* data = clipboard_->mimeData(QClipboard::Clipboard);
    if (!data) return std::nullopt;
    return data->hasText();
}

std::optional<std::u16string> QtClipboardSource::Text() {
    const QMimeData* data = clipboard_->mimeData(QClipboard::Clipboard);
    if (!data) return std::nullopt;
    return data->text().toStdU16String();
}

ClipboardWatcher::ClipboardWatcher(QObject* parent, std::unique_ptr<ClipboardSource> source)
    : QObject(parent), source_(std::move(source)) {
    tmrClipboard.setObjectName("tmrClipboard");
    if (!source_) {
        QClipboard* clipboard = QGuiApplication::clipboard();
        source_ = std::make_unique<QtClipboardSource>(clipboard);
        notified_ = PlatformNotifiesClipboardChanges();
        connect(clipboard, &QClipboard::dataChanged, this, [this] {
            if (enabled_) tick();
        });
    }
    tmrClipboard.setInterval(notified_ ? 0 : kFallbackPollMs);
    connect(&tmrClipboard, &QTimer::timeout, this, &ClipboardWatcher::tick);
}

void ClipboardWatcher::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (!on) {
        tmrClipboard.stop();
        return;
    }
    if (!notified_) tmrClipboard.start();
    tick();
}

void ClipboardWatcher::tick() {
    if (!enabled_) return;
    if (auto text = ClipboardTick(*source_, LastClipboardText))
        emit textAccepted(QString::fromStdU16String(*text));
}

void ForceForeground(QWidget* window) {
    if (!window) return;
    const bool minimized = window->isMinimized();
    if (!minimized && window->isVisible() && window->isActiveWindow()) return;
    if (minimized)
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace tervolan::popup
