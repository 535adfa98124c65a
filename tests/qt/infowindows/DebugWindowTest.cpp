/*
 * Exercises the debug window as a log that shows itself: printing to it while hidden places and
 * shows it, printing while it is visible only adds a line. Clearing, closing and typing act on the
 * same log text, which Log() returns with CRLF line ends. The last test feeds it from program
 * jobs, whose outcome decides whether a closed window comes back.
 */
#include "qt/infowindows/DebugWindow.h"
#include "tests/support/AccessibleControls.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ScriptedPrograms.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace fendrel::test {
namespace {

// The variable only carries the call, which runs during static initialisation and so before a
// fixture creates a window. The places expected below are worked out from this screen size.
const bool screens = UseScreens({{0, 0, 1920, 1080}});

class DebugWindowTest : public GuiTest {
protected:
    // Where a hidden window goes when printed to: the lower part of the 1920 × 1080 screen, left of
    // its centre line, at left 960 − 702 and top 1080 − 233 − 80.
    static QPoint PrintPlace() { return {258, 767}; }

    // Goes through the real button, so the signal connection is tested along with the action. The
    // name must belong to a QPushButton, since the result is used without a null check.
    void Click(const char* name) { debugWindow.findChild<QPushButton*>(name)->click(); }

    DebugWindow debugWindow;
};

TEST_F(DebugWindowTest, IsAHiddenFixedToolWindowWithItsControls)
{
    EXPECT_FALSE(debugWindow.isVisible());
    EXPECT_EQ(debugWindow.windowTitle(), "Debug Window");
    EXPECT_EQ(debugWindow.size(), QSize(702, 233));
    EXPECT_EQ(debugWindow.minimumSize(), debugWindow.maximumSize());
    EXPECT_EQ(debugWindow.windowType(), Qt::Tool);
    const std::tuple<const char*, QRect, QString> controls[] = {
        {"Memo1", {15, 7, 657, 183}, ""},
        {"Button2", {480, 200, 87, 26}, "Clear"},
        {"Button1", {584, 200, 87, 26}, "Close"},
        {"ChkStop", {16, 200, 105, 19}, "Stop-Assert"},
    };
    for (const auto& [name, place, caption] : controls) {
        auto* control = debugWindow.findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->geometry(), place) << name;
        // Only buttons have a caption to compare; for Memo1 the cast gives null and its empty
        // table entry is not looked at.
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            EXPECT_EQ(button->text(), caption) << name;
        }
    }
    EXPECT_EQ(debugWindow.Log(), "");
}

TEST_F(DebugWindowTest, AScreenReaderNamesEveryControlByWhatItDoes)
{
    using Role = QAccessible::Role;
    const AccessibleControl controls[] = {
        {"Memo1", Role::EditableText, "Command log", ""},
        {"Button2", Role::Button, "Clear log", ""},
        {"Button1", Role::Button, "Close", ""},
        {"ChkStop", Role::CheckBox, "Stop-Assert", ""},
    };
    ExpectNamedAsTable(FocusableControls(debugWindow), controls);
}

TEST_F(DebugWindowTest, FirstPrintShowsAndPlacesTheWindowAndLogsTheLine)
{
    debugWindow.print("abc");
    EXPECT_TRUE(debugWindow.isVisible());
    EXPECT_EQ(debugWindow.pos(), PrintPlace());
    EXPECT_EQ(debugWindow.Log(), "abc\r\n");
}

TEST_F(DebugWindowTest, AVisibleWindowIsNotMovedByPrint)
{
    debugWindow.print("a");
    // Any place other than PrintPlace() will do: it shows that the second print leaves the user's
    // position alone.
    debugWindow.move(30, 40);
    debugWindow.print("b");
    EXPECT_EQ(debugWindow.pos(), QPoint(30, 40));
    EXPECT_EQ(debugWindow.Log(), "a\r\nb\r\n");
}

TEST_F(DebugWindowTest, EmptyTextReplacesTheLogWithEmpty)
{
    debugWindow.print("a");
    debugWindow.print("b");
    // An empty text is not logged as an empty line. It throws away what was there and leaves the
    // word "empty" as the first line, to which later prints are added as usual.
    debugWindow.print("");
    EXPECT_EQ(debugWindow.Log(), "empty\r\n");
    debugWindow.print("c");
    EXPECT_EQ(debugWindow.Log(), "empty\r\nc\r\n");
}

TEST_F(DebugWindowTest, ClearEmptiesTheLog)
{
    debugWindow.print("a");
    Click("Button2");
    debugWindow.print("x");
    EXPECT_EQ(debugWindow.Log(), "x\r\n");
}

TEST_F(DebugWindowTest, CloseHidesAndKeepsTheLogUntilTheNextPrintPlacesItAgain)
{
    debugWindow.print("a");
    debugWindow.move(30, 40);
    Click("Button1");
    EXPECT_FALSE(debugWindow.isVisible());
    EXPECT_EQ(debugWindow.Log(), "a\r\n");

    // Closing only hides the window, so the log goes on from "a". The position (30, 40) is not
    // kept: being hidden, the window is placed afresh.
    debugWindow.print("b");
    EXPECT_TRUE(debugWindow.isVisible());
    EXPECT_EQ(debugWindow.pos(), PrintPlace());
    EXPECT_EQ(debugWindow.Log(), "a\r\nb\r\n");

    debugWindow.close(); // the title bar's close box
    EXPECT_FALSE(debugWindow.isVisible());
    EXPECT_EQ(debugWindow.Log(), "a\r\nb\r\n");
}

TEST_F(DebugWindowTest, EscInTheLogClosesTheWindowAndKeepsTheLog)
{
    debugWindow.print("a");
    // Sent to the log and not to the window, because a text edit handles keys itself and Esc still
    // has to close the window from there.
    QTest::keyClick(debugWindow.findChild<QPlainTextEdit*>("Memo1"), Qt::Key_Escape);
    EXPECT_FALSE(debugWindow.isVisible());
    EXPECT_EQ(debugWindow.Log(), "a\r\n");
}

TEST_F(DebugWindowTest, TypedTextIsPartOfTheLogAndTheNewestLineIsInView)
{
    auto* memo = debugWindow.findChild<QPlainTextEdit*>("Memo1");
    debugWindow.print("first");
    // Puts the cursor and the typed text at the start of the log. Later prints must still go to
    // the end and not to the cursor, and must scroll the view down to the newest line.
    memo->moveCursor(QTextCursor::Start);
    memo->insertPlainText("typed ");
    for (int i = 0; i < 40; ++i)
        debugWindow.print("line " + std::to_string(i));
    // "typed first" has 11 characters and its line end 2, which makes 13.
    EXPECT_EQ(debugWindow.Log().substr(0, 13), "typed first\r\n");
    EXPECT_TRUE(memo->textCursor().atEnd());
    EXPECT_GT(memo->verticalScrollBar()->value(), 0);
    EXPECT_EQ(memo->verticalScrollBar()->value(), memo->verticalScrollBar()->maximum());
}

// The user closed the debug window after the launch: news that all went well is logged without
// bringing it back; a failure shows it.
TEST_F(DebugWindowTest, OnlyAFailedJobBringsItBackOnceClosed)
{
    using platform::ProcessEnd;
    // A script is the program's output and how it ended. No end means it is still running; in
    // ProcessEnd the flag tells a signal from an exit, and the number is the signal or the exit
    // status.
    const struct {
        ScriptedPrograms::Script script;
        std::string line;
        bool shown;
    } cases[] = {
        {{"", std::nullopt}, "qemu-system-x86_64 started (still running after 0 s)", false},
        {{"", ProcessEnd{}}, "qemu-system-x86_64 ended with exit status 0", false},
        {{"no drive\n", ProcessEnd{false, 1}}, "qemu-system-x86_64 ended with exit status 1: no drive", true},
        {{"", ProcessEnd{true, 9}}, "qemu-system-x86_64 ended with signal 9", true},
    };
    ScriptedPrograms programs;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Printing shows the window and closing hides it, so each round starts from a window
        // closed by the user. If it is visible at the end, the job's outcome brought it back.
        debugWindow.print("the line");
        debugWindow.close();
        programs.Next(c.script);
        ProgramJob& job = programs.Jobs().Start("/usr/bin", CommandLine("/usr/bin/qemu-system-x86_64").Add("-m"));
        // With no time to watch, a program without an end is reported as still running after 0 s.
        job.WatchFor(std::chrono::milliseconds(0));
        job.EchoOutcomeTo(debugWindow);
        ASSERT_TRUE(programs.AwaitAllReported());
        EXPECT_EQ(debugWindow.isVisible(), c.shown);
        // The window and its log are shared by the four cases, so only the end of the log belongs
        // to the current one.
        EXPECT_TRUE(debugWindow.Log().ends_with("the line\r\n" + c.line + "\r\n")) << debugWindow.Log();
    }
}

} // namespace
} // namespace fendrel::test
