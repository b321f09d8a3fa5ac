/*
 * Builds the Options dialog: one tab with three rows (swatch, "..." button, caption) for
 * background, Latin text and Arabic text, two check boxes, and four buttons below. The constructor
 * builds the controls, then paints the swatches from AppearanceSettings and sets the check boxes
 * from the store. A "..." click runs the injected picker and writes the result straight into the
 * shared settings object. The check boxes write the store on each change of state, and only OK
 * calls SaveAppearanceSettings. Every button closes the dialog and records its index in pressed_,
 * which ShowOptions returns after exec.
 */
#include "options_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

#include "dictionary/settings_store.h"
#include "system_colors.h"
#include "tips_setting.h"

namespace tervolan::options {
namespace {

// Uses the given name as both object name and accessible description; the accessible name is set
// only when a non-empty one is passed, so callers without one leave it untouched.
void Name(QWidget* w, const QString& given, const QString& accessibleName = {}) {
    w->setObjectName(given);
    w->setAccessibleDescription(given);
    if (!accessibleName.isEmpty()) w->setAccessibleName(accessibleName);
}

// Stored 0 gives Unchecked and 2 gives PartiallyChecked; every other value, 1 included, gives
// Checked.
Qt::CheckState TipsCheckState(int value) {
    switch (value) {
        case 0:
            return Qt::Unchecked;
        case 2:
            return Qt::PartiallyChecked;
        default:
            return Qt::Checked;
    }
}

// index picks the slot in lblColor and cmdWarna and the meaning ChooseAppearance gives a click, so
// each row's index must be 0, 1 or 2 and differ from the others.
struct Row {
    int index;  // of lblColor and cmdWarna
    const char* caption;
    const char* swatchName;
    const char* buttonName;
    const char* help;
};

// Top to bottom: background, Latin text, Arabic text.
constexpr Row kRows[] = {
    {2, "Latar", "Warna latar", "Pilih warna latar",
     "Warna latar kedua panel hasil. Berlaku mulai pencarian berikutnya."},
    {1, "Teks Latin", "Warna teks Latin", "Pilih huruf Latin",
     "Jenis, ukuran dan warna huruf teks Indonesia di panel hasil."},
    {0, "Teks Arab", "Warna teks Arab", "Pilih huruf Arab",
     "Jenis, ukuran dan warna huruf teks Arab di panel hasil."},
};

}  // namespace

// Non-finite input gives 1 before any rounding; the clamps run before the cast so the cast never
// overflows, e.g. 0.4 -> 0 -> 1 and 40000.2 -> 32767.
std::int16_t RoundFontSize(double points) {
    if (!std::isfinite(points)) return 1;
    const double r = std::nearbyint(points);  // the default rounding mode takes halves to even
    if (r < 1) return 1;
    if (r > 32767) return 32767;
    return static_cast<std::int16_t>(r);
}

// pickers is taken by value and moved in, so a caller can supply its own font and colour choosers
// in place of StandardPickers.
frmOptions::frmOptions(QWidget* owner, AppearanceSettings& settings,
                       dictionary::SettingsStore& store, std::string_view app,
                       OptionsPickers pickers)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      settings_(settings),
      store_(store),
      app_(app),
      pickers_(std::move(pickers)) {
    setObjectName(QStringLiteral("frmOptions"));
    setAccessibleDescription(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Options"));
    // Tahoma comes first, DejaVu Sans is the fallback family; child widgets inherit this font.
    QFont tahoma;
    tahoma.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    tahoma.setPointSizeF(8.25);
    setFont(tahoma);
    // Must run before the lines below, which dereference lblColor and the two check box pointers
    // it fills.
    CreateControls();

    // The swatch index is the row's index from kRows: 0 Arabic, 1 Latin, 2 background.
    ShowSwatch(0, settings_.ArabicColor);
    ShowSwatch(1, settings_.LatinColor);
    ShowSwatch(2, settings_.BackgroundColor);
    // The box starts unchecked; setting it from the store writes the value back, which also
    // replaces a stored value that is not 0, 1 or 2.
    // A greyed box (stored 2) needs the third state only until the user first clicks it.
    const Qt::CheckState state = TipsCheckState(ReadShowTipsAtStartup(store_, app_));
    chkLoadTipsAtStartup->setTristate(state == Qt::PartiallyChecked);
    chkLoadTipsAtStartup->setCheckState(state);
    // The box starts unchecked, so a stored "on" emits toggled and writes "1" back to the store; a
    // stored "0" leaves the box unchanged and writes nothing.
    chkUrutkanHasil->setChecked(ReadRankResults(store_, app_));
}

// Rows are laid out in kRows order (background, Latin, Arabic from top), while the arrays are
// filled by row.index, so grid position and array slot differ. Column 2 stretches, giving the
// captions the spare width.
void frmOptions::CreateControls() {
    auto* tabs = new QTabWidget(this);
    Name(tabs, QStringLiteral("SSTab1"), QStringLiteral("Tab pengaturan"));
    auto* page = new QWidget(tabs);
    Name(page, QStringLiteral("tabTampilan"), QStringLiteral("Tampilan dan Aksara"));
    tabs->addTab(page, QStringLiteral("&Tampilan dan Aksara"));

    auto* frame = new QGroupBox(page);
    Name(frame, QStringLiteral("Frame1"), QStringLiteral("Tampilan panel hasil"));
    auto* grid = new QGridLayout(frame);
    grid->setColumnStretch(2, 1);
    int line = 0;
    for (const Row& row : kRows) {
        const QString index = QString::number(row.index);
        auto* swatch = new QLabel(frame);
        Name(swatch, QStringLiteral("lblColor(%1)").arg(index), QString::fromUtf8(row.swatchName));
        swatch->setFrameShape(QFrame::Box);
        swatch->setAutoFillBackground(true);
        swatch->setFixedSize(48, 20);
        swatch->setWhatsThis(QString::fromUtf8(row.help));
        lblColor[row.index] = swatch;

        auto* button = new QPushButton(QStringLiteral("..."), frame);
        Name(button, QStringLiteral("cmdWarna(%1)").arg(index), QString::fromUtf8(row.buttonName));
        button->setFixedWidth(30);
        button->setAutoDefault(false);
        button->setWhatsThis(QString::fromUtf8(row.help));
        // The index is captured by value, so each "..." button passes its own slot to
        // ChooseAppearance.
        connect(button, &QPushButton::clicked, this,
                [this, i = row.index] { ChooseAppearance(i); });
        cmdWarna[row.index] = button;

        auto* caption = new QLabel(QString::fromUtf8(row.caption), frame);
        Name(caption, QStringLiteral("lblCaption(%1)").arg(index));
        caption->setBuddy(button);

        grid->addWidget(swatch, line, 0);
        grid->addWidget(button, line, 1);
        grid->addWidget(caption, line, 2);
        ++line;
    }
    chkLoadTipsAtStartup = new QCheckBox(QStringLiteral("&Show Tips at Startup"), frame);
    Name(chkLoadTipsAtStartup, QStringLiteral("chkLoadTipsAtStartup"));
    chkLoadTipsAtStartup->setWhatsThis(
        QStringLiteral("Tampilkan jendela Tip of the Day setiap kali program dibuka."));
    // Spans all three columns on the row after the last appearance row.
    grid->addWidget(chkLoadTipsAtStartup, line, 0, 1, 3);
    // The switch is written at once, whichever button later closes the dialog.
    connect(chkLoadTipsAtStartup, &QCheckBox::stateChanged, this, [this](int state) {
        // Leaving the greyed state turns tristate off, so further clicks only toggle between
        // checked and unchecked.
        if (state != Qt::PartiallyChecked) chkLoadTipsAtStartup->setTristate(false);
        // Maps the state back to the stored number, Checked 1, PartiallyChecked 2, Unchecked 0,
        // the inverse of TipsCheckState for 0..2.
        SaveShowTipsAtStartup(store_, app_,
                              state == Qt::Checked            ? 1
                              : state == Qt::PartiallyChecked ? 2
                                                              : 0);
    });

    chkUrutkanHasil = new QCheckBox(QStringLiteral("&Urutkan hasil menurut kecocokan"), frame);
    Name(chkUrutkanHasil, QStringLiteral("chkUrutkanHasil"));
    chkUrutkanHasil->setWhatsThis(QStringLiteral(
        "Hasil pencarian kata Indonesia: baris yang artinya tepat kata itu tampil lebih dulu. "
        "Tanpa tanda centang, hasil mengikuti urutan kamus."));
    // line was not advanced after the tips box, hence line + 1.
    grid->addWidget(chkUrutkanHasil, line + 1, 0, 1, 3);
    // Written at once, like the tips switch.
    connect(chkUrutkanHasil, &QCheckBox::toggled, this,
            [this](bool on) { SaveRankResults(store_, app_, on); });

    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(frame);
    pageLayout->addStretch(1);

    // Captions follow OptionsButton order, so the loop index i is the kOptions value PressButton
    // stores.
    static const char* const kCaptions[] = {"&OK", "&Default", "&Cancel", "&Apply"};
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(kCaptions[i]), this);
        Name(b, QStringLiteral("cmdOptions(%1)").arg(i));
        // With auto-default off on every button, Enter goes to the default button set below rather
        // than to whichever button has focus.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { PressButton(i); });
        buttons->addWidget(b);
        cmdOptions[i] = b;
    }
    cmdOptions[kOptionsOK]->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(buttons);
    // Fixed to the layout's preferred size, but never smaller than 360 by 240.
    setFixedSize(sizeHint().expandedTo(QSize(360, 240)));
}

// index must be 0..2; it is not checked. The Window role is the colour setAutoFillBackground
// paints the label with.
void frmOptions::ShowSwatch(int index, std::uint32_t color) {
    QLabel* swatch = lblColor[index];
    QPalette p = swatch->palette();
    p.setColor(QPalette::Window, ResolveColor(color));
    swatch->setPalette(p);
}

// Index 2 asks the colour picker; a missing picker, cancel or invalid colour keeps
// BackgroundColor. Indices other than 0, 1 and 2 do nothing.
void frmOptions::ChooseAppearance(int index) {
    if (index == 2) {
        std::optional<QColor> chosen;
        if (pickers_.pickColor)
            chosen = pickers_.pickColor(this, ResolveColor(settings_.BackgroundColor));
        if (chosen && chosen->isValid()) settings_.BackgroundColor = ToColorValue(*chosen);
        ShowSwatch(2, settings_.BackgroundColor);
        return;
    }
    if (index != 0 && index != 1) return;
    const bool arabic = index == 0;
    // These references bind to the settings fields, so the assignments below change the shared
    // AppearanceSettings at once, before OK or Cancel.
    std::int16_t& size = arabic ? settings_.ArabicFontSize : settings_.LatinFontSize;
    std::uint32_t& color = arabic ? settings_.ArabicColor : settings_.LatinColor;
    std::string& name = arabic ? settings_.ArabicFontName : settings_.LatinFontName;

    const FontChoice initial{QString::fromStdString(name), static_cast<double>(size),
                             ResolveColor(color)};
    std::optional<FontChoice> chosen;
    if (pickers_.pickFont) chosen = pickers_.pickFont(this, initial);
    if (chosen) {
        // Each part is applied separately: a non-positive or non-finite size, an invalid colour or
        // an empty family keeps its old value, e.g. 13.5 points stores 14 with the rest unchanged.
        if (std::isfinite(chosen->pointSize) && chosen->pointSize > 0)
            size = RoundFontSize(chosen->pointSize);
        if (chosen->color.isValid()) color = ToColorValue(chosen->color);
        if (!chosen->family.isEmpty()) name = chosen->family.toStdString();
    }
    // Repaints even after a cancel, which just redraws the old colour.
    ShowSwatch(index, color);
}

// Non-OK buttons call QDialog::reject directly, bypassing this class's override, so pressed_ keeps
// 1, 2 or 3 instead of being set to Cancel.
void frmOptions::PressButton(int index) {
    pressed_ = index;
    if (index == kOptionsOK) {
        SaveAppearanceSettings(settings_, store_, app_);
        accept();
        return;
    }
    // Default and Apply close like Cancel; what the "..." buttons changed stays for this run.
    QDialog::reject();
}

// Esc reaches this override, which records Cancel before closing.
void frmOptions::reject() {
    pressed_ = kOptionsCancel;
    QDialog::reject();
}

int ShowOptions(QWidget* owner, AppearanceSettings& settings, dictionary::SettingsStore& store,
                std::string_view app) {
    // Uses the default StandardPickers.
    frmOptions dialog(owner, settings, store, app);
    // Modal to the main window only: the tray icon and its menu keep working.
    dialog.setWindowModality(Qt::WindowModal);
    dialog.exec();
    // exec's own result is ignored; the button index is returned instead, Cancel if none was
    // pressed.
    return dialog.PressedButton();
}

}  // namespace tervolan::options
