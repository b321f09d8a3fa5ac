// The program's own small pictures, drawn in code so no image files need shipping:
// a band of eight-pointed stars (splash, About box) and a light bulb (tip of the day).
#pragma once

#include <QPixmap>
#include <QSize>

namespace tervolan::dialogs {

// A vertical band of blue with gold eight-pointed stars down its middle.
QPixmap StarBandPixmap(QSize size);

// A light bulb on transparent ground, size x size pixels.
QPixmap TipBulbPixmap(int size);

}  // namespace tervolan::dialogs
