#include "qt/common/EditableLists.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>

namespace fendrel {

namespace {

void ShowStartUnlessTyping(QComboBox& list)
{
    QLineEdit* text = list.lineEdit();
    // A text given while the user is elsewhere, even one the box had already: setting it puts the
    // caret at its end. A text being typed keeps its caret (a given text is never a modified one).
    QObject::connect(text, &QLineEdit::cursorPositionChanged, &list, [&list, text] {
        if (!list.hasFocus() && !text->isModified())
            text->setCursorPosition(0);
    });
    // Told once the focus events have been handled, the list's own selection on arrival included.
    // The list outlives its text field only while it is being taken apart, when the focus moves on.
    QObject::connect(
        qApp, &QApplication::focusChanged, &list, [&list, text = QPointer(text)](QWidget* from, QWidget* to) {
            if (!text)
                return;
            const qsizetype length = text->text().size();
            if (from == &list)
                text->setCursorPosition(0);
            else if (to == &list && length > 0 && text->selectionStart() == 0 && text->selectionLength() == length)
                text->setSelection(static_cast<int>(length), -static_cast<int>(length)); // the caret at the start
        });
}

} // namespace

void EditAsTyped(QComboBox& list)
{
    // The list keeps a completer its text field already has rather than make its own, which would
    // be dropped at once: one made for every list cost the window's start a few milliseconds.
    static QPointer<QCompleter> noneYet;
    if (!noneYet)
        noneYet = new QCompleter(qApp);
    auto* text = new QLineEdit(&list);
    text->setCompleter(noneYet);
    list.setLineEdit(text);
    list.setCompleter(nullptr);
    list.setInsertPolicy(QComboBox::NoInsert);
    ShowStartUnlessTyping(list);
}

void FittingList::showPopup()
{
    QAbstractItemView& dropDown = *view();
    int width = dropDown.sizeHintForColumn(0) + 2 * dropDown.frameWidth();
    if (count() > maxVisibleItems())
        width += dropDown.verticalScrollBar()->sizeHint().width();
    dropDown.setMinimumWidth(width);
    QComboBox::showPopup();
}

} // namespace fendrel
