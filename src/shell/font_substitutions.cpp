#include "font_substitutions.h"

#include <QFont>

namespace tervolan::shell {

const std::vector<std::pair<QString, QStringList>>& FontStandIns() {
    // Built once, on the first call, and shared by every later caller.
    static const std::vector<std::pair<QString, QStringList>> standIns{
        {"Traditional Arabic", {"Amiri", "Noto Naskh Arabic", "Scheherazade New", "DejaVu Sans"}},
        {"Tahoma", {"DejaVu Sans", "Noto Sans", "Liberation Sans", "Segoe UI"}},
        {"Arial Narrow",
         {"Liberation Sans Narrow", "DejaVu Sans Condensed", "Noto Sans", "DejaVu Sans"}},
    };
    return standIns;
}

void RegisterFontSubstitutions() {
    for (const auto& [family, standIns] : FontStandIns()) {
        QFont::insertSubstitutions(family, standIns);
    }
}

}  // namespace tervolan::shell
