// Keeps a window's FocusHelpContext: whenever one of the watched controls takes the focus,
// `changed` gets that control's help context id (search box 50, verb pane 90, ...).
#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <functional>

class QWidget;

namespace tervolan::help {

class FocusContextTracker : public QObject {
    Q_OBJECT
  public:
    using Control = QPair<QWidget*, int>;

    FocusContextTracker(const QList<Control>& controls, std::function<void(int)> changed,
                        QObject* parent = nullptr);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QList<Control> controls_;
    std::function<void(int)> changed_;
};

}  // namespace tervolan::help
