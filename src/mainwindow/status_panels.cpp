/*
 * Builds a row of three sunken labels and keeps the first two showing the local time and date
 * through a one-second timer driving Refresh. The third label stretches and holds the free text
 * that SetText and Text reach directly.
 */
#include "status_panels.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QTimer>

namespace tervolan::mainwindow {

StatusPanels::StatusPanels(QWidget* parent) : QWidget(parent) {
    setObjectName("SB");
    setAccessibleName("Bilah status");
    setAccessibleDescription("SB");
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(8.25);
    setFont(f);
    setAutoFillBackground(true);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(this);
        label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        label->setObjectName(QStringLiteral("SB.Panels(%1)").arg(i + 1));
        label->setAccessibleDescription(QStringLiteral("SB.Panels(%1)").arg(i + 1));
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        label->setContentsMargins(3, 0, 3, 0);
        // Only the third panel gets stretch factor 1, so it takes all spare width while the time
        // and date panels stay at their text's size.
        row->addWidget(label, i == 2 ? 1 : 0);
        panels_[i] = label;
    }

    clock_ = new QTimer(this);
    clock_->setInterval(1000);
    connect(clock_, &QTimer::timeout, this, &StatusPanels::Refresh);
    clock_->start();
    // Called once at once so the panels are filled before the first tick, a second later.
    Refresh();
}

QLabel* StatusPanels::Panel(int index) const {
    // Any index outside 1..3, including 0, gives nullptr; Panel(3) is the label SetText writes.
    return index >= 1 && index <= 3 ? panels_[index - 1] : nullptr;
}

void StatusPanels::SetText(const QString& text) {
    panels_[2]->setText(text);
}

QString StatusPanels::Text() const {
    return panels_[2]->text();
}

void StatusPanels::Refresh() {
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    const QString time = locale.toString(now.time(), QLocale::ShortFormat);
    const QString date = locale.toString(now.date(), QLocale::ShortFormat);
    // A label is set only when its text differs, so most ticks leave both labels untouched.
    if (panels_[0]->text() != time) panels_[0]->setText(time);
    if (panels_[1]->text() != date) panels_[1]->setText(date);
}

}  // namespace tervolan::mainwindow
