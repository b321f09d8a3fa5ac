/*
 * Builds the splash window from a layout given in twips: the constructor fixes the size, puts the
 * picture, title, line and credit on one panel and centres the window on its screen. ShowAndFadeIn
 * starts it almost transparent and fades it in; key presses are swallowed and window-system close
 * requests ignored, so only the program's own close ends it.
 */
#include "splash.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

#include "dialogs/artwork.h"
#include "dialogs/contact_details.h"

namespace tervolan::shell {
namespace {

// The design is laid out in twips, 15 to a pixel at the usual screen density.
constexpr int Px(int twips) {
    // Rounds to the nearest pixel and mirrors that for negatives: 5970 twips give (5970 + 7) / 15
    // = 398 px, and -780 gives -52.
    return twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15);
}

void Name(QWidget* w, const char* given, const QString& accessibleName = {}) {
    w->setObjectName(QString::fromLatin1(given));
    w->setAccessibleDescription(QString::fromLatin1(given));
    if (!accessibleName.isEmpty()) w->setAccessibleName(accessibleName);
}

void SetTextColor(QWidget* w, const QColor& color) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, color);
    w->setPalette(p);
}

}  // namespace

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setAccessibleDescription(QStringLiteral("frmSplash"));
    setAccessibleName(QStringLiteral("Layar pembuka Tervolan"));
    setWindowTitle(QString());
    // 398 by 93 pixels.
    setFixedSize(Px(5970), Px(1395));
    CreateControls();
    CentreOnScreen();
}

void frmSplash::CreateControls() {
    // The panel fills the window and draws the fixed frame the window itself lacks.
    auto* panel = new QFrame(this);
    Name(panel, "Picture1", QStringLiteral("Panel"));
    panel->setGeometry(rect());
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setLineWidth(2);
    panel->setAutoFillBackground(true);
    QPalette grey = panel->palette();
    grey.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    panel->setPalette(grey);

    auto* Picture2 = new QLabel(panel);
    Name(Picture2, "Picture2", QStringLiteral("Gambar hiasan"));
    // The negative offsets put part of the picture outside the panel, where it is cut off; the
    // pixmap is made at the label's own size, 65 by 153 px.
    Picture2->setGeometry(Px(-30), Px(-780), Px(975), Px(2295));
    Picture2->setPixmap(dialogs::StarBandPixmap(Picture2->size()));

    auto* Label1 = new QLabel(QStringLiteral("TERVOLAN    v2.0"), panel);
    Name(Label1, "Label1");
    QFont title;
    title.setFamilies({QStringLiteral("Arial Narrow"), QStringLiteral("Liberation Sans Narrow"),
                       QStringLiteral("DejaVu Sans Condensed")});
    title.setPointSizeF(14.25);
    title.setBold(true);
    Label1->setFont(title);
    SetTextColor(Label1, QColor(0, 0, 0xFF));
    Label1->move(Px(1650), Px(270));
    Label1->adjustSize();

    auto* Line1 = new QFrame(panel);
    Name(Line1, "Line1", QStringLiteral("Garis"));
    Line1->setFrameShape(QFrame::NoFrame);
    Line1->setAutoFillBackground(true);
    QPalette dark = Line1->palette();
    dark.setColor(QPalette::Window, QColor(0x40, 0x40, 0x40));
    Line1->setPalette(dark);
    // Runs from x 20 to Px(6000) = 400, past the 398 px window, and is one pixel high.
    Line1->setGeometry(Px(300), Px(750), Px(6000) - Px(300), 1);
    // The line starts behind the picture, as the design has it.
    Picture2->raise();

    auto* Label2 = new QLabel(QString::fromUtf8(dialogs::kCreditLine), panel);
    Name(Label2, "Label2");
    QFont credit;
    credit.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    credit.setPointSizeF(6.75);
    credit.setBold(true);
    Label2->setFont(credit);
    SetTextColor(Label2, QColor(0, 0, 0xC0));
    Label2->move(Px(1860), Px(900));
    Label2->adjustSize();
}

void frmSplash::CentreOnScreen() {
    if (QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        // Aligning the centres puts the window in the middle of the screen's available area;
        // without a screen it stays where it is.
        move(area.center() - rect().center());
    }
}

void frmSplash::ShowAndFadeIn(const PauseFunction& pause) {
    // Alpha 1 keeps it nearly invisible while it is shown and painted; the fade then goes from 17
    // up to 255.
    SetWindowAlpha(this, 1);
    show();
    repaint();
    FadeWindowIn(this, pause);
}

void frmSplash::keyPressEvent(QKeyEvent* event) {
    // Every key is accepted and nothing else is done, so typing has no effect on the splash.
    event->accept();
}

void frmSplash::closeEvent(QCloseEvent* event) {
    // Only the program's own close() ends the splash, never the window manager's close.
    if (event->spontaneous())
        event->ignore();
    else
        event->accept();
}

}  // namespace tervolan::shell
