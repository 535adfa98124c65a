/*
 * Lets two child processes save config.ini over and over in the same folder while the parent keeps
 * reading it, and accepts only the complete content of one writer or the other.
 */
#include "tests/settings/SettingsFixture.h"

#include <sys/wait.h>
#include <unistd.h>

namespace fendrel::test {
namespace {

// Two copies of Fendrel share the working folder; whichever saves last wins, and a reader
// never sees a torn file.
TEST_F(SettingsTest, TwoProcessesSavingAlternatelyNeverTearTheConfigFile)
{
    // The whole file for one writer, 3026 bytes long. Only the first line differs between the two,
    // so a mixture or a cut-off file equals neither.
    const auto contentFor = [](int top) {
        return std::to_string(top) + "\r\n2\r\n1\r\n" + std::string(3000, 'q') + "\r\n\r\n0\r\nEOF\r\n";
    };
    std::vector<pid_t> writers;
    for (const int top : {111111, 222222}) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            RecordingWindow writerWindow;
            writerWindow.top = top;
            writerWindow.left = 2;
            MachineSettings writerSettings(HostConventions::Windows());
            writerSettings.SetEmulatorFolder(std::string(3000, 'q'));
            SettingsFiles writerFiles(writerSettings, writerWindow, HostConventions::Windows());
            for (int i = 0; i < 300; ++i)
                writerFiles.Exit();
            // Ends the child here, without returning into the test runner or running the exit
            // handlers and destructors inherited from the parent.
            _exit(0);
        }
        writers.push_back(pid);
    }

    int reads = 0;
    int running = static_cast<int>(writers.size());
    while (running > 0) {
        if (Exists("config.ini")) {
            const std::string content = ReadFile("config.ini");
            EXPECT_TRUE(content == contentFor(111111) || content == contentFor(222222))
                << "torn file of " << content.size() << " bytes";
            ++reads;
        }
        // Counted anew in each round: waitpid gives 0 while a child runs, its pid once when it has
        // ended, and -1 after that.
        running = 0;
        for (const pid_t pid : writers)
            running += waitpid(pid, nullptr, WNOHANG) == 0 ? 1 : 0;
    }
    for (const pid_t pid : writers) {
        int status = 0;
        waitpid(pid, &status, 0);
    }
    EXPECT_GT(reads, 0);
    const std::string last = ReadFile("config.ini");
    EXPECT_TRUE(last == contentFor(111111) || last == contentFor(222222));
}

} // namespace
} // namespace fendrel::test
