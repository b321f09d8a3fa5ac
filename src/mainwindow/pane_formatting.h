// ModifHurufArab: loads a pane text into a result pane and styles it with the appearance
// settings; the runs are computed in plain code (lookup/pane_format.h) and applied at once.
// On return the pane holds the text, styled, and is hidden; the caller shows it.
#pragma once

#include <string_view>

#include "lookup/pane_format.h"
#include "options/appearance_settings.h"

namespace tervolan::mainwindow {

class ResultPane;

lookup::PaneStyles PaneStylesFrom(const options::AppearanceSettings& appearance);

void ModifHurufArab(ResultPane& rtf, std::u16string_view txt,
                    const options::AppearanceSettings& appearance);

}  // namespace tervolan::mainwindow
