#pragma once

#include <QPushButton>

class QKeyEvent;

namespace fendrel {

// Return and Enter press a focused button as Space does, as the Windows skin's buttons are pressed.
// True when the key pressed it.
bool PressOnEnter(QAbstractButton& button, const QKeyEvent& event);

// A button with a caption, pressed by Space, Return or Enter where it has the focus. It is never a
// dialog's default, so Enter in a field presses nothing.
class CaptionButton : public QPushButton {
public:
    explicit CaptionButton(const QString& caption, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace fendrel
