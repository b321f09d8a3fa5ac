/*
 * Builds the About dialog with every control at a fixed position given in twips and converted to
 * pixels. The constructor creates the controls, then fills the version line, then sets the count
 * to 0. ShowAbout later replaces the count before it runs the dialog. SetIndexCount places the
 * count from Label8's final geometry, so Label8's text must be set before it is called. The e-mail
 * link goes to SendMail, which uses the injected opener when there is one and the desktop handler
 * otherwise, and beeps and shows an error box when neither starts.
 */
#include "about_dialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "artwork.h"
#include "contact_details.h"
#include "mail_link.h"
#include "sys_info.h"

namespace tervolan::dialogs {
namespace {

// The design is laid out in twips, 15 to a pixel at the usual screen density.
constexpr int Px(int twips) {
    // Rounds to the nearest pixel: 22 twips gives 29/15 = 1, and 23 gives 30/15 = 2.
    return (twips + 7) / 15;
}

// The given identifier becomes both the object name and the accessible description. The accessible
// name is set only when a non-empty one is passed.
void Name(QWidget* w, const char* given, const QString& accessibleName = {}) {
    w->setObjectName(QString::fromLatin1(given));
    w->setAccessibleDescription(QString::fromLatin1(given));
    if (!accessibleName.isEmpty()) w->setAccessibleName(accessibleName);
}

// The families are tried in order, so a later family only stands in when an earlier one is not
// available.
QFont DesignFont(const QStringList& families, qreal points, bool bold = false) {
    QFont f;
    f.setFamilies(families);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Plain text keeps label content from being read as markup. adjustSize then sizes the label to its
// text at the converted position.
QLabel* PlaceLabel(QWidget* parent, const char* given, const QString& text, int x, int y) {
    auto* label = new QLabel(text, parent);
    Name(label, given);
    label->setTextFormat(Qt::PlainText);
    label->move(Px(x), Px(y));
    label->adjustSize();
    return label;
}

}  // namespace

QString VersionLine(int major, int minor, int revision) {
    return QStringLiteral("Kosakata versi %1.%2.%3 berjumlah: ")
        .arg(major)
        .arg(minor)
        .arg(revision);
}

frmAbout::frmAbout(QWidget* owner, UrlOpener openUrl)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      openUrl_(std::move(openUrl)) {
    setObjectName(QStringLiteral("frmAbout"));
    setAccessibleDescription(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Tervolan v2.0"));
    setFont(DesignFont({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")}, 8.25));
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, QColor(0x40, 0x40, 0x40));
    setPalette(pal);
    // Label1 and Label8 stay null until CreateControls runs, so it has to come before the lines
    // that use them.
    CreateControls();
    Label8->setText(
        VersionLine(TERVOLAN_VERSION_MAJOR, TERVOLAN_VERSION_MINOR, TERVOLAN_VERSION_PATCH));
    Label8->adjustSize();
    // The count starts at 0. This call also places Label1 beside the version line, now that the
    // line's width is known.
    SetIndexCount(0);
}

void frmAbout::CreateControls() {
    // The dialog is 445 by 146 pixels.
    const int width = Px(6675);
    const int height = Px(2190);

    auto* Picture1 = new QLabel(this);
    Name(Picture1, "Picture1", QStringLiteral("Gambar hiasan"));
    Picture1->setGeometry(0, 0, Px(1110), height);
    // The band is drawn at the size the label was just given.
    Picture1->setPixmap(StarBandPixmap(Picture1->size()));

    auto* Label3 = PlaceLabel(this, "Label3", QStringLiteral("TERVOLAN   v2.0"), 1320, 300);
    Label3->setFont(
        DesignFont({QStringLiteral("Arial Narrow"), QStringLiteral("Liberation Sans Narrow"),
                    QStringLiteral("DejaVu Sans Condensed")},
                   12, true));
    Label3->adjustSize();

    Label8 = PlaceLabel(this, "Label8", QString(), 1320, 675);

    Label1 = PlaceLabel(this, "Label1", QString(), 3945, 555);
    Label1->setFont(DesignFont({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")}, 14.25));
    QPalette blue = Label1->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 0xFF));
    Label1->setPalette(blue);

    // The etched separator: a dark line with a light one just below it.
    for (int i = 0; i < 2; ++i) {
        auto* line = new QFrame(this);
        Name(line, i == 0 ? "Line1(0)" : "Line1(1)", QStringLiteral("Garis pemisah"));
        line->setFrameShape(QFrame::NoFrame);
        line->setAutoFillBackground(true);
        QPalette p = line->palette();
        p.setColor(QPalette::Window, i == 0 ? QColor(0x80, 0x80, 0x80) : QColor(0xE0, 0xE0, 0xE0));
        line->setPalette(p);
        // Each line starts at the picture's right edge and runs to the dialog's edge. It is one
        // pixel tall, and the second sits one pixel below the first.
        line->setGeometry(Picture1->width(), Px(1200) + i, width - Picture1->width(), 1);
    }

    auto* Label4 = PlaceLabel(this, "Label4", QStringLiteral("e-Mail"), 1365, 1470);
    auto* Label5 = PlaceLabel(this, "Label5", QStringLiteral("No. Hp"), 1365, 1740);
    for (QLabel* l : {Label4, Label5}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->adjustSize();
    }

    const QString email = QString::fromUtf8(kAuthorEmail);
    Label2 = new QLabel(this);
    Name(Label2, "Label2", email);
    Label2->setTextFormat(Qt::RichText);
    // The address is HTML-escaped before it goes into rich text. With external links turned off, a
    // click only emits linkActivated, so it reaches SendMail and Qt never opens the "#mail"
    // target.
    Label2->setText(QStringLiteral("<a href=\"#mail\" style=\"color:#0000ff\">%1</a>")
                        .arg(email.toHtmlEscaped()));
    Label2->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    Label2->setOpenExternalLinks(false);
    Label2->setCursor(Qt::PointingHandCursor);
    Label2->setToolTip(QStringLiteral("Kirim e-mail"));
    // The values follow their captions, whatever width the available bold font gives those.
    const int valueLeft =
        qMax(Px(1995), qMax(Label4->geometry().right(), Label5->geometry().right()) + 8);
    Label2->move(valueLeft, Px(1470));
    Label2->adjustSize();
    connect(Label2, &QLabel::linkActivated, this, [this] { SendMail(); });

    auto* Label7 = PlaceLabel(this, "Label7", QString::fromUtf8(kAuthorPhone), 1995, 1755);
    // The phone number keeps its own y but takes the same left edge as the address.
    Label7->move(valueLeft, Label7->y());

    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Name(Command1, "Command1");
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

    Command2 = new QPushButton(QStringLiteral("&System Info..."), this);
    Name(Command2, "Command2");
    Command2->setAutoDefault(false);
    connect(Command2, &QPushButton::clicked, this, [this] { StartSysInfo(this); });

    // Both buttons are 445 − 320 − 8 = 117 pixels wide.
    const int buttonWidth = width - Px(4800) - 8;
    Command1->setGeometry(Px(4800), Px(1320), buttonWidth, 24);
    Command2->setGeometry(Px(4800), Px(1725), buttonWidth, 24);

    setFixedSize(width, height);
}

void frmAbout::SetIndexCount(int indexUpperBound) {
    Label1->setText(QString::number(indexUpperBound));
    Label1->adjustSize();
    // The count stands to the right of the version line, whatever width the font gives it.
    const int left = qMax(Px(3945), Label8->geometry().right() + 4);
    const int centre = Label8->geometry().center().y();
    // The count is centred vertically on the version line, whatever its larger font makes its
    // height.
    Label1->move(left, centre - Label1->height() / 2);
}

void frmAbout::SendMail() {
    const QUrl url = AuthorMailtoUrl();
    // When no opener was injected, the desktop's handler is used.
    const bool opened = openUrl_ ? openUrl_(url) : QDesktopServices::openUrl(url);
    if (opened) return;
    QApplication::beep();
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Mail disabled/not installed"),
                    QStringLiteral("Cannot send Mail from this System."), QMessageBox::Ok, this);
    box.exec();
}

void ShowAbout(QWidget* owner, int indexUpperBound) {
    // The dialog lives on the stack, and exec blocks until it closes.
    frmAbout about(owner);
    about.SetIndexCount(indexUpperBound);
    about.setWindowModality(Qt::WindowModal);  // the tray menu stays usable
    about.exec();
}

}  // namespace tervolan::dialogs
