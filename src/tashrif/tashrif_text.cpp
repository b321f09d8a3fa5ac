/*
 * Turns a conjugation result into TAB-separated text with CR LF line ends. LughawiText lays it out
 * as a table of persons against columns, and IstilahiText as one row of titles over one row of
 * forms. LughawiColumns and IstilahiCells choose the columns, LughawiCell reads one cell, and
 * FormName and ClassName produce labels.
 */
#include "tashrif_text.h"

#include <array>

#include "dictionary/data_check.h"

namespace tervolan::tashrif {

namespace {

std::u16string FromUtf8(std::string_view s) {
    return dictionary::FromUtf8(s);
}

}  // namespace

std::vector<Column> LughawiColumns(const morphology::Tashrif& t, bool majhul) {
    // The passive table has only the madhi and mudhari' columns. The active table adds manshub,
    // majzum and an Amr column that has no row.
    if (majhul) return {{"Madhi majhul", &t.madhiMajhul}, {"Mudhari' majhul", &t.mudhariMajhul}};
    return {{"Madhi", &t.madhi},
            {"Mudhari'", &t.mudhari},
            {"Manshub (lan)", &t.manshub},
            {"Majzum (lam)", &t.majzum},
            {"Amr", nullptr}};
}

std::u16string LughawiCell(const morphology::Tashrif& t, const Column& c, int person) {
    if (c.row) return (*c.row)[person];
    // A column with no row is Amr. t.amr covers only persons 6 to 11, so person 6 reads amr[0] and
    // every other person gets an empty cell.
    return person >= 6 && person < 12 ? t.amr[person - 6] : std::u16string();
}

std::vector<std::pair<std::string, std::u16string>> IstilahiCells(const morphology::Tashrif& t) {
    std::u16string masdar;
    // Masdar forms are joined with an Arabic comma and a space; the cell is empty when there are
    // none.
    for (const auto& m : t.masdar) masdar += (masdar.empty() ? u"" : u"، ") + m;
    return {{"Madhi", t.madhi[0]},
            {"Mudhari'", t.mudhari[0]},
            {"Masdar", masdar},
            {"Masdar mimi", t.masdarMimi},
            {"Isim fa'il", t.fail},
            {"Isim maf'ul", t.maful},
            {"Amr", t.amr[0]},
            {"Nahi", t.nahi},
            {"Isim zaman/makan", t.zamanMakan},
            {"Isim alat", t.alat}};
}

std::string FormName(const morphology::Tashrif& t) {
    static const std::array<const char*, 10> kRoman = {"I",  "II",  "III",  "IV", "V",
                                                       "VI", "VII", "VIII", "IX", "X"};
    // Forms outside 1..10 show as "?". A quadriliteral verb gets " (ruba'i)" appended, so form 2
    // gives "II (ruba'i)".
    const std::string n = t.form >= 1 && t.form <= 10 ? kRoman[t.form - 1] : "?";
    return t.quadriliteral ? n + " (ruba'i)" : n;
}

std::string ClassName(const std::string& verbClass) {
    static const std::pair<const char*, const char*> kNames[] = {
        {"sound", "shahih salim"},
        {"hamzated-first", "mahmuz fa'"},
        {"hamzated-middle", "mahmuz 'ain"},
        {"hamzated-last", "mahmuz lam"},
        {"assimilated", "mitsal"},
        {"hollow", "ajwaf"},
        {"defective", "naqish"},
        {"doubled", "mudha'af"},
        {"doubly-weak", "lafif"},
    };
    for (const auto& [key, name] : kNames)
        if (verbClass == key) return name;
    // A class key not in the table is returned unchanged.
    return verbClass;
}

std::u16string LughawiText(const morphology::Tashrif& t, bool majhul) {
    const auto columns = LughawiColumns(t, majhul);
    std::u16string out = u"Persona";
    for (const auto& c : columns) out += u'\t' + FromUtf8(c.title);
    out += u"\r\n";
    const auto& labels = morphology::PersonLabels();
    // One line per person follows the header line, and each cell is preceded by a TAB so it lines
    // up under its title.
    for (int p = 0; p < morphology::kPersons; ++p) {
        out += FromUtf8(labels[p]);
        for (const auto& c : columns) out += u'\t' + LughawiCell(t, c, p);
        out += u"\r\n";
    }
    return out;
}

std::u16string IstilahiText(const morphology::Tashrif& t) {
    std::u16string titles, forms;
    for (const auto& [title, form] : IstilahiCells(t)) {
        // A TAB goes before every field but the first, in both rows.
        if (!titles.empty()) titles += u'\t', forms += u'\t';
        titles += FromUtf8(title);
        forms += form;
    }
    return titles + u"\r\n" + forms + u"\r\n";
}

}  // namespace tervolan::tashrif
