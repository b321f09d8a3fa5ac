// Flashcard practice over the memorization list: one card at a time, Arabic or Indonesian
// first; Space shows the other side, then "Tahu" (1) or "Belum" (2). The Leitner schedule
// picks the cards and is saved after every answer; the session ends with a short summary.
#pragma once

#include <QDialog>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "leitner_schedule.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace tervolan::study {

class PracticeDialog : public QDialog {
    Q_OBJECT
  public:
    // `records` are the list's records; the schedule is read from and saved to `schedule`.
    PracticeDialog(std::vector<std::u16string> records, std::filesystem::path schedule,
                   QWidget* parent = nullptr);
    ~PracticeDialog() override;

    void Reveal();
    void Answer(bool known);
    bool Finished() const { return finished_; }

    QComboBox* cmbArah = nullptr;  // which side comes first
    QLabel* lblSisi = nullptr;     // the side shown first
    QLabel* lblJawaban = nullptr;  // the other side, once revealed
    QLabel* lblSisa = nullptr;     // cards left
    QPushButton* cmdTampilkan = nullptr;
    QPushButton* cmdTahu = nullptr;
    QPushButton* cmdBelum = nullptr;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void ShowCard();
    void ShowSummary();
    void Save();

    std::filesystem::path scheduleFile_;
    LeitnerSchedule schedule_;
    std::unique_ptr<PracticeSession> session_;
    bool revealed_ = false;
    bool finished_ = false;
    bool saveFailed_ = false;
};

}  // namespace tervolan::study
