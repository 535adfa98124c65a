// What the Windows tests share: programs started and read back, files, and the tests' one
// temporary folder.
#pragma once

#include "tests/support/TestFolder.h"

#include <string>

namespace fendrel::windows_test {

using test::TestFolder;

struct ProgramRun {
    unsigned long exitCode = 0;
    std::string output; // standard output
};

// Runs a program without arguments and waits for it; fails the test when it cannot start.
ProgramRun RunAndRead(const std::string& program);

// The test programs the build put beside this one (the probes).
std::string BuiltProgram(const std::string& name);

// Copies a program, making the folders on the way. Paths are UTF-8.
void CopyProgram(const std::string& from, const std::string& to);

using test::ReadWholeFile;

} // namespace fendrel::windows_test
