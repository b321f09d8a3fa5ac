/*
 * Draws the toolbar icons from a table of painting functions keyed by name, each working in a
 * 16-unit square. ToolbarIcon runs the chosen function twice, at 16 and 32 pixels with the painter
 * scaled to match, so the icon stays sharp on high-density screens. The helpers share four fixed
 * colours and may leave the painter transformed, which does no harm because each pixmap gets a
 * fresh painter.
 */
#include "toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>
#include <map>

namespace tervolan::mainwindow {
namespace {

const QColor kArrow(0x1f, 0x6f, 0x2f);
const QColor kInk(0x30, 0x30, 0x40);
const QColor kPaper(0xfa, 0xfa, 0xf2);
const QColor kBlue(0x25, 0x5f, 0xb0);

using Painter = std::function<void(QPainter&)>;

// Arrow pointing right in a 16x16 box; other directions rotate it.
void Arrow(QPainter& p, int degrees) {
    // Rotation is about the box centre, so the polygon is written around the origin: a shaft from
    // x -6 to 0, 4 units high, and a head reaching x 7.
    p.translate(8, 8);
    // With y growing downward, positive degrees turn clockwise on screen, so 90 points down and
    // -90 up, as the table uses.
    p.rotate(degrees);
    QPolygonF a({{-6, -2}, {0, -2}, {0, -6}, {7, 0}, {0, 6}, {0, 2}, {-6, 2}});
    p.setPen(QPen(kArrow.darker(130), 0.8));
    p.setBrush(kArrow);
    p.drawPolygon(a);
}

void Sheet(QPainter& p, const QRectF& r) {
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(kPaper);
    p.drawRect(r);
}

// Draws count lines from top, step apart; JST's 5 lines at 3.5 with step 2.5 fall at y 3.5, 6,
// 8.5, 11 and 13.5.
void Lines(QPainter& p, double left, double right, double top, int count, double step) {
    p.setPen(QPen(kInk, 1.0));
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(left, top + i * step), QPointF(right, top + i * step));
}

void QuestionMark(QPainter& p, const QRectF& circle) {
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawEllipse(circle);
    QFont f;
    f.setBold(true);
    // The glyph is 80% of the circle's height, truncated: the 13-unit circle of HELP gives 10
    // pixels, HELP2's 7.5-unit circle gives 6.
    f.setPixelSize(static_cast<int>(circle.height() * 0.8));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(circle, Qt::AlignCenter, QStringLiteral("?"));
}

const std::map<QString, Painter>& Painters() {
    // A function-local static, built on the first call and kept for the program's life;
    // ToolbarIcon only reads it.
    static const std::map<QString, Painter> painters{
        {"ARW02LT", [](QPainter& p) { Arrow(p, 180); }},
        {"ARW02RT", [](QPainter& p) { Arrow(p, 0); }},
        {"ARW02UP", [](QPainter& p) { Arrow(p, -90); }},
        {"ARW02DN", [](QPainter& p) { Arrow(p, 90); }},
        {"JST", [](QPainter& p) { Lines(p, 2, 14, 3.5, 5, 2.5); }},
        {"PROP",
         [](QPainter& p) {
             Sheet(p, {2.5, 1.5, 10, 13});
             Lines(p, 4.5, 10.5, 4.5, 4, 2.5);
             p.setPen(QPen(kBlue, 1.6));
             p.drawLine(QPointF(9, 14), QPointF(14.5, 8.5));
         }},
        {"HELP",
         [](QPainter& p) {
             QuestionMark(p, {1.5, 1.5, 13, 13});
         }},
        {"HELP2",
         [](QPainter& p) {
             QPolygonF cursor(
                 {{1, 1}, {1, 12}, {4, 9}, {6.5, 14}, {8, 13.3}, {5.6, 8.5}, {9.5, 8.5}});
             p.setPen(QPen(Qt::black, 0.8));
             p.setBrush(Qt::white);
             p.drawPolygon(cursor);
             QuestionMark(p, {8, 1, 7.5, 7.5});
         }},
        {"Keyboard",
         [](QPainter& p) {
             p.setPen(QPen(kInk, 0.8));
             p.setBrush(QColor(0xe0, 0xe0, 0xe0));
             p.drawRoundedRect(QRectF(0.5, 3.5, 15, 9), 1.5, 1.5);
             p.setBrush(kInk);
             p.setPen(Qt::NoPen);
             for (int row = 0; row < 2; ++row)
                 for (int col = 0; col < 5; ++col)
                     p.drawRect(QRectF(2 + col * 2.5, 5 + row * 2.3, 1.6, 1.4));
             p.drawRect(QRectF(4, 9.8, 8, 1.3));
         }},
        {"COPY",
         [](QPainter& p) {
             Sheet(p, {1.5, 1.5, 8, 10});
             Sheet(p, {6.5, 4.5, 8, 10});
             Lines(p, 8, 13, 7, 3, 2.2);
         }},
        {"SAVE",
         [](QPainter& p) {
             p.setPen(QPen(kInk, 0.8));
             p.setBrush(kBlue);
             p.drawRect(QRectF(1.5, 1.5, 13, 13));
             p.setBrush(kPaper);
             p.drawRect(QRectF(4, 1.5, 8, 5));
             p.drawRect(QRectF(3.5, 9, 9, 5.5));
         }},
        {"TASHRIF",  // a table of persons and tenses
         [](QPainter& p) {
             Sheet(p, {1.5, 1.5, 13, 13});
             p.setPen(QPen(kInk, 0.8));
             // Two verticals and three horizontals divide the sheet into 3 columns by 4 rows; the
             // top row is then filled blue as a header.
             for (double x : {5.5, 10.0}) p.drawLine(QPointF(x, 1.5), QPointF(x, 14.5));
             for (double y : {5.0, 8.5, 12.0}) p.drawLine(QPointF(1.5, y), QPointF(14.5, y));
             p.fillRect(QRectF(1.9, 1.9, 12.2, 2.8), kBlue);
         }},
        {"SEARCH",
         [](QPainter& p) {
             p.setPen(QPen(kInk, 1.6));
             p.setBrush(kPaper);
             p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
             p.setPen(QPen(kInk, 2.4, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
         }},
    };
    return painters;
}

}  // namespace

QIcon ToolbarIcon(const QString& key) {
    auto it = Painters().find(key);
    // An unknown key returns a null QIcon without drawing anything.
    if (it == Painters().end()) return {};
    QIcon icon;
    for (int scale : {1, 2}) {
        QPixmap pm(16 * scale, 16 * scale);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        it->second(p);
        // The painter is ended before the pixmap is handed to the icon.
        p.end();
        // With ratio 2 the 32-pixel map counts as 16 logical pixels, so both pixmaps are one icon
        // size at two densities.
        pm.setDevicePixelRatio(scale);
        icon.addPixmap(pm);
    }
    return icon;
}

}  // namespace tervolan::mainwindow
