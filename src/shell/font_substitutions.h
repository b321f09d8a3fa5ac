// The program names Windows fonts ("Traditional Arabic", "Tahoma", "Arial Narrow") in its
// settings and code; where they are not installed these stand-ins draw them:
// "Traditional Arabic" -> Amiri or Noto Naskh Arabic, "Tahoma" -> a clear sans.
#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace tervolan::shell {

// Each Windows family with its stand-ins, best first.
const std::vector<std::pair<QString, QStringList>>& FontStandIns();

// Registers the stand-ins with Qt's font matching; a family that is installed itself is
// still used as it is. Call once the application object exists.
void RegisterFontSubstitutions();

}  // namespace tervolan::shell
