/*
 * Builds a floating on-screen Arabic keyboard from the rows KeyboardRows supplies, with one tool
 * button per key, laid out right to left. Letter keys emit TypeText with their text, and the
 * backspace, clear and enter keys emit the signals of those names. The window never takes focus,
 * so the widget that receives these signals keeps the caret. Hiding the window reports its last
 * position through Hidden.
 */
#include "arabic_keyboard.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QHideEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace tervolan::keyboard {

ArabicKeyboard::ArabicKeyboard(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName("frmKeyboard");
    setWindowTitle(QStringLiteral("Keyboard Arab"));
    setAccessibleName(QStringLiteral("Keyboard Arab"));
    setAccessibleDescription("frmKeyboard");
    // A click must leave the focus, and the caret, in the search box.
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    // Without this, showing the keyboard would take activation away from the window being typed
    // in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setLayoutDirection(Qt::RightToLeft);
    CreateKeys();
}

void ArabicKeyboard::CreateKeys() {
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(4, 4, 4, 4);
    rows->setSpacing(2);
    for (const std::vector<KeyboardKey>& row : KeyboardRows()) {
        auto* line = new QHBoxLayout;
        line->setSpacing(2);
        for (const KeyboardKey& key : row) {
            auto* button = new QToolButton(this);
            const QString text = QString::fromStdU16String(std::u16string(key.text));
            const QString name = QString::fromUtf8(key.name.data(), key.name.size());
            // Marks alone do not show; on a tatweel they do.
            const bool mark =
                key.text.size() == 1 && key.text[0] >= u'\u064B' && key.text[0] <= u'\u0652';
            button->setText(mark ? QStringLiteral("\u0640") + text : text);
            button->setAccessibleName(name);
            button->setToolTip(name);
            button->setFocusPolicy(Qt::NoFocus);
            // Holding backspace repeats it; every other key fires once per click.
            button->setAutoRepeat(key.action == KeyAction::Backspace);
            button->setMinimumSize(34, 34);
            // The space key gets a minimum width of 160 instead of 34.
            if (key.text == u" ") button->setMinimumWidth(160);
            line->addWidget(button);
            switch (key.action) {
                case KeyAction::Type:
                    // Only typing keys go into letterKeys_, so SetArabicFont leaves the font of
                    // the action keys alone.
                    letterKeys_ << button;
                    connect(button, &QToolButton::clicked, this,
                            [this, text] { emit TypeText(text); });
                    break;
                case KeyAction::Backspace:
                    connect(button, &QToolButton::clicked, this, &ArabicKeyboard::Backspace);
                    break;
                case KeyAction::Clear:
                    connect(button, &QToolButton::clicked, this, &ArabicKeyboard::Clear);
                    break;
                case KeyAction::Enter:
                    connect(button, &QToolButton::clicked, this, &ArabicKeyboard::Enter);
                    break;
            }
        }
        rows->addLayout(line);
    }
}

void ArabicKeyboard::SetArabicFont(const QFont& font) {
    QFont f = font;
    // The size is clamped to 12 to 18 points: a 10-point font shows at 12 and a 24-point font at
    // 18. A pixel-sized font reports -1 and so gets 12.
    f.setPointSizeF(std::min<qreal>(std::max<qreal>(font.pointSizeF(), 12), 18));
    for (QAbstractButton* key : letterKeys_) key->setFont(f);
}

void ArabicKeyboard::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Emitted after the base handler, with the position the window had when it was hidden.
    emit Hidden(pos());
}

QAbstractButton* ArabicKeyboard::Key(const QString& name) const {
    // Keys are matched by accessible name, which is the key's name from KeyboardRows; the first
    // match wins, and an unknown name gives nullptr.
    for (QAbstractButton* key : findChildren<QAbstractButton*>())
        if (key->accessibleName() == name) return key;
    return nullptr;
}

}  // namespace tervolan::keyboard
