// The clipboard pop-up: looks at the clipboard on every change notification (and once when
// started or switched back on) and emits textAccepted for short Arabic text. tmrClipboard is
// the on/off switch and, where the platform sends no change notification, a slow poll.
#pragma once

#include <QObject>
#include <QTimer>
#include <memory>

#include "clipboard_tick.h"

class QClipboard;
class QWidget;

namespace tervolan::popup {

// The application clipboard (plain text only).
class QtClipboardSource : public ClipboardSource {
  public:
    explicit QtClipboardSource(QClipboard* clipboard) : clipboard_(clipboard) {}
    std::optional<bool> HasPlainText() override;
    std::optional<std::u16string> Text() override;

  private:
    QClipboard* clipboard_;
};

class ClipboardWatcher : public QObject {
    Q_OBJECT
  public:
    // Without a source, watches the application clipboard.
    explicit ClipboardWatcher(QObject* parent = nullptr,
                              std::unique_ptr<ClipboardSource> source = nullptr);

    // Switches the watcher on (with one tick at once) or off.
    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }
    const std::u16string& lastClipboardText() const { return LastClipboardText; }
    // The poll interval, 0 where change notifications make a poll unnecessary.
    int pollInterval() const { return tmrClipboard.interval(); }

  public slots:
    void tick();

  signals:
    void textAccepted(const QString& text);

  private:
    std::unique_ptr<ClipboardSource> source_;
    QTimer tmrClipboard;
    bool enabled_ = false;
    bool notified_ = false;
    std::u16string LastClipboardText;
};

// Brings a top-level window in front of whatever the user works in: restored when minimized,
// shown, raised and activated; nothing when it is already the active window.
void ForceForeground(QWidget* window);

}  // namespace tervolan::popup
