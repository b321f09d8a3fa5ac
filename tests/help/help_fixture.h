// Test support: a private copy of the staged help files (the full-text index is written beside
// them), a help system over that copy, and a stand-in main window with the four controls that
// carry help ids and the focus bookkeeping the real window does.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <ostream>

#include "help/focus_context.h"
#include "help/help_error.h"
#include "help/help_ids.h"
#include "help/help_system.h"
#include "help/whats_this_ids.h"
#include "support/temp_data_dir.h"

namespace tervolan::help {
// Failed expectations name the error rather than its bytes.
inline void PrintTo(const HelpError& e, std::ostream* os) {
    *os << HelpErrorText(e).toStdString();
}
}  // namespace tervolan::help

namespace tervolan::testing {

inline QString Q(const std::filesystem::path& p) {
    return QString::fromStdU16String(p.u16string());
}

// Tervo.qch and Tervo.qhc copied into a temporary folder.
class HelpFiles {
  public:
    HelpFiles() {
        for (const char* name : {help::kHelpBookName, help::kHelpCollectionName})
            std::filesystem::copy_file(std::filesystem::path(TERVOLAN_TEST_STAGE_DIR) / name,
                                       dir_.path() / name);
    }
    const TempDataDir& dir() const { return dir_; }
    QString Collection() const { return Q(dir_.path() / help::kHelpCollectionName); }
    QString Book() const { return Q(dir_.path() / help::kHelpBookName); }

  private:
    TempDataDir dir_;
};

// The controls of the main window that matter to help, with their designed ids.
class StandInWindow : public QWidget {
  public:
    StandInWindow() {
        setObjectName("frmMain");
        auto* layout = new QVBoxLayout(this);
        Toolbar1 = new QToolBar(this);
        Toolbar1->setObjectName("Toolbar1");
        Toolbar1->addAction("Sebelum");
        Toolbar1->addAction("Help");
        cmbCari = new QComboBox(this);
        cmbCari->setObjectName("cmbCari");
        cmbCari->setEditable(true);
        txtterjemah_Fiil = new QTextEdit(this);
        txtterjemah_Fiil->setObjectName("txtterjemah_Fiil");
        txtTerjemah_Isim = new QTextEdit(this);
        txtTerjemah_Isim->setObjectName("txtTerjemah_Isim");
        for (QWidget* w :
             {static_cast<QWidget*>(Toolbar1), static_cast<QWidget*>(cmbCari),
              static_cast<QWidget*>(txtterjemah_Fiil), static_cast<QWidget*>(txtTerjemah_Isim)})
            layout->addWidget(w);
        help::SetWhatsThisId(cmbCari, help::kWhatsThisSearchBox);
        help::SetWhatsThisId(txtterjemah_Fiil, help::kWhatsThisVerbPane);
        help::SetWhatsThisId(txtTerjemah_Isim, help::kWhatsThisNonVerbPane);
        help::SetWhatsThisId(Toolbar1, help::kWhatsThisToolbar);
        // The combo box is its line edit's focus proxy: it is the one that takes the focus.
        focus_ = std::make_unique<help::FocusContextTracker>(
            QList<help::FocusContextTracker::Control>{
                {cmbCari, help::kContextSearchBox},
                {txtterjemah_Fiil, help::kContextVerbPane},
                {txtTerjemah_Isim, help::kContextNonVerbPane}},
            [this](int id) { FocusHelpContext = id; });
        resize(500, 400);
    }

    QToolBar* Toolbar1;
    QComboBox* cmbCari;
    QTextEdit* txtterjemah_Fiil;
    QTextEdit* txtTerjemah_Isim;
    int FocusHelpContext = 0;

  private:
    std::unique_ptr<help::FocusContextTracker> focus_;
};

}  // namespace tervolan::testing
