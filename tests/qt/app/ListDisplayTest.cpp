#include "tests/qt/app/ProgramFixture.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace fendrel::test {
namespace {

// The caret's place tells which part of a text too long for its box is in view, once the text has
// been laid out as a paint does.
bool ShowsStart(QLineEdit& text)
{
    text.grab();
    const QRect caret = text.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return caret.right() >= 0 && caret.left() < text.width() / 4;
}

class ListDisplayTest : public ProgramTest {
protected:
    void SetUp() override
    {
        Start();
        program->createDiskDialog.show();
    }

    static void Activate(QWidget& window)
    {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    struct List {
        QComboBox* list;
        QWidget* elsewhere; // a control of the same window to move the focus to
    };

    // The main window's five lists and the Create Disk type list.
    std::vector<List> Lists()
    {
        QWidget& dialog = program->createDiskDialog;
        std::vector<List> lists;
        for (const char* name : {"CboVcard", "CboVmem", "CboSound", "CboSysmem", "CboCPU"})
            lists.push_back({&Find<QComboBox>(name), &Find("Chk3264")});
        lists.push_back({dialog.findChild<QComboBox*>("CboType"), dialog.findChild<QCheckBox*>("ChkUse")});
        return lists;
    }
};

TEST_F(ListDisplayTest, ATextTooLongForItsListShowsItsStartUnlessTheUserIsTypingInIt)
{
    for (const List& c : Lists()) {
        QComboBox& list = *c.list;
        SCOPED_TRACE(list.objectName().toStdString());
        Activate(*list.window());
        c.elsewhere->setFocus();
        list.setEditText("no display device, and more than any box shows");
        EXPECT_TRUE(ShowsStart(*list.lineEdit())) << "given while the focus is elsewhere";

        list.setFocus(Qt::TabFocusReason);
        EXPECT_EQ(list.lineEdit()->selectedText(), list.currentText());
        EXPECT_TRUE(ShowsStart(*list.lineEdit())) << "the focus arrived with the whole text selected";
        QTest::keyClick(&list, Qt::Key_End);
        EXPECT_FALSE(ShowsStart(*list.lineEdit())) << "the caret at the end while typing";
        c.elsewhere->setFocus();
        EXPECT_TRUE(ShowsStart(*list.lineEdit())) << "once the focus has left";
        list.setEditText(list.itemText(0)); // the video card "VGA", for the video memory to take the focus
    }

    Activate(Main());
    Settings().SetHardDiskImage("/home/ann/virtual machines/installers/freedos-1.3-live.qcow2");
    EXPECT_FALSE(ShowsStart(Find<QLineEdit>("EdtImage"))) << "a path field shows the file name at its end";
}

TEST_F(ListDisplayTest, EachDropDownIsWideEnoughForItsLongestEntry)
{
    for (const List& c : Lists()) {
        QComboBox& list = *c.list;
        SCOPED_TRACE(list.objectName().toStdString());
        list.showPopup();
        QAbstractItemView& dropDown = *list.view();
        ASSERT_TRUE(dropDown.isVisible());
        EXPECT_GE(dropDown.viewport()->width(), dropDown.sizeHintForColumn(0));
        EXPECT_GE(dropDown.window()->width(), list.width());
        list.hidePopup();
    }
    auto& videoCards = Find<QComboBox>("CboVcard");
    EXPECT_GT(videoCards.view()->window()->width(), videoCards.width())
        << "\"no display device\" is wider than its box";
}

} // namespace
} // namespace fendrel::test
