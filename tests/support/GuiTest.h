#pragma once

#include "tests/support/TestFolder.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <QRect>

#include <functional>
#include <vector>

namespace fendrel::test {

// The one QApplication of a test program, made on first use. It runs on the offscreen platform
// unless QT_QPA_PLATFORM says otherwise, so tests need no screen.
QApplication& Application();

// The screens of the test program's offscreen platform in place of its one 800 × 800 screen, in
// pixels at the dots per inch given (192 is 200 %, where windows see half as many); the first is
// the primary one. Call it before the QApplication is made, as from a static initialiser of the
// test file; it holds for the whole test program. Returns true, to initialise a constant.
bool UseScreens(const std::vector<QRect>& screens, int dpi = 96);

// Runs the event loop until the condition holds, as it does while the program waits for its jobs.
// The limit is generous and only ends a hang; nothing is timed.
bool RunEventsUntil(const std::function<bool()>& condition);

// Base fixture of the gui tier: a QApplication and a private empty working folder per test.
class GuiTest : public ::testing::Test {
protected:
    GuiTest() { Application(); }

    WorkingFolder folder;
};

} // namespace fendrel::test
