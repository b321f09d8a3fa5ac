/*
 * Builds a fixed, non-movable, icon-only toolbar from a table of button specs: each entry becomes
 * an action whose object name is its key, and each all-null entry becomes a separator. Triggering
 * any action emits ButtonClick with that key and then Click. A mouse release that reaches the
 * toolbar itself also emits Click. Button finds an action again by the key set here.
 */
#include "main_toolbar.h"

#include <QAction>
#include <QMouseEvent>
#include <QToolButton>

#include "toolbar_icons.h"

namespace tervolan::mainwindow {
namespace {

struct ButtonSpec {
    const char* key;
    const char* tooltip;
    const char* icon;
};

// Table order is display order; the one all-null entry is where the separator goes.
constexpr ButtonSpec kButtons[] = {
    {"Sebelum", "Sebelum", "ARW02LT"},
    {"Sesudah", "Sesudah", "ARW02RT"},
    {"Fiil", "Tampilkan Fiil", "ARW02UP"},
    {"Isim", "Tampilkan Ghair Fiil", "ARW02DN"},
    {"FiilDanIsim", "Tampilkan Fiil dan Ghair Fiil", "JST"},
    {nullptr, nullptr, nullptr},  // separator
    {"Properties", "Properties", "PROP"},
    {"Help", "Help", "HELP"},
    {"Help What's This", "Help What's This", "HELP2"},
    {"Keyboard", "Virtual Keyboard", "Keyboard"},
    {"Tashrif", "Tashrif", "TASHRIF"},
};

}  // namespace

MainToolbar::MainToolbar(QWidget* parent) : QToolBar(parent) {
    setObjectName("Toolbar1");
    setAccessibleName("Bilah alat");
    setAccessibleDescription("Toolbar1");
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(16, 16));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const ButtonSpec& spec : kButtons) {
        // A null key marks the separator entry, which has no action and no signals.
        if (!spec.key) {
            addSeparator();
            continue;
        }
        const QString key = QString::fromUtf8(spec.key);
        // The tooltip text doubles as the action's text, which an icon-only style does not show.
        QAction* a = addAction(ToolbarIcon(spec.icon), QString::fromUtf8(spec.tooltip));
        a->setObjectName(key);
        a->setToolTip(QString::fromUtf8(spec.tooltip));
        // The button widget gets the same key as its object name and the tooltip as its accessible
        // name, so it is found and announced like its action.
        if (QWidget* w = widgetForAction(a)) {
            w->setObjectName(key);
            w->setAccessibleName(QString::fromUtf8(spec.tooltip));
            w->setAccessibleDescription(key);
        }
        // The key is captured by value, so each lambda reports its own button: ButtonClick first,
        // then Click.
        connect(a, &QAction::triggered, this, [this, key] {
            emit ButtonClick(key);
            emit Click();
        });
    }
}

QAction* MainToolbar::Button(const QString& key) const {
    for (QAction* a : actions()) {
        // Linear scan over the actions; the first whose object name equals the key wins.
        if (a->objectName() == key) return a;
    }
    return nullptr;
}

void MainToolbar::mouseReleaseEvent(QMouseEvent* event) {
    // The base handler runs first, then Click, as for a button's trigger.
    QToolBar::mouseReleaseEvent(event);
    emit Click();
}

}  // namespace tervolan::mainwindow
