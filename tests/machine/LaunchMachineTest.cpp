#include "Launch.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace fendrel {
namespace {

// Hooks and a starter that write down what they are told, in order.
struct Recorder {
    std::vector<std::string> calls;

    LaunchHooks Hooks(bool withEcho = true)
    {
        LaunchHooks hooks;
        hooks.Refuse = [this](const std::string& text) { calls.push_back("Refuse " + text); };
        hooks.Accepted = [this] { calls.push_back("Accepted"); };
        if (withEcho)
            hooks.Echo = [this](const std::string& line) { calls.push_back("Echo " + line); };
        return hooks;
    }
    ProcessStarter Starter()
    {
        return [this](const CommandLine& line) { calls.push_back("Start " + line.Render()); };
    }
};

MachineSettings WithDrives(const std::string& hardDisk, const std::string& cd)
{
    MachineSettings settings(HostConventions::Windows());
    settings.SetHardDiskImage(hardDisk);
    settings.SetCdImage(cd);
    return settings;
}

TEST(LaunchMachine, RefusesWhenBothPathsAreShorterThanThreeBytes)
{
    const std::vector<std::pair<std::string, std::string>> refused{
        {"", ""}, {"ab", "cd"}, {"\r\n", "\r\n"}, {"a\n", ""}, {"", "x\r"}};
    for (const auto& [hardDisk, cd] : refused) {
        Recorder recorder;
        LaunchMachine(WithDrives(hardDisk, cd), recorder.Hooks(), recorder.Starter());
        EXPECT_EQ(recorder.calls, std::vector<std::string>{"Refuse Both drives are empty"});
    }
}

TEST(LaunchMachine, OnePathOfThreeBytesIsEnough)
{
    const std::vector<std::pair<std::string, std::string>> accepted{
        {"abc", ""}, {"", "abc"}, {"ab", "abc"}, {"\r\n", "x\r\n"}, {"C:\r\n", ""}};
    for (const auto& [hardDisk, cd] : accepted) {
        const MachineSettings settings = WithDrives(hardDisk, cd);
        const std::string line = BuildCommandLine(settings, HostConventions::Windows()).Render();
        Recorder recorder;
        LaunchMachine(settings, recorder.Hooks(), recorder.Starter(), HostConventions::Windows());
        EXPECT_EQ(recorder.calls, (std::vector<std::string>{"Accepted", "Echo " + line, "Start " + line}));
    }
}

TEST(LaunchMachine, StartsWithoutEchoWhenNoneIsGiven)
{
    const MachineSettings settings = WithDrives("disk.qcow2", "");
    Recorder recorder;
    LaunchMachine(settings, recorder.Hooks(false), recorder.Starter(), HostConventions::Windows());
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"Accepted",
                                        "Start " + BuildCommandLine(settings, HostConventions::Windows()).Render()}));
}

TEST(LaunchMachine, AFailedStartReachesTheCallerAfterAcceptAndEcho)
{
    MachineSettings settings = WithDrives("disk.qcow2", "");
    Recorder recorder;
    const ProcessStarter failing = [](const CommandLine& line) {
        throw std::runtime_error("Failed to execute " + line.Render() + " : 2");
    };
    EXPECT_THROW(LaunchMachine(settings, recorder.Hooks(), failing), std::runtime_error);
    ASSERT_EQ(recorder.calls.size(), 2U);
    EXPECT_EQ(recorder.calls[0], "Accepted");
    EXPECT_EQ(recorder.calls[1].rfind("Echo ", 0), 0U);
}

TEST(LaunchMachine, EchoesTheLineItStartsWithEmptyListsLeftOut)
{
    MachineSettings settings = WithDrives("disk.qcow2", "");
    settings.Pick(Field::CpuModel, -1);
    settings.Type(Field::SystemMemory, "");
    Recorder recorder;
    LaunchMachine(settings, recorder.Hooks(), recorder.Starter(), HostConventions::Windows());
    const std::string line =
        R"("C:\Program Files\QEMU\qemu-system-x86_64.exe" -smp 2  -device sb16  -net nic,model=pcnet -net user  -hda "disk.qcow2" -cdrom "")";
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"Accepted", "Echo " + line, "Start " + line}));
}

TEST(LaunchMachine, EachLaunchBuildsItsLineAfresh)
{
    MachineSettings settings = WithDrives("disk.qcow2", "");
    settings.SetExtraOptions("-snapshot");
    Recorder recorder;
    LaunchMachine(settings, recorder.Hooks(false), recorder.Starter(), HostConventions::Windows());
    LaunchMachine(settings, recorder.Hooks(false), recorder.Starter(), HostConventions::Windows());
    ASSERT_EQ(recorder.calls.size(), 4U);
    EXPECT_EQ(recorder.calls[1], recorder.calls[3]);
    EXPECT_EQ(recorder.calls[3], "Start " + BuildCommandLine(settings, HostConventions::Windows()).Render());
}

} // namespace
} // namespace fendrel
