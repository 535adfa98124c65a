/*
 * Works the main window by keyboard alone, apart from one mouse click made for contrast. Keys go
 * to whichever widget has the focus, so each test first sets the focus and then presses. The
 * effect is read from a field the button clears, from the recorded jobs or from the button's
 * picture.
 */
#include "tests/qt/app/ProgramFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

namespace fendrel::test {
namespace {

class KeyboardTest : public ProgramTest {
protected:
    void SetUp() override
    {
        WriteSettingsFiles("5\r\n5\r\n1\r\n/opt/qemu\r\n\r\n0\r\nEOF\r\n", "0315151\r\n", "/vm/disk.qcow2\r\n", "");
        Start();
        Main().activateWindow();
        // Press and Focused need a focus widget, and Qt reports one only while a window of the
        // program is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
    }

    static void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }

    static std::string Focused() { return QApplication::focusWidget()->objectName().toStdString(); }
};

TEST_F(KeyboardTest, SpaceEnterAndReturnPressAFocusedPictureButtonAndAClickLeavesTheFocus)
{
    auto& image = Find<QLineEdit>("EdtImage");
    for (const int key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key);
        // Filled again for each key, so that an empty field proves that this very key pressed the
        // button.
        image.setText("/vm/disk.qcow2");
        Find("SpeedButton5").setFocus(); // Disconnect Drive
        Press(key);
        EXPECT_EQ(image.text(), "");
    }

    image.setText("/vm/disk.qcow2");
    Find("CboCPU").setFocus();
    QTest::mouseClick(&Find("SpeedButton5"), Qt::LeftButton);
    EXPECT_EQ(image.text(), "");
    // A click works the button without moving the focus to it, so the user stays in the field
    // being edited.
    EXPECT_EQ(Focused(), "CboCPU");
}

TEST_F(KeyboardTest, SpaceEnterAndReturnPressAFocusedCaptionButton)
{
    auto& options = Find<QPlainTextEdit>("TxtCustom");
    for (const int key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key);
        options.setPlainText("-snapshot");
        Find("Button5").setFocus(); // C: clears the options
        Press(key);
        EXPECT_EQ(options.toPlainText(), "");
    }
}

TEST_F(KeyboardTest, F5AndCtrlLLaunchFromAnyControl)
{
    Find("CboCPU").setFocus();
    Press(Qt::Key_F5);
    EXPECT_EQ(programs.jobs.size(), 1u);
    Find("TxtCustom").setFocus();
    Press(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(programs.jobs.size(), 2u);
    // This is the CPU the saved machine names, so neither shortcut left a character in the list.
    EXPECT_EQ(Find<QComboBox>("CboCPU").currentText(), "kvm64") << "the keys are not typed into a field";
}

TEST_F(KeyboardTest, EveryPictureButtonIsNamedByItsHintAndShowsAFrameWhenFocused)
{
    const auto buttons = Main().findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 9);
    for (QToolButton* button : buttons) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_FALSE(button->toolTip().isEmpty());
        EXPECT_EQ(button->accessibleName(), button->toolTip());
        // The focus is moved away first, so that the plain picture has no frame even if this
        // button held the focus.
        Find("CboCPU").setFocus();
        const QImage plain = button->grab().toImage();
        button->setFocus();
        EXPECT_NE(button->grab().toImage(), plain);
    }
}

} // namespace
} // namespace fendrel::test
