// frmSplash: the frameless title window that fades in at the centre of the screen while the
// main window loads. Start-up: splash.ShowAndFadeIn(); ...load...; splash.close().
#pragma once

#include <QWidget>

#include "screen.h"

namespace tervolan::shell {

class frmSplash : public QWidget {
    Q_OBJECT
  public:
    explicit frmSplash(QWidget* parent = nullptr);

    // Makes the window almost transparent (alpha 1), shows and paints it at once, then fades
    // it in to full opacity. The pause is replaceable for tests.
    void ShowAndFadeIn(const PauseFunction& pause = PauseSeconds);

  protected:
    // The user cannot close the splash; start-up closes it with close() or delete.
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void CreateControls();
    void CentreOnScreen();
};

}  // namespace tervolan::shell
