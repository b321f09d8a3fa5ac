/*
 * Builds and runs the "Tip of the Day" dialog. The constructor lays out the controls, then locates
 * the tips file in the data folder and loads it. LoadTips hands the lines to PickRandomTip, which
 * draws a 1-based position from the dialog's own generator. DisplayCurrentTip then copies that
 * line into lblTipText. The Next Tip button repeats the draw, and ShowTipOfTheDay runs the dialog
 * window-modal over its owner and blocks until it closes.
 */
#include "tip_dialog.h"

#include <QDateTime>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "artwork.h"
#include "dictionary/data_files.h"
#include "tip_file.h"

namespace tervolan::dialogs {
namespace {

// The same given name goes to both objectName and the accessible description. The accessible name
// is set only when one is passed, so an empty argument leaves the widget's own.
void Name(QWidget* w, const char* given, const QString& accessibleName = {}) {
    w->setObjectName(QString::fromLatin1(given));
    w->setAccessibleDescription(QString::fromLatin1(given));
    if (!accessibleName.isEmpty()) w->setAccessibleName(accessibleName);
}

quint32 ClockSeed() {
    // Only the low 32 bits of the millisecond clock are kept, so two dialogs created within the
    // same millisecond draw the same sequence of tips.
    return static_cast<quint32>(QDateTime::currentMSecsSinceEpoch());
}

}  // namespace

frmTip::frmTip(QWidget* owner, const QString& dataDir, std::optional<quint32> seed)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      random_(seed.value_or(ClockSeed())) {
    setObjectName(QStringLiteral("frmTip"));
    setAccessibleDescription(QStringLiteral("frmTip"));
    setWindowTitle(QStringLiteral("Tip of the Day"));
    // This must run before loading, because LoadTips and the not-found branch both write
    // lblTipText, which CreateControls creates.
    CreateControls();

    // The file name is matched without regard to letter case, as every data file is.
    const QString path =
        dataDir.isEmpty()
            ? QString()
            : QString::fromStdU16String(
                  dictionary::ResolveDataFile(QDir(dataDir).filesystemAbsolutePath(), kTipsFileName)
                      .u16string());
    // An empty dataDir gives an empty path, which ReadTipFile rejects, so the not-found text is
    // shown. An unreadable file instead loads an empty list and leaves the label blank.
    if (!LoadTips(path)) lblTipText->setText(TipsNotFoundText());
}

void frmTip::CreateControls() {
    auto* Picture1 = new QFrame(this);
    Name(Picture1, "Picture1", QStringLiteral("Panel tip"));
    Picture1->setFrameShape(QFrame::StyledPanel);
    Picture1->setFrameShadow(QFrame::Sunken);
    Picture1->setAutoFillBackground(true);
    // The white Window colour only paints because autoFillBackground is on for this frame.
    QPalette white = Picture1->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    Picture1->setPalette(white);

    auto* bulb = new QLabel(Picture1);
    Name(bulb, "imgBulb", QStringLiteral("Gambar lampu"));
    bulb->setPixmap(TipBulbPixmap(40));
    bulb->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* Label1 = new QLabel(QStringLiteral("Tahukah Anda...."), Picture1);
    Name(Label1, "Label1");
    QFont heading = Label1->font();
    heading.setBold(true);
    // The heading is 1.4 times the label's default point size; for example, 9 pt becomes 12.6 pt.
    heading.setPointSizeF(heading.pointSizeF() * 1.4);
    Label1->setFont(heading);

    lblTipText = new QLabel(Picture1);
    Name(lblTipText, "lblTipText");
    // Tips are data: show them as written, never as markup.
    lblTipText->setTextFormat(Qt::PlainText);
    lblTipText->setWordWrap(true);
    lblTipText->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    lblTipText->setMinimumHeight(96);
    lblTipText->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* text = new QVBoxLayout;
    text->addWidget(Label1);
    // Stretch 1 gives the tip text all the spare height under the heading.
    text->addWidget(lblTipText, 1);
    auto* panel = new QHBoxLayout(Picture1);
    panel->addWidget(bulb, 0, Qt::AlignTop);
    panel->addLayout(text, 1);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    Name(cmdOK, "cmdOK");
    // As the default button, OK answers Enter. cmdNextTip is not auto-default, so giving it focus
    // does not take Enter away from OK.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    cmdNextTip = new QPushButton(QStringLiteral("&Next Tip"), this);
    Name(cmdNextTip, "cmdNextTip");
    cmdNextTip->setAutoDefault(false);
    connect(cmdNextTip, &QPushButton::clicked, this, &frmTip::PickRandomTip);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdNextTip);
    buttons->addStretch(1);

    auto* top = new QHBoxLayout(this);
    top->addWidget(Picture1, 1);
    top->addLayout(buttons);

    // The fixed size, together with MSWindowsFixedSizeDialogHint, stops resizing; long tips wrap
    // within the label instead.
    setFixedSize(470, 200);
}

bool frmTip::LoadTips(const QString& sFile) {
    std::optional<QStringList> tips = ReadTipFile(sFile);
    // A nullopt keeps the previous list. An empty list from an unreadable file is accepted, and
    // then nothing is shown.
    if (!tips) return false;
    tipList_ = std::move(*tips);
    PickRandomTip();
    return true;
}

void frmTip::PickRandomTip() {
    const double r = random_.generateDouble();  // 0 <= r < 1
    const qsizetype count = tipList_.size();
    // Example: with 5 tips and r = 0.73, 5 × 0.73 = 3.65 truncates to 3, plus one gives position
    // 4. With no tips the position is 1, and DisplayCurrentTip changes nothing.
    qsizetype position = static_cast<qsizetype>(static_cast<double>(count) * r) + 1;
    if (count > 0 && position > count) position = count;  // r just below 1 may round up
    currentTipIndex_ = static_cast<int>(position);
    DisplayCurrentTip();
}

void frmTip::DisplayCurrentTip() {
    if (tipList_.isEmpty()) return;
    if (currentTipIndex_ < 1 || currentTipIndex_ > tipList_.size()) return;
    // Positions are 1-based, so index n shows list element n - 1.
    lblTipText->setText(tipList_.at(currentTipIndex_ - 1));
}

QString frmTip::TipText() const {
    // Returns whatever the label shows: the current tip, the not-found text, or nothing when an
    // empty file was loaded.
    return lblTipText->text();
}

void ShowTipOfTheDay(QWidget* owner, const QString& dataDir) {
    frmTip tip(owner, dataDir);
    // Modal to the main window only: the tray icon and its menu (Exit) keep working.
    tip.setWindowModality(Qt::WindowModal);
    // exec blocks until OK or close. The dialog lives on the stack and is destroyed when this
    // returns.
    tip.exec();
}

}  // namespace tervolan::dialogs
