/*
 * Builds the flashcard dialog and drives one PracticeSession through it. The constructor loads the
 * Leitner schedule from the file, warning but going on if that fails. It then calls Keep with the
 * records and creates the session over the schedule and the records. Each card goes Reveal then
 * Answer: Reveal sets revealed_ and redraws, and Answer passes the verdict to the session, then
 * either saves and shows the next card or shows the summary once the session is done. Once
 * finished_ is set, Reveal and Answer do nothing, and the Space, 1 and 2 keys call the same
 * methods as the buttons.
 */
#include "practice_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "memorization_file.h"

namespace tervolan::study {
namespace {

// Builds the QString from the view's pointer and length, so the text needs no terminator.
QString Q(std::u16string_view s) {
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

// The object name is also set as the accessible description; an accessible name is set only when
// one is given.
void Name(QWidget* w, const QString& name, const QString& accessible = {}) {
    w->setObjectName(name);
    // A label's accessible name is its text, which changes with each card.
    if (!accessible.isEmpty()) w->setAccessibleName(accessible);
    w->setAccessibleDescription(name);
}

}  // namespace

PracticeDialog::PracticeDialog(std::vector<std::u16string> records, std::filesystem::path schedule,
                               QWidget* parent)
    : QDialog(parent), scheduleFile_(std::move(schedule)) {
    setObjectName("frmLatihan");
    setWindowTitle(QStringLiteral("Latihan Hafalan"));
    cmbArah = new QComboBox(this);
    cmbArah->addItems({QStringLiteral("Arab dulu"), QStringLiteral("Indonesia dulu")});
    Name(cmbArah, "cmbArah", QStringLiteral("Sisi yang ditampilkan dulu"));
    lblSisi = new QLabel(this);
    Name(lblSisi, "lblSisi");
    lblJawaban = new QLabel(this);
    Name(lblJawaban, "lblJawaban");
    lblSisa = new QLabel(this);
    Name(lblSisa, "lblSisa");
    for (QLabel* label : {lblSisi, lblJawaban}) {
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
    }
    QFont big = lblSisi->font();
    big.setPointSize(20);
    lblSisi->setFont(big);
    big.setPointSize(16);
    lblJawaban->setFont(big);
    cmdTampilkan = new QPushButton(QStringLiteral("Tampilkan (Spasi)"), this);
    Name(cmdTampilkan, "cmdTampilkan", cmdTampilkan->text());
    cmdTahu = new QPushButton(QStringLiteral("Tahu (1)"), this);
    Name(cmdTahu, "cmdTahu", QStringLiteral("Tahu"));
    cmdBelum = new QPushButton(QStringLiteral("Belum (2)"), this);
    Name(cmdBelum, "cmdBelum", QStringLiteral("Belum"));
    // Space, 1 and 2 belong to the practice, never to a focused button or the list of sides.
    for (QPushButton* b : {cmdTampilkan, cmdTahu, cmdBelum}) {
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
    }
    cmbArah->setFocusPolicy(Qt::NoFocus);
    // The dialog itself takes focus so keyPressEvent receives Space, 1 and 2.
    setFocusPolicy(Qt::StrongFocus);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdTampilkan);
    buttons->addWidget(cmdTahu);
    buttons->addWidget(cmdBelum);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cmbArah);
    layout->addWidget(lblSisi, 2);
    layout->addWidget(lblJawaban, 1);
    layout->addWidget(lblSisa);
    layout->addLayout(buttons);
    resize(520, 340);

    connect(cmdTampilkan, &QPushButton::clicked, this, &PracticeDialog::Reveal);
    connect(cmdTahu, &QPushButton::clicked, this, [this] { Answer(true); });
    connect(cmdBelum, &QPushButton::clicked, this, [this] { Answer(false); });
    // Switching sides redraws the current card and keeps its revealed state; after the session
    // ends the summary stays on screen.
    connect(cmbArah, &QComboBox::currentIndexChanged, this, [this] {
        if (!finished_) ShowCard();
    });

    // LoadSchedule returns an error text or nothing; on an error the user is warned and the
    // practice still starts.
    if (auto error = LoadSchedule(scheduleFile_, schedule_))
        QMessageBox::warning(this, windowTitle(),
                             QString::fromStdString(*error) +
                                 QStringLiteral("\nLatihan dimulai dengan jadwal baru."));
    schedule_.Keep(records);
    session_ = std::make_unique<PracticeSession>(schedule_, std::move(records));
    // A session that is done from the start has no cards to show. finished_ is set and the buttons
    // disabled, so Reveal and Answer return at once.
    if (session_->Done()) {
        finished_ = true;
        lblSisi->setText(QStringLiteral("Daftar hafalan masih kosong."));
        lblJawaban->clear();
        lblSisa->clear();
        cmdTampilkan->setEnabled(false);
        cmdTahu->setEnabled(false);
        cmdBelum->setEnabled(false);
        return;
    }
    ShowCard();
}

PracticeDialog::~PracticeDialog() = default;

void PracticeDialog::ShowCard() {
    // Redraws from the session's current record and revealed_. Only the allowed step is enabled:
    // Tampilkan before the reveal, Tahu and Belum after it.
    const MemorizationCard card = SplitRecord(session_->Current());
    const bool arabicFirst = cmbArah->currentIndex() == 0;
    lblSisi->setText(Q(arabicFirst ? card.Arabic : card.Meaning));
    lblJawaban->setText(revealed_ ? Q(arabicFirst ? card.Meaning : card.Arabic) : QString());
    lblSisa->setText(QStringLiteral("Sisa %1 kartu").arg(session_->Remaining()));
    cmdTampilkan->setEnabled(!revealed_);
    cmdTahu->setEnabled(revealed_);
    cmdBelum->setEnabled(revealed_);
}

void PracticeDialog::Reveal() {
    // Repeated Space presses on a card already revealed are ignored.
    if (finished_ || revealed_) return;
    revealed_ = true;
    ShowCard();
}

void PracticeDialog::Answer(bool known) {
    // Answering before the reveal is ignored, so 1 or 2 pressed too early does nothing.
    if (finished_ || !revealed_) return;
    session_->Answer(known);
    revealed_ = false;
    // On the last answer the save happens inside ShowSummary, after Finish, rather than here.
    if (session_->Done()) {
        ShowSummary();
    } else {
        Save();
        ShowCard();
    }
}

void PracticeDialog::ShowSummary() {
    finished_ = true;
    // Save runs after Finish, so the file gets the schedule as it stands once the session is
    // finished.
    const PracticeSession::Summary s = session_->Finish();
    Save();
    lblSisi->setText(
        QStringLiteral("Latihan selesai: %1 tahu, %2 belum.").arg(s.Known).arg(s.NotYet));
    QStringList boxes;
    // One "box: count" pair for each of the kBoxCount boxes, numbered from 1, for example "1: 3,
    // 2: 0".
    for (int b = 0; b < kBoxCount; ++b)
        boxes << QStringLiteral("%1: %2").arg(b + 1).arg(s.Boxes[b]);
    lblJawaban->setText(
        QStringLiteral("Kartu per kotak (%1)").arg(boxes.join(QStringLiteral(", "))));
    lblSisa->clear();
    cmdTampilkan->setEnabled(false);
    cmdTahu->setEnabled(false);
    cmdBelum->setEnabled(false);
}

void PracticeDialog::Save() {
    // saveFailed_ is never reset, so only the first failed save shows a warning.
    if (auto error = SaveSchedule(scheduleFile_, schedule_); error && !saveFailed_) {
        // Told once; the practice goes on and the next answer tries again.
        saveFailed_ = true;
        QMessageBox::warning(this, windowTitle(), QString::fromStdString(*error));
    }
}

void PracticeDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Space:
            Reveal();
            return;
        case Qt::Key_1:
            Answer(true);
            return;
        case Qt::Key_2:
            Answer(false);
            return;
        // Every other key, Escape included, gets QDialog's usual handling.
        default:
            QDialog::keyPressEvent(event);
    }
}

}  // namespace tervolan::study
