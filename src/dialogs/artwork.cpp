/*
 * Draws both pictures with QPainter onto new pixmaps, with antialiasing on. The band is a
 * left-to-right blue gradient with a column of outlined stars, each with a gold disc at its
 * centre, and a gold rule on the right edge. The bulb is a glass ellipse merged with a neck
 * rectangle, three base bands, a cap and a filament curve, on transparent ground. All of the
 * geometry is scaled from the pixmap size.
 */
#include "artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QtMath>

namespace tervolan::dialogs {
namespace {

// Two squares turned 45 degrees against each other: the khatam star.
QPolygonF EightPointedStar(QPointF centre, qreal radius) {
    // There are 16 vertices, 22.5 degrees apart, alternating between the full radius and 0.72 of
    // it. They start at −90 degrees, so one point faces straight up.
    QPolygonF star;
    const qreal inner = radius * 0.72;
    for (int i = 0; i < 16; ++i) {
        const qreal r = (i % 2 == 0) ? radius : inner;
        const qreal angle = qDegreesToRadians(22.5 * i - 90.0);
        star << centre + QPointF(r * qCos(angle), r * qSin(angle));
    }
    return star;
}

}  // namespace

QPixmap StarBandPixmap(QSize size) {
    // The size is raised to at least 1 by 1, so an empty size still gives a pixmap that can be
    // painted.
    QPixmap pixmap(size.expandedTo(QSize(1, 1)));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, pixmap.width(), 0);
    ground.setColorAt(0.0, QColor(0x0B, 0x2A, 0x6B));
    ground.setColorAt(1.0, QColor(0x1F, 0x4F, 0xA8));
    p.fillRect(pixmap.rect(), ground);

    // For a 74-pixel-wide band, the radius is 26.64 and the step 69.26. The stars start at y =
    // 13.32 and continue while y is below the height plus the radius, so a star cut off at the
    // bottom is still drawn.
    const qreal radius = pixmap.width() * 0.36;
    const qreal step = radius * 2.6;
    const qreal x = pixmap.width() / 2.0;
    for (qreal y = radius * 0.5; y < pixmap.height() + radius; y += step) {
        // The pen and brush are set again on each pass because drawing the disc leaves them
        // changed.
        p.setPen(QPen(QColor(0xE8, 0xC5, 0x5A), 1.4));
        p.setBrush(QColor(0xE8, 0xC5, 0x5A, 70));
        p.drawPolygon(EightPointedStar({x, y}, radius));
        p.setBrush(QColor(0xF5, 0xE3, 0xA0));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(x, y), radius * 0.18, radius * 0.18);
    }
    // A thin gold rule on the inner edge sets the band off from the panel.
    p.fillRect(QRectF(pixmap.width() - 2, 0, 2, pixmap.height()), QColor(0xC9, 0xA2, 0x3A));
    return pixmap;
}

QPixmap TipBulbPixmap(int size) {
    // The size is raised to at least 8 pixels.
    size = qMax(size, 8);
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;

    // Glass.
    QRadialGradient glow(QPointF(s * 0.45, s * 0.32), s * 0.4);
    glow.setColorAt(0.0, QColor(0xFF, 0xFB, 0xD6));
    glow.setColorAt(1.0, QColor(0xF6, 0xC9, 0x2E));
    QPainterPath glass;
    glass.addEllipse(QRectF(s * 0.2, s * 0.06, s * 0.6, s * 0.56));
    QPainterPath neck;
    neck.addRect(QRectF(s * 0.36, s * 0.5, s * 0.28, s * 0.18));
    p.setPen(QPen(QColor(0xB0, 0x84, 0x10), s / 32.0));
    p.setBrush(glow);
    // The glass and neck are merged into one path, so they are stroked as a single outline with no
    // line where they join.
    p.drawPath(glass.united(neck));

    // Screw base.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x80, 0x80, 0x88));
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(s * 0.35, s * (0.69 + 0.08 * i), s * 0.3, s * 0.065), 2, 2);
    p.setBrush(QColor(0x50, 0x50, 0x58));
    p.drawEllipse(QRectF(s * 0.44, s * 0.9, s * 0.12, s * 0.07));

    // Filament.
    p.setPen(QPen(QColor(0xC0, 0x60, 0x10), s / 28.0));
    p.setBrush(Qt::NoBrush);
    QPainterPath filament(QPointF(s * 0.42, s * 0.56));
    filament.lineTo(s * 0.42, s * 0.4);
    filament.cubicTo(s * 0.44, s * 0.3, s * 0.56, s * 0.3, s * 0.58, s * 0.4);
    filament.lineTo(s * 0.58, s * 0.56);
    p.drawPath(filament);
    return pixmap;
}

}  // namespace tervolan::dialogs
