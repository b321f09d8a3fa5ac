/*
 * Stores each control's What's This id as a dynamic property and parks a copy as text in the Tag
 * property. This lets the ids be hidden at load, restored for What's This and cleared for F1
 * without being lost. Every change goes through SetId, which keeps whatsThis() empty whenever the
 * id is 0.
 */
#include "whats_this_ids.h"

#include <QVariant>
#include <QWidget>

namespace tervolan::help {
namespace {

void SetId(QWidget* control, int id, const QString& text) {
    control->setProperty(kWhatsThisIdProperty, id);
    // An id of 0 always clears the text, whatever text was passed.
    control->setWhatsThis(id == 0 ? QString() : text);
}

}  // namespace

void SetWhatsThisId(QWidget* control, int id) {
    if (control) SetId(control, id, control->whatsThis());
}

bool HasWhatsThisId(const QWidget* control) {
    // A property holding 0 still counts; only a control that was never given the property is
    // skipped.
    return control && control->property(kWhatsThisIdProperty).isValid();
}

int WhatsThisId(const QWidget* control) {
    return control ? control->property(kWhatsThisIdProperty).toInt() : 0;
}

QString Tag(const QWidget* control) {
    return control ? control->property(kTagProperty).toString() : QString();
}

void HideWhatsThisIds(const QList<QWidget*>& controls) {
    for (QWidget* control : controls) {
        if (!HasWhatsThisId(control)) continue;
        // For example, id 20 is parked as the Tag "20".
        control->setProperty(kTagProperty, QString::number(WhatsThisId(control)));
        SetId(control, 0, QString());
    }
}

void RestoreWhatsThisIds(const QList<QWidget*>& controls,
                         const std::function<QString(int)>& textFor) {
    for (QWidget* control : controls) {
        if (!HasWhatsThisId(control)) continue;
        bool ok = false;
        int id = Tag(control).trimmed().toInt(&ok);
        // A Tag that is empty or not a number gives id 0 and empty text; a null textFor also gives
        // empty text.
        if (!ok) id = 0;
        SetId(control, id, id != 0 && textFor ? textFor(id) : QString());
    }
}

void ClearWhatsThisIds(const QList<QWidget*>& controls) {
    for (QWidget* control : controls)
        if (HasWhatsThisId(control)) SetId(control, 0, QString());
}

QList<QWidget*> ControlsWithWhatsThisIds(const QWidget* window) {
    QList<QWidget*> controls;
    if (!window) return controls;
    // findChildren walks all descendants, not only the direct children.
    for (QWidget* w : window->findChildren<QWidget*>())
        if (HasWhatsThisId(w)) controls.append(w);
    return controls;
}

}  // namespace tervolan::help
