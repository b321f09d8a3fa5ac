// frmAbout, "About Tervolan v2.0": title, version line, the size of the search index, the
// author's contact details, a new-mail link and "&System Info...".
#pragma once

#include <QDialog>
#include <QUrl>
#include <functional>

class QLabel;
class QPushButton;

namespace tervolan::dialogs {

// "Kosakata versi 2.0.0 berjumlah: " for 2, 0, 0 (the trailing space is part of it).
QString VersionLine(int major, int minor, int revision);

class frmAbout : public QDialog {
    Q_OBJECT
  public:
    // Opens the desktop's handler for a URL; false when none could be started.
    using UrlOpener = std::function<bool(const QUrl&)>;

    explicit frmAbout(QWidget* owner, UrlOpener openUrl = {});

    // Label1: the upper bound of IndexList at the moment of opening.
    void SetIndexCount(int indexUpperBound);

    // The click of the e-mail address: opens a new mail to the author, or beeps and says why not.
    void SendMail();

  private:
    void CreateControls();

    UrlOpener openUrl_;
    QLabel* Label1 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
};

// The Help menu's About item: shows frmAbout modally over owner with the index size.
void ShowAbout(QWidget* owner, int indexUpperBound);

}  // namespace tervolan::dialogs
