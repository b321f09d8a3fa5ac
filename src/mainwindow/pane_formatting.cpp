/*
 * Turns the appearance settings into the formatter's Arabic and Latin styles, and prepares a
 * result pane with them: right-aligned, given its background, scrolled to the start, hidden, given
 * its base size, then loaded with the computed runs.
 */
#include "pane_formatting.h"

#include <QString>

#include "options/system_colors.h"
#include "result_pane.h"

namespace tervolan::mainwindow {

// Font names are UTF-8 strings, converted to UTF-16 through QString.
lookup::PaneStyles PaneStylesFrom(const options::AppearanceSettings& a) {
    lookup::PaneStyles s;
    s.Arabic = {a.ArabicColor, a.ArabicFontSize,
                QString::fromStdString(a.ArabicFontName).toStdU16String()};
    s.Latin = {a.LatinColor, a.LatinFontSize,
               QString::fromStdString(a.LatinFontName).toStdU16String()};
    return s;
}

void ModifHurufArab(ResultPane& rtf, std::u16string_view txt,
                    const options::AppearanceSettings& appearance) {
    rtf.SetRightAligned();
    rtf.SetBackgroundColor(options::ResolveColor(appearance.BackgroundColor));
    rtf.moveCursor(QTextCursor::Start);
    rtf.hide();
    rtf.SetBaseFontSize(appearance.ArabicFontSize);
    rtf.LoadStyledText(txt, lookup::ComputePaneRuns(txt, PaneStylesFrom(appearance)));
}

}  // namespace tervolan::mainwindow
