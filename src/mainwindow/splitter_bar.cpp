/*
 * Turns mouse presses, moves and releases on the bar into three signals and accepts each event;
 * whoever listens does the pane resizing.
 */
#include "splitter_bar.h"

#include <QMouseEvent>

namespace tervolan::mainwindow {

SplitterBar::SplitterBar(QWidget* parent) : QWidget(parent) {
    setObjectName("imgSplitter");
    setAccessibleName("Pemisah panel");
    setAccessibleDescription("imgSplitter");
    setCursor(Qt::SizeVerCursor);
}

void SplitterBar::mousePressEvent(QMouseEvent* event) {
    emit MouseDown();
    event->accept();
}

void SplitterBar::mouseMoveEvent(QMouseEvent* event) {
    // Without mouse tracking Qt sends moves only while a button is held, so these come during a
    // drag; y is measured from the bar's top, rounded, and may be negative.
    emit MouseMove(qRound(event->position().y()));
    event->accept();
}

void SplitterBar::mouseReleaseEvent(QMouseEvent* event) {
    emit MouseUp();
    event->accept();
}

}  // namespace tervolan::mainwindow
