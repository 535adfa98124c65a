#pragma once

#include "WorkingFolder.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace fendrel::test {

// The one QApplication of a test program, made on first use. It runs on the offscreen platform
// unless QT_QPA_PLATFORM says otherwise, so tests need no screen.
QApplication& Application();

// Base fixture of the gui tier: a QApplication and a private empty working folder per test.
class GuiTest : public ::testing::Test {
protected:
    GuiTest() { Application(); }

    WorkingFolder folder;
};

} // namespace fendrel::test
