// The font and colour choosers of the Options dialog. The font chooser returns face, size and
// colour together, as the dialog's rows need: an embedded QFontDialog plus a colour row.
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QString>
#include <functional>
#include <optional>

class QFontDialog;
class QLabel;

namespace tervolan::options {

struct FontChoice {
    QString family;
    double pointSize = 0;
    QColor color;
    bool operator==(const FontChoice&) const = default;
};

// How the Options dialog asks the user; nothing back means the user cancelled.
struct OptionsPickers {
    std::function<std::optional<FontChoice>(QWidget* parent, const FontChoice& initial)> pickFont;
    std::function<std::optional<QColor>(QWidget* parent, const QColor& initial)> pickColor;
};

// The platform's choosers: FontEffectsDialog and QColorDialog.
OptionsPickers StandardPickers();

// A font dialog with a text colour, starting from `initial`.
class FontEffectsDialog : public QDialog {
    Q_OBJECT
  public:
    FontEffectsDialog(QWidget* parent, const FontChoice& initial);
    FontChoice Choice() const;
    void SetColor(const QColor& color);

  private:
    QString requestedFamily_;  // the settings' name, e.g. "Traditional Arabic"
    QString shownFamily_;      // the installed family that draws it, e.g. "Amiri"
    QFontDialog* fonts_ = nullptr;
    QLabel* swatch_ = nullptr;
    QLabel* sizeNote_ = nullptr;  // says why a typed size cannot be taken
    QColor color_;
};

}  // namespace tervolan::options
