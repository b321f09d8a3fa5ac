// frmTip, "Tip of the Day": a random line of TIPOFDAY.TXT under "Tahukah Anda....",
// with OK (Enter and Esc) and "&Next Tip". Start-up shows it modally before the main window.
#pragma once

#include <QDialog>
#include <QRandomGenerator>
#include <QStringList>
#include <optional>

class QLabel;
class QPushButton;

namespace tervolan::dialogs {

class frmTip : public QDialog {
    Q_OBJECT
  public:
    // Runs the window's load: seeds the generator (from the clock unless a seed is given)
    // and loads the tips file found in dataDir, or shows the not-found text.
    frmTip(QWidget* owner, const QString& dataDir, std::optional<quint32> seed = std::nullopt);

    // Fills TipList from sFile and shows a random tip; false when the path is empty or
    // names no existing file (TipList and the label are then left alone).
    bool LoadTips(const QString& sFile);
    // Chooses a position uniformly in 1..count and shows that tip.
    void PickRandomTip();
    // Shows the tip at CurrentTipIndex; with no tips nothing changes.
    void DisplayCurrentTip();

    const QStringList& TipList() const { return tipList_; }
    int CurrentTipIndex() const { return currentTipIndex_; }
    QString TipText() const;

  private:
    void CreateControls();

    QStringList tipList_;
    int currentTipIndex_ = 0;
    QRandomGenerator random_;
    QLabel* lblTipText = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdNextTip = nullptr;
};

// The start-up step: shows frmTip modally over owner, reading the tips from dataDir.
void ShowTipOfTheDay(QWidget* owner, const QString& dataDir);

}  // namespace tervolan::dialogs
