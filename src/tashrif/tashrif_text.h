// The Tashrif window's words and tables as plain text: column titles, the Indonesian names of
// form and class, and a table as TAB-separated lines for the clipboard.
// LughawiText(t, false) → "Persona\tMadhi\t…\r\ndia (lk)\tقَالَ\tيَقُولُ\t…".
#pragma once

#include <string>
#include <vector>

#include "morphology/tashrif.h"

namespace tervolan::tashrif {

struct Column {
    std::string title;                           // UTF-8
    const morphology::PersonRow* row = nullptr;  // nullptr: the amr column
};

// The columns of the active table (madhi … majzum, amr) or of the passive one.
std::vector<Column> LughawiColumns(const morphology::Tashrif& t, bool majhul);
// One cell: the amr column holds the six second persons only.
std::u16string LughawiCell(const morphology::Tashrif& t, const Column& c, int person);

// Tashrif istilahi: titles and forms in the order the tables recite them.
std::vector<std::pair<std::string, std::u16string>> IstilahiCells(const morphology::Tashrif& t);

// "I" … "X"; quadriliteral forms as "I (ruba'i)".
std::string FormName(const morphology::Tashrif& t);
// The pesantren name of a class: "ajwaf" for "hollow", "naqish" for "defective" …
std::string ClassName(const std::string& verbClass);

// A table with its title row, CR LF after every line.
std::u16string LughawiText(const morphology::Tashrif& t, bool majhul);
std::u16string IstilahiText(const morphology::Tashrif& t);

}  // namespace tervolan::tashrif
