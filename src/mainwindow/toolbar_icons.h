// The image list of the toolbar and the menus, drawn in code so that it scales and needs no
// files: ToolbarIcon("ARW02LT") is a left arrow, "HELP" a question mark.
#pragma once

#include <QIcon>
#include <QString>

namespace tervolan::mainwindow {

// Keys: ARW02LT ARW02RT ARW02UP ARW02DN JST PROP HELP HELP2 Keyboard COPY SAVE SEARCH
// TASHRIF.
// An unknown key gives a null icon.
QIcon ToolbarIcon(const QString& key);

}  // namespace tervolan::mainwindow
