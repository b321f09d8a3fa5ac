// frmOptions, "Options": the fonts, sizes and colours of the result panes and the tips switch.
// The "..." buttons change AppearanceSettings at once; only OK also writes it to the store;
// the check box writes "Options"/"Show Tips at Startup" at once.
#pragma once

#include <QDialog>
#include <array>
#include <string>
#include <string_view>

#include "appearance_settings.h"
#include "font_picker.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace tervolan::dictionary {
class SettingsStore;
}

namespace tervolan::options {

// The buttons below the tab, by their index.
enum OptionsButton { kOptionsOK = 0, kOptionsDefault = 1, kOptionsCancel = 2, kOptionsApply = 3 };

// A chosen point size as the settings keep it: nearest whole number, halves to even
// (13.5 -> 14, 12.5 -> 12), limited to 1..32767.
std::int16_t RoundFontSize(double points);

class frmOptions : public QDialog {
    Q_OBJECT
  public:
    // Runs the dialog's load: swatches from `settings`, check box from the store.
    frmOptions(QWidget* owner, AppearanceSettings& settings, dictionary::SettingsStore& store,
               std::string_view app, OptionsPickers pickers = StandardPickers());

    // The Click of cmdWarna(index): 0 Arabic font, 1 Latin font, 2 background colour.
    void ChooseAppearance(int index);
    // The Click of cmdOptions(index); every button closes the dialog, OK saves first.
    void PressButton(int index);
    // Which button closed the dialog; Cancel also for Esc and the close box.
    int PressedButton() const { return pressed_; }

  protected:
    void reject() override;

  private:
    void CreateControls();
    void ShowSwatch(int index, std::uint32_t color);

    AppearanceSettings& settings_;
    dictionary::SettingsStore& store_;
    std::string app_;
    OptionsPickers pickers_;
    int pressed_ = kOptionsCancel;
    std::array<QLabel*, 3> lblColor{};
    std::array<QPushButton*, 3> cmdWarna{};
    std::array<QPushButton*, 4> cmdOptions{};
    QCheckBox* chkLoadTipsAtStartup = nullptr;
    QCheckBox* chkUrutkanHasil = nullptr;  // Indonesian results best matches first
};

// "&Option...." and the toolbar's "Properties": shows frmOptions modally over owner and
// returns the index of the button that closed it.
int ShowOptions(QWidget* owner, AppearanceSettings& settings, dictionary::SettingsStore& store,
                std::string_view app);

}  // namespace tervolan::options
