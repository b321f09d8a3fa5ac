// What's This ids of a window's controls and their parking place. Each control keeps its id
// in the property "WhatsThisHelpID" and the parked copy in "Tag"; a control without the id
// property is left alone. Its whatsThis() text follows its id: empty while the id is 0.
#pragma once

#include <QList>
#include <QString>
#include <functional>

class QWidget;

namespace tervolan::help {

inline constexpr char kWhatsThisIdProperty[] = "WhatsThisHelpID";
inline constexpr char kTagProperty[] = "Tag";
// The window's own help context id (60 after Help Contents, 990 after Index).
inline constexpr char kHelpContextIdProperty[] = "HelpContextID";

// Gives a control its designed What's This id (0 for none).
void SetWhatsThisId(QWidget* control, int id);
// The control's id; 0 for a control without one.
int WhatsThisId(const QWidget* control);
bool HasWhatsThisId(const QWidget* control);
QString Tag(const QWidget* control);

// At load: Tag := the id as text, then id := 0.
void HideWhatsThisIds(const QList<QWidget*>& controls);
// What's This: id := the number held in Tag (0 when Tag holds none); the control's text
// becomes textFor(id), or empty for 0.
void RestoreWhatsThisIds(const QList<QWidget*>& controls,
                         const std::function<QString(int)>& textFor);
// F1: id := 0 for every control; the Tags keep their values.
void ClearWhatsThisIds(const QList<QWidget*>& controls);

// The window's controls in creation order that carry a What's This id.
QList<QWidget*> ControlsWithWhatsThisIds(const QWidget* window);

}  // namespace tervolan::help
