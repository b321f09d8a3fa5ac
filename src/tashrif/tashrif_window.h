// frmTashrif: the non-modal Tashrif window of one verb. A header (headword, root, form, bab,
// class, meaning), the tashrif istilahi row, and the fourteen persons of every tense with
// the passive in a tab of its own; Arabic in the user's font, right to left, selectable.
// Ctrl+C copies the table in focus as TAB-separated text.
#pragma once

#include <QFont>
#include <QWidget>
#include <optional>

#include "morphology/tashrif.h"

class QLabel;
class QTabWidget;
class QTableWidget;

namespace tervolan::tashrif {

class TashrifWindow : public QWidget {
    Q_OBJECT
  public:
    explicit TashrifWindow(QWidget* parent = nullptr);

    // Conjugates `headword` and shows it; a verb that cannot be conjugated shows the reason.
    // rootHint as morphology::Conjugate takes it.
    void ShowVerb(const QString& headword, const QString& meaning, const QString& rootHint = {});
    void SetArabicFont(const QFont& font);

    // What Ctrl+C puts on the clipboard: the table in focus, or the lughawi table shown.
    QString CopyText() const;
    const std::optional<morphology::Tashrif>& Shown() const { return shown_; }

  protected:
    // The tables' own Ctrl+C copies one cell; here it copies the whole table.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createHeader();
    void createTables();
    void fillTables();
    QTableWidget* createTable(const QString& name, const QString& accessibleName);

    QFont arabicFont_;
    std::optional<morphology::Tashrif> shown_;
    QLabel* lblKataKerja_ = nullptr;
    QLabel* lblKeterangan_ = nullptr;
    QLabel* lblArti_ = nullptr;
    QLabel* lblGalat_ = nullptr;
    QTableWidget* tblIstilahi_ = nullptr;
    QTabWidget* tabTashrif_ = nullptr;
    QTableWidget* tblLughawi_ = nullptr;
    QTableWidget* tblMajhul_ = nullptr;
};

}  // namespace tervolan::tashrif
