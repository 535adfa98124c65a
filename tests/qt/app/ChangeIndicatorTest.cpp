/*
 * Follows the sign for unsaved changes, which has two separate parts: a timer that runs (Blinking)
 * and an arrow that each tick shows or hides (ArrowShown). The tests change a control, call
 * BlinkIndicator in place of waiting for a tick, and then check both parts after saving,
 * launching, restoring defaults or clicking the arrow. The arrow can stay visible after the timer
 * has stopped, so checking one part does not stand in for the other.
 */
#include "tests/qt/app/ProgramFixture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProperty>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace fendrel::test {
namespace {

class ChangeIndicatorTest : public ProgramTest {
protected:
    void SetUp() override
    {
        WriteSettingsFiles("5\r\n5\r\n1\r\n/opt/qemu\r\n\r\n0\r\nEOF\r\n", "0315151\r\n", "/vm/disk.qcow2\r\n", "");
        Start();
    }

    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the signal is sent by hand.
    void PickSoundCard(int index)
    {
        auto& list = Find<QComboBox>("CboSound");
        list.setCurrentIndex(index);
        emit list.activated(index);
    }

    // Needs the arrow hidden on entry, since the single tick toggles it. Each call types a CPU
    // model not used before in the test, "cpu1", then "cpu2", so that it counts as a change even
    // after a save.
    void StartBlinkingWithArrowShown()
    {
        Settings().Type(Field::CpuModel, "cpu" + std::to_string(++changes_));
        Main().BlinkIndicator();
        ASSERT_TRUE(Blinking());
        ASSERT_TRUE(ArrowShown());
    }

private:
    int changes_ = 0;
};

TEST_F(ChangeIndicatorTest, ATrackedChangeStartsTheTimerAndEachTickTogglesTheArrow)
{
    PickSoundCard(3);
    EXPECT_TRUE(Blinking());
    // The change only starts the timer; the arrow waits for the first tick.
    EXPECT_FALSE(ArrowShown());
    Main().BlinkIndicator();
    EXPECT_TRUE(ArrowShown());
    Main().BlinkIndicator();
    EXPECT_FALSE(ArrowShown());
    Main().BlinkIndicator();
    EXPECT_TRUE(ArrowShown());
}

TEST_F(ChangeIndicatorTest, ASecondChangeKeepsTheRhythm)
{
    PickSoundCard(3);
    int timerRestarts = 0;
    // Counts changes of the timer's active state; stopping and starting it again would raise the
    // count. The returned notifier must stay in a variable, because destroying it ends the
    // watching.
    auto watch = Find<QTimer>("Timer1").bindableActive().addNotifier([&] { ++timerRestarts; });
    PickSoundCard(2);
    Find<QCheckBox>("chkUSB").click();
    EXPECT_TRUE(Blinking());
    EXPECT_EQ(timerRestarts, 0);
}

TEST_F(ChangeIndicatorTest, EveryTrackedControlStartsIt)
{
    const std::function<void()> changes[] = {
        [&] { Find<QComboBox>("CboCPU").setEditText("mycpu"); },
        [&] { Find<QComboBox>("CboSysmem").setEditText("768"); },
        [&] { Find<QComboBox>("CboVcard").setEditText("Bochs"); },
        [&] { Find<QComboBox>("CboVmem").setEditText("64"); },
        [&] { Find<QCheckBox>("Chk3264").click(); },
        [&] { Find<QCheckBox>("chkUSB").click(); },
        [&] { Find<QLineEdit>("EdtImage").setText("/vm/other.qcow2"); },
        [&] { Find<QLineEdit>("EdtCdrom").setText("/vm/cd.iso"); },
        [&] { Find<QLineEdit>("EdtBase").setText("/usr/local/bin"); },
        [&] { Find<QCheckBox>("ChkFullScreen").click(); },
        [&] { Find<QRadioButton>("OptBoot1").click(); },
        [&] {
            Find<QPlainTextEdit>("TxtCustom").setFocus();
            QTest::keyClicks(&Find("TxtCustom"), "-snapshot");
        },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        // Without this the blinking left by the previous change would let a control that starts
        // nothing pass.
        Main().SwitchIndicatorOff();
        changes[i]();
        EXPECT_TRUE(Blinking()) << "change " << i;
    }
}

TEST_F(ChangeIndicatorTest, TheDebugBoxLeavesItOff)
{
    Find<QCheckBox>("ChkDebug").click();
    EXPECT_FALSE(Blinking());
    EXPECT_FALSE(ArrowShown());
}

TEST_F(ChangeIndicatorTest, SaveConfigDefaultsAndAnAcceptedLaunchSwitchItOff)
{
    // Defaults last: its machine has no image to launch.
    const char* commands[] = {"SpeedButton3", "SpeedButton2", "Defaults"};
    for (const char* command : commands) {
        StartBlinkingWithArrowShown();
        Click(command);
        EXPECT_FALSE(ArrowShown()) << command;
        // Defaults may start the timer again, which the next test covers. The string_view makes
        // this a comparison of text and not of pointers.
        if (std::string_view(command) != "Defaults") {
            EXPECT_FALSE(Blinking()) << command;
        }
    }
}

TEST_F(ChangeIndicatorTest, DefaultsRestartItWhenTheyChangeTheFolder)
{
    StartBlinkingWithArrowShown();
    Click("Defaults");
    EXPECT_FALSE(ArrowShown());
    EXPECT_TRUE(Blinking()); // "/opt/qemu" became the default folder after the switch-off
}

TEST_F(ChangeIndicatorTest, ClickingTheArrowStopsTheTimerAndLeavesTheArrowShown)
{
    StartBlinkingWithArrowShown();
    QTest::mouseClick(&Find("imgPointer"), Qt::LeftButton);
    EXPECT_FALSE(Blinking());
    EXPECT_TRUE(ArrowShown());

    // Saving hides the arrow even though the timer has already stopped.
    Click("SpeedButton3");
    EXPECT_FALSE(ArrowShown());
}

TEST_F(ChangeIndicatorTest, WhileItBlinksSaveConfigTellsScreenReadersOfTheUnsavedChanges)
{
    // A lambda, so that each check asks the button's accessible interface for its present
    // description.
    const auto description = [&] {
        return QAccessible::queryAccessibleInterface(&Find("SpeedButton3"))->text(QAccessible::Description);
    };
    const QString unsaved = "The machine has unsaved changes";
    EXPECT_NE(description(), unsaved);
    PickSoundCard(3);
    EXPECT_EQ(description(), unsaved);
    Main().BlinkIndicator();
    EXPECT_EQ(description(), unsaved);
    Click("SpeedButton3");
    EXPECT_NE(description(), unsaved);

    StartBlinkingWithArrowShown();
    QTest::mouseClick(&Find("imgPointer"), Qt::LeftButton); // the blinking stops, the arrow stays
    // The description follows the timer and not the arrow, which is still visible here.
    EXPECT_NE(description(), unsaved);
}

TEST_F(ChangeIndicatorTest, ARefusedLaunchLeavesItBlinking)
{
    // Emptying the image is itself a tracked change, so it starts the timer, and the one tick
    // below shows the arrow. The refused launch must leave both as they are.
    Find<QLineEdit>("EdtImage").setText("");
    Main().BlinkIndicator();
    Click("SpeedButton2");
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Both drives are empty"});
    EXPECT_TRUE(Blinking());
    EXPECT_TRUE(ArrowShown());
}

} // namespace
} // namespace fendrel::test
