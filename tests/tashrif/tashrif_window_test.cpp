// frmTashrif offscreen: what it shows for a verb and for a refusal, what Ctrl+C copies, its
// names for screen readers, and the opener that finds the verb in the Fiil pane.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include "dictionary/dictionary.h"
#include "mainwindow/tashrif_opener.h"
#include "tashrif/tashrif_window.h"

using tervolan::mainwindow::SplitPaneLine;
using tervolan::mainwindow::TashrifOpener;
using tervolan::tashrif::TashrifWindow;

namespace {

// Three-part headword that the tests show, copy and expect in the window title.
const QString kQala = QStringLiteral("قَالَ – يَقُولُ – قَوْلًا");

// Finds a child widget by object name. When it is missing, this adds a non-fatal failure naming it
// and returns null.
template <class T>
T* Child(const QWidget& w, const char* name) {
    T* c = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

QString At(const QWidget& w, const char* table, int row, int col) {
    const QTableWidgetItem* item = Child<QTableWidget>(w, table)->item(row, col);
    return item ? item->text() : QStringLiteral("<none>");
}

TEST(TashrifWindow, ShowsHeaderIstilahiAndBothVoices) {
    TashrifWindow w;
    // The third argument is the root, which the info label repeats along with the form, the
    // pattern and the weak class.
    w.ShowVerb(kQala, "berkata", "ق و ل");
    EXPECT_TRUE(w.windowTitle().startsWith("Tashrif")) << w.windowTitle().toStdString();
    EXPECT_EQ(Child<QLabel>(w, "lblKataKerja")->text(), kQala);
    EXPECT_EQ(Child<QLabel>(w, "lblArti")->text(), "berkata");
    const QString info = Child<QLabel>(w, "lblKeterangan")->text();
    for (const char* part : {"ق و ل", "Bentuk I", "fa'ala–yaf'ulu", "ajwaf"})
        EXPECT_TRUE(info.contains(QString::fromUtf8(part))) << info.toStdString();

    // Persons down the side, tenses across; the amr only in the second persons.
    const auto* lughawi = Child<QTableWidget>(w, "tblLughawi");
    ASSERT_EQ(lughawi->rowCount(), 14);
    EXPECT_EQ(lughawi->verticalHeaderItem(0)->text(), "dia (lk)");
    EXPECT_EQ(lughawi->verticalHeaderItem(12)->text(), "saya");
    EXPECT_EQ(lughawi->horizontalHeaderItem(3)->text(), "Majzum (lam)");
    EXPECT_EQ(At(w, "tblLughawi", 12, 0), "قُلْتُ");
    EXPECT_EQ(At(w, "tblLughawi", 5, 1), "يَقُلْنَ");
    EXPECT_EQ(At(w, "tblLughawi", 0, 3), "يَقُلْ");
    EXPECT_EQ(At(w, "tblLughawi", 6, 4), "قُلْ");
    // The amr column holds text only for second persons, so the third-person row 0 has an item
    // with empty text there.
    EXPECT_EQ(At(w, "tblLughawi", 0, 4), "");
    EXPECT_EQ(At(w, "tblMajhul", 0, 0), "قِيلَ");
    EXPECT_EQ(At(w, "tblMajhul", 0, 1), "يُقَالُ");
    const auto* istilahi = Child<QTableWidget>(w, "tblIstilahi");
    // Istilahi is one row of ten derived forms, such as the active participle in column 4 and the
    // prohibition in column 7.
    ASSERT_EQ(istilahi->columnCount(), 10);
    EXPECT_EQ(istilahi->horizontalHeaderItem(4)->text(), "Isim fa'il");
    EXPECT_EQ(At(w, "tblIstilahi", 0, 4), "قَائِلٌ");
    EXPECT_EQ(At(w, "tblIstilahi", 0, 7), "لَا تَقُلْ");

    // Right to left, selectable, never editable.
    EXPECT_EQ(lughawi->layoutDirection(), Qt::RightToLeft);
    const Qt::ItemFlags flags = lughawi->item(0, 0)->flags();
    EXPECT_TRUE(flags & Qt::ItemIsSelectable);
    EXPECT_FALSE(flags & Qt::ItemIsEditable);
}

TEST(TashrifWindow, CtrlCCopiesTheTableInViewWithTabs) {
    TashrifWindow w;
    w.ShowVerb(kQala, "berkata");
    // The window is shown so the Ctrl+C press reaches the focused table.
    w.show();
    auto* lughawi = Child<QTableWidget>(w, "tblLughawi");
    lughawi->setFocus();
    QApplication::clipboard()->clear();
    QTest::keyClick(lughawi, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    // Rows are joined by CRLF and cells by tabs, with the header row first: 15 lines for 14
    // persons. An empty amr cell still leaves its tab, as in the saya line.
    const QStringList lines = copied.split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 15) << copied.toStdString();
    EXPECT_EQ(lines[0], "Persona\tMadhi\tMudhari'\tManshub (lan)\tMajzum (lam)\tAmr");
    EXPECT_EQ(lines[13], "saya\tقُلْتُ\tأَقُولُ\tأَقُولَ\tأَقُلْ\t");
    EXPECT_EQ(lines[7], "kamu (lk)\tقُلْتَ\tتَقُولُ\tتَقُولَ\tتَقُلْ\tقُلْ");

    // CopyText follows the tab in view and, within it, the table with focus. The second tab gives
    // the majhul table, and focusing Istilahi gives that table.
    Child<QTabWidget>(w, "tabTashrif")->setCurrentIndex(1);
    EXPECT_TRUE(w.CopyText().startsWith("Persona\tMadhi majhul\tMudhari' majhul\r\ndia (lk)\tقِيلَ"));
    Child<QTableWidget>(w, "tblIstilahi")->setFocus();
    EXPECT_TRUE(w.CopyText().contains("Isim fa'il\t")) << w.CopyText().toStdString();
}

TEST(TashrifWindow, ARefusalShowsItsReasonAndTheWindowIsReused) {
    TashrifWindow w;
    // The window is shown first so isVisible reflects each widget's own state.
    w.show();
    // A refused verb leaves Shown false, puts the reason in lblGalat, and hides and empties the
    // tables.
    w.ShowVerb("لَيْسَ", "bukan");
    EXPECT_FALSE(w.Shown());
    auto* galat = Child<QLabel>(w, "lblGalat");
    EXPECT_TRUE(galat->isVisible());
    EXPECT_TRUE(galat->text().startsWith("Tidak dapat ditashrif: cannot conjugate:"))
        << galat->text().toStdString();
    EXPECT_FALSE(Child<QTableWidget>(w, "tblLughawi")->isVisible());
    EXPECT_EQ(Child<QTableWidget>(w, "tblLughawi")->rowCount(), 0);

    // The same window then takes a good verb: the error is hidden, the table returns and the title
    // names the headword.
    w.ShowVerb(kQala, "berkata");
    EXPECT_TRUE(w.Shown());
    EXPECT_FALSE(galat->isVisible());
    EXPECT_TRUE(Child<QTableWidget>(w, "tblLughawi")->isVisible());
    EXPECT_EQ(w.windowTitle(), "Tashrif – " + kQala);
}

TEST(TashrifWindow, ArabicInTheChosenFontAndEveryControlNamed) {
    TashrifWindow w;
    w.ShowVerb(kQala, "berkata");
    // The chosen font reaches the table cells and the headword label but not the row headers.
    w.SetArabicFont(QFont("Amiri", 26));
    auto* lughawi = Child<QTableWidget>(w, "tblLughawi");
    EXPECT_EQ(lughawi->font().family(), "Amiri");
    EXPECT_EQ(lughawi->font().pointSize(), 26);
    EXPECT_NE(lughawi->verticalHeader()->font().pointSize(), 26);
    EXPECT_EQ(Child<QLabel>(w, "lblKataKerja")->font().family(), "Amiri");
    // Every control's accessible description equals its object name.
    for (const char* name : {"frmTashrif", "lblKataKerja", "lblKeterangan", "lblArti", "lblGalat",
                             "tblIstilahi", "tabTashrif", "tblLughawi", "tblMajhul"}) {
        const QWidget* c = name == std::string("frmTashrif") ? &w : Child<QWidget>(w, name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_EQ(c->accessibleDescription(), name);
        // A label is announced by its text; the other controls by an Indonesian name.
        if (!qobject_cast<const QLabel*>(c)) EXPECT_FALSE(c->accessibleName().isEmpty()) << name;
    }
}

TEST(TashrifOpener, TakesTheLineUnderThePointerOrTheFirstVerb) {
    // A pane line splits at "  =  " into meaning and headword; a line without it has no headword.
    EXPECT_EQ(SplitPaneLine("berkata  =  قَالَ – يَقُولُ").headword, "قَالَ – يَقُولُ");
    EXPECT_EQ(SplitPaneLine("berkata  =  قَالَ – يَقُولُ").meaning, "berkata");
    EXPECT_TRUE(SplitPaneLine("Tidak ditemukan").headword.isEmpty());

    // The dictionary stays empty, so the headword and meaning come from the pane line itself.
    tervolan::dictionary::Dictionary dict;
    QWidget owner;
    QTextEdit pane(&owner);
    QMenu menu(&owner);
    pane.resize(500, 300);
    owner.show();
    TashrifOpener opener(
        dict, &pane, &menu, [] { return QFont("Amiri", 18); }, &owner);
    // With an empty pane there is nothing to open: one NothingToOpen signal and no window.
    QSignalSpy nothing(&opener, &TashrifOpener::NothingToOpen);
    opener.OpenFirstVerb();
    EXPECT_EQ(nothing.count(), 1);
    EXPECT_EQ(opener.Window(), nullptr);

    pane.setPlainText(QString("menulis  =  كَتَبَ – يَكْتُبُ\nberkata  =  ") + kQala);
    // OpenFirstVerb takes the first line, the كَتَبَ verb.
    opener.OpenFirstVerb();
    ASSERT_NE(opener.Window(), nullptr);
    EXPECT_TRUE(opener.Window()->isVisible());
    EXPECT_EQ(Child<QLabel>(*opener.Window(), "lblKataKerja")->text(), "كَتَبَ – يَكْتُبُ");

    // Right-click on the second line, then the menu's item: that line, in the same window.
    const QRect second = pane.cursorRect(QTextCursor(pane.document()->lastBlock()));
    // RememberPointer takes a global position, so the second line's centre is mapped from viewport
    // coordinates.
    opener.RememberPointer(&pane, pane.viewport()->mapToGlobal(second.center()));
    emit menu.aboutToShow();
    TashrifWindow* first = opener.Window();
    opener.OpenFromMenu();
    EXPECT_EQ(opener.Window(), first);
    EXPECT_EQ(Child<QLabel>(*first, "lblKataKerja")->text(), kQala);
    EXPECT_EQ(Child<QLabel>(*first, "lblArti")->text(), "berkata");

    // The same menu opened from the menu bar forgets the pointer: the first verb again.
    emit menu.aboutToShow();
    opener.OpenFromMenu();
    EXPECT_EQ(Child<QLabel>(*first, "lblKataKerja")->text(), "كَتَبَ – يَكْتُبُ");
}

}  // namespace
