// The program's icon, drawn in code: the main window's and the tray's.
#pragma once

#include <QIcon>

namespace tervolan::popup {

QIcon ProgramIcon();

}  // namespace tervolan::popup
