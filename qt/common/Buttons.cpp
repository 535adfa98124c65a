/*
 * Lets Return and Enter click a button: CaptionButton offers each key press to PressOnEnter and
 * hands those it declines to QPushButton.
 */
#include "qt/common/Buttons.h"

#include <QKeyEvent>

namespace fendrel {

bool PressOnEnter(QAbstractButton& button, const QKeyEvent& event)
{
    // A held key clicks once, as its repeats are declined.
    if ((event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter) || event.isAutoRepeat())
        return false;
    button.click();
    return true;
}

CaptionButton::CaptionButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setAutoDefault(false);
}

void CaptionButton::keyPressEvent(QKeyEvent* event)
{
    if (!PressOnEnter(*this, *event))
        QPushButton::keyPressEvent(event);
}

} // namespace fendrel
