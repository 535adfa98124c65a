/*
 * Exercises the debug window as the place where log lines and job outcomes end up. Printing
 * appends a line ending in CR LF and, if the window is hidden, shows it at a fixed place; closing
 * hides it but keeps the text. The last test runs scripted programs through the job watch and
 * checks which outcomes may bring a closed window back.
 */
#include "DebugWindow.h"
#include "GuiTest.h"
#include "ScriptedPrograms.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace fendrel::test {
namespace {

// Runs during static initialisation, so the screen size is settled before a test body builds a
// window; the numbers in PrintPlace depend on it.
const bool screens = UseScreens({{0, 0, 1920, 1080}});

class DebugWindowTest : public GuiTest {
protected:
    // Where a hidden window goes when printed to: the lower part of the 1920 × 1080 screen, left of
    // its centre line, at left 960 − 702 and top 1080 − 233 − 80.
    static QPoint PrintPlace() { return {258, 767}; }

    void Click(const char* name) { Dbg.findChild<QPushButton*>(name)->click(); }

    TDbg Dbg;
};

TEST_F(DebugWindowTest, IsAHiddenFixedToolWindowWithItsControls)
{
    EXPECT_FALSE(Dbg.isVisible());
    EXPECT_EQ(Dbg.windowTitle(), "Debug Window");
    EXPECT_EQ(Dbg.size(), QSize(702, 233));
    EXPECT_EQ(Dbg.minimumSize(), Dbg.maximumSize());
    EXPECT_EQ(Dbg.windowType(), Qt::Tool);
    // Each row holds object name, geometry and caption. Memo1 is no button, so the cast below
    // fails for it and its caption is not compared.
    const std::tuple<const char*, QRect, QString> controls[] = {
        {"Memo1", {15, 7, 657, 183}, ""},
        {"Button2", {480, 200, 87, 26}, "Clear"},
        {"Button1", {584, 200, 87, 26}, "Close"},
        {"ChkStop", {16, 200, 105, 19}, "Stop-Assert"},
    };
    for (const auto& [name, place, caption] : controls) {
        auto* control = Dbg.findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->geometry(), place) << name;
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            EXPECT_EQ(button->text(), caption) << name;
        }
    }
    EXPECT_EQ(Dbg.Log(), "");
}

TEST_F(DebugWindowTest, FirstPrintShowsAndPlacesTheWindowAndLogsTheLine)
{
    Dbg.print("abc");
    EXPECT_TRUE(Dbg.isVisible());
    EXPECT_EQ(Dbg.pos(), PrintPlace());
    EXPECT_EQ(Dbg.Log(), "abc\r\n");
}

TEST_F(DebugWindowTest, AVisibleWindowIsNotMovedByPrint)
{
    Dbg.print("a");
    Dbg.move(30, 40);
    // The window is already visible, so this print may only append; moving it again would undo
    // where the user dragged it.
    Dbg.print("b");
    EXPECT_EQ(Dbg.pos(), QPoint(30, 40));
    EXPECT_EQ(Dbg.Log(), "a\r\nb\r\n");
}

TEST_F(DebugWindowTest, EmptyTextReplacesTheLogWithEmpty)
{
    Dbg.print("a");
    Dbg.print("b");
    // An empty text is a command of its own: the two lines so far are thrown away and the single
    // line "empty" takes their place. Later prints append after it as usual.
    Dbg.print("");
    EXPECT_EQ(Dbg.Log(), "empty\r\n");
    Dbg.print("c");
    EXPECT_EQ(Dbg.Log(), "empty\r\nc\r\n");
}

TEST_F(DebugWindowTest, ClearEmptiesTheLog)
{
    Dbg.print("a");
    Click("Button2");
    Dbg.print("x");
    EXPECT_EQ(Dbg.Log(), "x\r\n");
}

TEST_F(DebugWindowTest, CloseHidesAndKeepsTheLogUntilTheNextPrintPlacesItAgain)
{
    Dbg.print("a");
    Dbg.move(30, 40);
    Click("Button1");
    EXPECT_FALSE(Dbg.isVisible());
    EXPECT_EQ(Dbg.Log(), "a\r\n");

    Dbg.print("b");
    EXPECT_TRUE(Dbg.isVisible());
    EXPECT_EQ(Dbg.pos(), PrintPlace());
    EXPECT_EQ(Dbg.Log(), "a\r\nb\r\n");

    Dbg.close(); // the title bar's close box
    EXPECT_FALSE(Dbg.isVisible());
    EXPECT_EQ(Dbg.Log(), "a\r\nb\r\n");
}

TEST_F(DebugWindowTest, TypedTextIsPartOfTheLogAndTheNewestLineIsInView)
{
    auto* memo = Dbg.findChild<QPlainTextEdit*>("Memo1");
    Dbg.print("first");
    // Puts the cursor before "first", so the prints that follow must append at the end of the text
    // and not where the user's cursor stands.
    memo->moveCursor(QTextCursor::Start);
    memo->insertPlainText("typed ");
    for (int i = 0; i < 40; ++i)
        Dbg.print("line " + std::to_string(i));
    // "typed first" is 11 characters and CR LF adds 2, hence 13.
    EXPECT_EQ(Dbg.Log().substr(0, 13), "typed first\r\n");
    EXPECT_TRUE(memo->textCursor().atEnd());
    // Rules out a memo with nothing to scroll, for which the next check would hold with both
    // values at 0.
    EXPECT_GT(memo->verticalScrollBar()->value(), 0);
    EXPECT_EQ(memo->verticalScrollBar()->value(), memo->verticalScrollBar()->maximum());
}

// The user closed the debug window after the launch: news that all went well is logged without
// bringing it back; a failure shows it.
TEST_F(DebugWindowTest, OnlyAFailedJobBringsItBackOnceClosed)
{
    using platform::ProcessEnd;
    // A script is what the program writes and how it ends; no end means it keeps running. In
    // ProcessEnd the flag tells a signal from an exit status, so {true, 9} is signal 9.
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
        // Showing and then closing puts the window in the same hidden state for each case, so its
        // visibility afterwards comes from the job's outcome alone.
        Dbg.print("the line");
        Dbg.close();
        programs.Next(c.script);
        ProgramJob& job = programs.Jobs().Start("/usr/bin", CommandLine("/usr/bin/qemu-system-x86_64").Add("-m"));
        job.WatchFor(std::chrono::milliseconds(0));
        job.EchoOutcomeTo(Dbg);
        ASSERT_TRUE(programs.AwaitAllReported());
        EXPECT_EQ(Dbg.isVisible(), c.shown);
        // The log is not cleared between cases and grows, so only its end is compared.
        EXPECT_TRUE(Dbg.Log().ends_with("the line\r\n" + c.line + "\r\n")) << Dbg.Log();
    }
}

} // namespace
} // namespace fendrel::test
