/*
 * Draws the program icon in code: Draw paints one square pixmap with every coordinate a fraction
 * of its side, and ProgramIcon puts three sizes into one QIcon.
 */
#include "program_icon.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace tervolan::popup {
namespace {

// An open book in deep green with the letter ت (for Tervolan) on its right page.
QPixmap Draw(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1b, 0x5e, 0x20));
    // The half-pixel inset keeps the antialiased rounded edge inside the pixmap; the corner radius
    // scales with the side, 16 × 0.18 = 2.88 px at 16.
    p.drawRoundedRect(QRectF(0.5, 0.5, s - 1, s - 1), s * 0.18, s * 0.18);
    p.setBrush(QColor(0xff, 0xf8, 0xe1));
    p.drawRect(QRectF(s * 0.14, s * 0.22, s * 0.34, s * 0.58));
    p.drawRect(QRectF(s * 0.52, s * 0.22, s * 0.34, s * 0.58));
    p.setPen(QPen(QColor(0xc8, 0xa4, 0x15), s / 16.0));
    p.drawLine(QPointF(s * 0.5, s * 0.2), QPointF(s * 0.5, s * 0.82));
    QFont f("Traditional Arabic");
    // The glyph height is truncated to whole pixels: 16 × 0.42 = 6.72 gives 6 px at the smallest
    // size.
    f.setPixelSize(static_cast<int>(s * 0.42));
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0x1b, 0x5e, 0x20));
    p.drawText(QRectF(s * 0.52, s * 0.18, s * 0.34, s * 0.58), Qt::AlignCenter,
               QString::fromUtf8("ت"));
    return pm;
}

}  // namespace

QIcon ProgramIcon() {
    QIcon icon;
    // One pixmap each at 16, 32 and 48 px lets QIcon choose the closest size for each place it is
    // drawn.
    for (int size : {16, 32, 48}) icon.addPixmap(Draw(size));
    return icon;
}

}  // namespace tervolan::popup
