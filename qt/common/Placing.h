#pragma once

#include <QFont>
#include <QLabel>
#include <QRect>
#include <QString>
#include <QWidget>

#include <utility>

namespace fendrel {

// A new control of the window at its design place, named by its published objectName. The arguments
// are the control's own, before its parent.
template <typename Control, typename... Arguments>
Control* Place(QWidget& window, const QString& name, const QRect& place, Arguments&&... arguments)
{
    auto* control = new Control(std::forward<Arguments>(arguments)..., &window);
    control->setObjectName(name);
    control->setGeometry(place);
    return control;
}

inline QLabel* PlaceLabel(QWidget& window, const QString& name, const QString& caption, const QRect& place,
                          const QFont& font)
{
    auto* label = Place<QLabel>(window, name, place, caption);
    label->setFont(font);
    return label;
}

} // namespace fendrel
