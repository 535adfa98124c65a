#include "EditableLists.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QLineEdit>
#include <QScrollBar>

namespace fendrel {

namespace {

// Moves the list's caret to the start when the list loses the focus.
class StartOnFocusOut : public QObject {
public:
    explicit StartOnFocusOut(QComboBox& list) : QObject(&list), list_(list) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut)
            list_.lineEdit()->setCursorPosition(0);
        return false;
    }

private:
    QComboBox& list_;
};

} // namespace

void ShowStartWithoutFocus(QComboBox& list)
{
    QLineEdit* text = list.lineEdit();
    // A text given while the user is elsewhere; a text being typed keeps its caret (a given text is
    // never a modified one).
    QObject::connect(text, &QLineEdit::textChanged, &list, [&list, text] {
        if (!list.hasFocus() && !text->isModified())
            text->setCursorPosition(0);
    });
    list.installEventFilter(new StartOnFocusOut(list));
}

void FitDropDownToEntries(QComboBox& list)
{
    QAbstractItemView& view = *list.view();
    int width = view.sizeHintForColumn(0) + 2 * view.frameWidth();
    if (list.count() > list.maxVisibleItems())
        width += view.verticalScrollBar()->sizeHint().width();
    view.setMinimumWidth(width);
}

} // namespace fendrel
