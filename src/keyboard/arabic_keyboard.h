// "Keyboard Arab": a small window of Arabic keys for users without an Arabic layout. It never
// takes the focus, so the search box keeps its caret; the owner turns the signals into typing.
#pragma once

#include <QWidget>

#include "keyboard_layout.h"

class QAbstractButton;

namespace tervolan::keyboard {

class ArabicKeyboard : public QWidget {
    Q_OBJECT
  public:
    explicit ArabicKeyboard(QWidget* parent = nullptr);

    // The letters take the user's Arabic font; the labels of the other keys keep theirs.
    void SetArabicFont(const QFont& font);
    // The key with this accessible name, or nullptr.
    QAbstractButton* Key(const QString& name) const;

  signals:
    void TypeText(const QString& text);
    void Backspace();
    void Clear();
    void Enter();
    // The window was closed or hidden where it stood (top-left corner, as pos() gives it).
    void Hidden(const QPoint& position);

  protected:
    void hideEvent(QHideEvent* event) override;

  private:
    void CreateKeys();
    QList<QAbstractButton*> letterKeys_;
};

}  // namespace tervolan::keyboard
