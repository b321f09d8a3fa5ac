/*
 * Builds the font dialog behind the Options pickers: the Qt font chooser embedded without its own
 * buttons, plus a colour row, a size warning, and OK and Cancel. The constructor replaces the
 * chooser's integer size validator with FontSizeValidator and ties the OK button to it, so only a
 * whole size from kMinFontSize to kMaxFontSize can be confirmed. Choice reads the chooser's
 * current font and the colour held in color_, giving back the requested family name when the user
 * kept the substituted one. StandardPickers wraps this dialog and QColorDialog as the two
 * callbacks of OptionsPickers, and each gives nullopt on cancel.
 */
#include "font_picker.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "appearance_settings.h"

namespace tervolan::options {
namespace {

// HexRgb drops the alpha channel, so the swatch always shows the colour opaque.
void PaintSwatch(QLabel* swatch, const QColor& color) {
    swatch->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid #404040;")
                              .arg(color.name(QColor::HexRgb)));
}

// The chooser's own size field drops a typed "." silently, so "13.5" became 135. This one
// lets a fraction stand as unfinished input, which the dialog then refuses in words.
class FontSizeValidator : public QValidator {
  public:
    using QValidator::QValidator;
    // Text not shaped as up to three digits with an optional . or , fraction is refused outright,
    // so 1000 cannot be typed. A whole number in range is Acceptable. Anything else, such as
    // empty, 0, 600 or 13.5 (toInt fails on the separator), is Intermediate, which keeps the text
    // editable but leaves hasAcceptableInput false.
    State validate(QString& input, int&) const override {
        static const QRegularExpression shape(QStringLiteral("^[0-9]{0,3}([.,][0-9]*)?$"));
        if (!shape.match(input).hasMatch()) return Invalid;
        bool ok = false;
        const int size = input.toInt(&ok);
        return ok && size >= kMinFontSize && size <= kMaxFontSize ? Acceptable : Intermediate;
    }
};

}  // namespace

FontEffectsDialog::FontEffectsDialog(QWidget* parent, const FontChoice& initial)
    : QDialog(parent), color_(initial.color) {
    setObjectName(QStringLiteral("dlgFont"));
    setAccessibleDescription(QStringLiteral("dlgFont"));
    setWindowTitle(QStringLiteral("Font"));

    QFont font;
    font.setFamilies({initial.family});
    // A size of zero or less leaves QFont's default point size.
    if (initial.pointSize > 0) font.setPointSizeF(initial.pointSize);
    // A settings name that is not installed is drawn by a stand-in: show the stand-in, and
    // give the settings' name back unless the user picks another family.
    requestedFamily_ = initial.family;
    shownFamily_ = QFontInfo(font).family();
    font.setFamilies({shownFamily_});
    // Embedded without its own buttons, the standard chooser becomes one part of this dialog.
    fonts_ = new QFontDialog(font, this);
    fonts_->setOption(QFontDialog::NoButtons);
    fonts_->setOption(QFontDialog::DontUseNativeDialog);
    fonts_->setWindowFlags(Qt::Widget);
    fonts_->setCurrentFont(font);

    auto* colorCaption = new QLabel(QStringLiteral("&Warna:"), this);
    swatch_ = new QLabel(this);
    swatch_->setObjectName(QStringLiteral("lblFontColor"));
    swatch_->setAccessibleName(QStringLiteral("Warna huruf"));
    swatch_->setFixedSize(40, 20);
    auto* choose = new QPushButton(QStringLiteral("..."), this);
    choose->setObjectName(QStringLiteral("cmdFontColor"));
    choose->setAccessibleName(QStringLiteral("Pilih warna huruf"));
    choose->setAutoDefault(false);
    choose->setFixedWidth(30);
    colorCaption->setBuddy(choose);
    // Cancelling the colour dialog returns an invalid colour, which leaves color_ and the swatch
    // unchanged.
    connect(choose, &QPushButton::clicked, this, [this] {
        const QColor c = QColorDialog::getColor(color_, this, QStringLiteral("Warna huruf"));
        if (c.isValid()) SetColor(c);
    });
    PaintSwatch(swatch_, color_);

    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(colorCaption);
    colorRow->addWidget(swatch_);
    colorRow->addWidget(choose);
    colorRow->addStretch(1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    sizeNote_ = new QLabel(this);
    sizeNote_->setObjectName(QStringLiteral("lblFontSizeNote"));
    sizeNote_->setStyleSheet(QStringLiteral("color: #b00000;"));
    sizeNote_->hide();
    // Any line edit inside the chooser that carries a QIntValidator is treated as the size field.
    // The new validator is parented to that edit.
    for (QLineEdit* edit : fonts_->findChildren<QLineEdit*>()) {
        if (!qobject_cast<const QIntValidator*>(edit->validator())) continue;
        edit->setObjectName(QStringLiteral("txtFontSize"));
        edit->setAccessibleName(QStringLiteral("Ukuran huruf"));
        edit->setValidator(new FontSizeValidator(edit));
        QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
        // Runs on every edit: while the size is not Acceptable, OK is disabled and the red note is
        // shown. Typing 13.5 keeps the note up until the fraction is removed.
        connect(edit, &QLineEdit::textChanged, this, [this, edit, ok] {
            const bool good = edit->hasAcceptableInput();
            ok->setEnabled(good);
            sizeNote_->setText(
                good ? QString()
                     : QStringLiteral("Ukuran huruf harus bilangan bulat %1 sampai %2.")
                           .arg(kMinFontSize)
                           .arg(kMaxFontSize));
            sizeNote_->setVisible(!good);
        });
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fonts_);
    layout->addWidget(sizeNote_);
    layout->addLayout(colorRow);
    layout->addWidget(buttons);
}

// Keeps color_ and the swatch in step; Choice returns color_.
void FontEffectsDialog::SetColor(const QColor& color) {
    color_ = color;
    PaintSwatch(swatch_, color_);
}

FontChoice FontEffectsDialog::Choice() const {
    const QFont f = fonts_->currentFont();
    // If the chooser still shows the family substituted at construction, the name asked for is
    // returned, so a settings font that is not installed survives OK unchanged. Any other family
    // is returned as shown.
    const QString family = f.family() == shownFamily_ ? requestedFamily_ : f.family();
    return FontChoice{family, f.pointSizeF(), color_};
}

OptionsPickers StandardPickers() {
    OptionsPickers p;
    // The dialog lives on the stack for the duration of exec(), and Choice is read before it is
    // destroyed; Cancel or closing the window gives nullopt.
    p.pickFont = [](QWidget* parent, const FontChoice& initial) -> std::optional<FontChoice> {
        FontEffectsDialog dialog(parent, initial);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.Choice();
    };
    p.pickColor = [](QWidget* parent, const QColor& initial) -> std::optional<QColor> {
        // Opens on the current colour with the custom-colour part shown.
        const QColor c = QColorDialog::getColor(initial, parent, QStringLiteral("Warna"));
        // Cancel yields an invalid colour, which maps to nullopt.
        if (!c.isValid()) return std::nullopt;
        return c;
    };
    return p;
}

}  // namespace tervolan::options
