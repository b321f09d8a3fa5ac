/*
 * Builds the non-modal Tashrif window: a column of four header labels, a one-row istilahi table
 * and a tab widget holding the active and passive person tables, all in one vertical layout.
 * ShowVerb conjugates a headword, keeps the result in shown_, fills the labels, and calls
 * fillTables, which rebuilds all three tables from shown_ and then reapplies the stored Arabic
 * font. Copy requests arrive two ways: a window-wide shortcut, and an event filter on each table
 * that takes the copy key from the table itself. Both end in CopyText, which reads shown_ and the
 * current focus and tab.
 */
#include "tashrif_window.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "tashrif_text.h"

namespace tervolan::tashrif {

namespace {

// The view is copied into a std::u16string because fromStdU16String takes a string, not a view;
// the overload below does the same for UTF-8 text.
QString Q(std::u16string_view s) {
    return QString::fromStdU16String(std::u16string(s));
}

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// A label's accessible name is its text, so labels get only their given name.
void Name(QWidget* w, const QString& name, const QString& accessibleName = {}) {
    // The object name is always set and is also used as the accessible description; the accessible
    // name is set only when a non-empty one is given.
    w->setObjectName(name);
    if (!accessibleName.isEmpty()) w->setAccessibleName(accessibleName);
    w->setAccessibleDescription(name);
}

// Items get no ItemIsEditable flag, so cells can be selected for copying but never edited; each
// new item is handed to the table by setItem.
QTableWidgetItem* Cell(std::u16string_view text) {
    auto* item = new QTableWidgetItem(Q(text));
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

}  // namespace

// Qt::Window makes this a top-level window even when it has a parent.
TashrifWindow::TashrifWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    Name(this, "frmTashrif", "Tashrif");
    setWindowTitle("Tashrif");
    arabicFont_ = QFont(QStringLiteral("Traditional Arabic"), 20);
    // The layout is parented to this widget and so becomes its layout(); createHeader and
    // createTables fetch it and cast it to QVBoxLayout, so it must exist before they run.
    new QVBoxLayout(this);
    createHeader();
    createTables();
    // This shortcut covers focus anywhere in the window; inside the tables, eventFilter takes the
    // copy key first.
    auto* copy = new QShortcut(QKeySequence::Copy, this);
    copy->setContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QShortcut::activated, this,
            [this] { QApplication::clipboard()->setText(CopyText()); });
    resize(760, 640);
}

void TashrifWindow::createHeader() {
    auto* box = static_cast<QVBoxLayout*>(layout());
    lblKataKerja_ = new QLabel(this);
    Name(lblKataKerja_, "lblKataKerja");
    lblKataKerja_->setAlignment(Qt::AlignCenter);
    lblKeterangan_ = new QLabel(this);
    Name(lblKeterangan_, "lblKeterangan");
    lblKeterangan_->setAlignment(Qt::AlignCenter);
    lblArti_ = new QLabel(this);
    Name(lblArti_, "lblArti");
    lblArti_->setAlignment(Qt::AlignCenter);
    lblArti_->setWordWrap(true);
    lblGalat_ = new QLabel(this);
    Name(lblGalat_, "lblGalat");
    lblGalat_->setWordWrap(true);
    // Hidden until ShowVerb meets a verb it cannot conjugate.
    lblGalat_->hide();
    for (QLabel* l : {lblKataKerja_, lblKeterangan_, lblArti_, lblGalat_}) {
        l->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        box->addWidget(l);
    }
}

// Right to left puts the first column at the right edge; the event filter installed here is what
// turns Ctrl+C into a copy of the whole table.
QTableWidget* TashrifWindow::createTable(const QString& name, const QString& accessibleName) {
    auto* t = new QTableWidget(this);
    Name(t, name, accessibleName);
    t->setLayoutDirection(Qt::RightToLeft);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::ExtendedSelection);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    t->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->installEventFilter(this);
    return t;
}

void TashrifWindow::createTables() {
    auto* box = static_cast<QVBoxLayout*>(layout());
    tblIstilahi_ = createTable("tblIstilahi", "Tashrif istilahi");
    // A single row needs no person labels; sizing to contents with no vertical scroll bar keeps
    // the table exactly as tall as that row.
    tblIstilahi_->verticalHeader()->hide();
    tblIstilahi_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tblIstilahi_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    tblIstilahi_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->addWidget(tblIstilahi_);
    tabTashrif_ = new QTabWidget(this);
    Name(tabTashrif_, "tabTashrif", "Tashrif lughawi");
    tblLughawi_ = createTable("tblLughawi", "Tashrif lughawi ma'lum");
    tblMajhul_ = createTable("tblMajhul", "Tashrif lughawi majhul");
    tabTashrif_->addTab(tblLughawi_, "Ma'lum");
    tabTashrif_->addTab(tblMajhul_, "Majhul");
    // Stretch factor 1 gives all spare height to the tabs rather than to the labels or the
    // istilahi row.
    box->addWidget(tabTashrif_, 1);
}

void TashrifWindow::SetArabicFont(const QFont& font) {
    arabicFont_ = font;
    QFont big = font;
    // The headword is drawn 1.3 times larger: a 20 pt Arabic font gives 26 pt.
    big.setPointSizeF(font.pointSizeF() * 1.3);
    lblKataKerja_->setFont(big);
    for (QTableWidget* t : {tblIstilahi_, tblLughawi_, tblMajhul_}) t->setFont(font);
    // Titles and person labels stay in the interface font.
    for (QTableWidget* t : {tblIstilahi_, tblLughawi_, tblMajhul_}) {
        // Headers take the table's font by default, so they are set back to the application font
        // after each setFont.
        t->horizontalHeader()->setFont(QApplication::font());
        t->verticalHeader()->setFont(QApplication::font());
    }
}

void TashrifWindow::ShowVerb(const QString& headword, const QString& meaning,
                             const QString& rootHint) {
    // The result holds an optional table and an error string; moving the table into shown_
    // replaces any earlier verb, or clears it when conjugation failed.
    auto r = morphology::Conjugate(headword.toStdU16String(), rootHint.toStdU16String());
    shown_ = std::move(r.table);
    setWindowTitle("Tashrif – " + headword);
    lblKataKerja_->setText(headword);
    lblArti_->setText(meaning);
    if (!shown_) {
        lblKeterangan_->clear();
        lblGalat_->setText("Tidak dapat ditashrif: " + Q(r.error));
        lblGalat_->show();
    } else {
        const morphology::Tashrif& t = *shown_;
        QStringList root;
        for (char16_t c : t.root) root << QString(QChar(c));
        QString info = "Akar: " + root.join(' ') + "  ·  Bentuk " + Q(FormName(t));
        // The bab part appears only when the table has one; in the tests a form III verb carries
        // an empty bab.
        if (!t.bab.empty()) info += "  ·  Bab " + Q(t.bab);
        info += "  ·  " + Q(ClassName(t.verbClass));
        lblKeterangan_->setText(info);
        lblGalat_->hide();
    }
    fillTables();
    // Ctrl+C right after opening copies the persons' table, the one students want.
    if (shown_) tabTashrif_->currentWidget()->setFocus();
}

void TashrifWindow::fillTables() {
    // clear removes items and headers but not row and column counts; the counts are set again
    // below.
    for (QTableWidget* t : {tblIstilahi_, tblLughawi_, tblMajhul_}) t->clear();
    tblIstilahi_->setVisible(shown_.has_value());
    tabTashrif_->setVisible(shown_.has_value());
    if (!shown_) return;
    const morphology::Tashrif& t = *shown_;
    const auto cells = IstilahiCells(t);
    tblIstilahi_->setRowCount(1);
    tblIstilahi_->setColumnCount(static_cast<int>(cells.size()));
    for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
        tblIstilahi_->setHorizontalHeaderItem(c, new QTableWidgetItem(Q(cells[c].first)));
        tblIstilahi_->setItem(0, c, Cell(cells[c].second));
    }
    const auto& labels = morphology::PersonLabels();
    for (bool majhul : {false, true}) {
        QTableWidget* table = majhul ? tblMajhul_ : tblLughawi_;
        const auto columns = LughawiColumns(t, majhul);
        // Both tables get kPersons rows; the amr column takes whatever LughawiCell returns for
        // persons other than the second.
        table->setRowCount(morphology::kPersons);
        table->setColumnCount(static_cast<int>(columns.size()));
        for (int c = 0; c < static_cast<int>(columns.size()); ++c)
            table->setHorizontalHeaderItem(c, new QTableWidgetItem(Q(columns[c].title)));
        for (int p = 0; p < morphology::kPersons; ++p) {
            table->setVerticalHeaderItem(p, new QTableWidgetItem(Q(std::string(labels[p]))));
            for (int c = 0; c < static_cast<int>(columns.size()); ++c)
                table->setItem(p, c, Cell(LughawiCell(t, columns[c], p)));
        }
    }
    // Reapplying the stored font gives the freshly created items and headers the same fonts
    // SetArabicFont assigns.
    SetArabicFont(arabicFont_);
}

bool TashrifWindow::eventFilter(QObject* watched, QEvent* event) {
    // Accepting ShortcutOverride claims the key, so neither the table's own copy nor the window
    // shortcut runs, and the key then comes back as a KeyPress; the clipboard is written only on
    // that KeyPress, so one press copies once.
    const bool copy =
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy);
    if (!copy) return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) QApplication::clipboard()->setText(CopyText());
    event->accept();
    return true;
}

QString TashrifWindow::CopyText() const {
    // With no verb, the headword and the error message are copied, each followed by CR LF.
    if (!shown_) return lblKataKerja_->text() + "\r\n" + lblGalat_->text() + "\r\n";
    if (focusWidget() == tblIstilahi_) return Q(IstilahiText(*shown_));
    // Any focus other than the istilahi table, labels included, copies the lughawi table of the
    // current tab, the passive one when the Majhul tab is shown.
    return Q(LughawiText(*shown_, tabTashrif_->currentWidget() == tblMajhul_));
}

}  // namespace tervolan::tashrif
