// What the Windows tests share: a scratch folder, programs started and read back, files.
#pragma once

#include <string>

namespace fendrel::windows_test {

// A new empty folder under the temporary folder, removed with its content at the end.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "\\" + name; }

private:
    std::string path_;
};

struct ProgramRun {
    unsigned long exitCode = 0;
    std::string output; // standard output
};

// Runs a command line and waits for it; fails the test when it cannot start.
ProgramRun RunAndRead(const std::string& commandLine);

// The test programs the build put beside this one (the probes).
std::string BuiltProgram(const std::string& name);

// Copies a program, making the folders on the way.
void CopyProgram(const std::string& from, const std::string& to);

std::string ReadWholeFile(const std::string& path);

std::string Quoted(const std::string& text);

} // namespace fendrel::windows_test
