// The launch path against its floor: LaunchMachine up to the started child, and a bare posix_spawn
// of the same program with the same arguments. Both start /bin/true under the emulator's name.
#include "Launch.h"
#include "Process.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace fendrel {
namespace {

// A machine that uses every piece of the command line, line breaks included.
MachineSettings EveryPieceMachine(const HostConventions& host)
{
    MachineSettings settings(host);
    settings.Type(Field::CpuModel, "pentium3");
    settings.Type(Field::SystemMemory, "512");
    settings.Type(Field::VideoCard, "VGA");
    settings.Type(Field::VideoMemory, "64");
    settings.Type(Field::SoundCard, "all");
    settings.SetUsbMouse(true);
    settings.SetFullScreen(true);
    settings.SetHardDiskImage("C:\\vm\\disk one.qcow2\r\n");
    settings.SetCdImage("E:\\install.iso\r\n");
    settings.SetExtraOptions("-rtc base=localtime\r\n-no-reboot");
    return settings;
}

// A folder whose "qemu-system-x86_64" is /bin/true, so every launch starts and ends at once.
class FakeEmulatorFolder {
public:
    FakeEmulatorFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "fendrel-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("no temporary folder");
        path_ = pattern;
        std::filesystem::create_symlink("/bin/true", path_ / "qemu-system-x86_64");
    }
    ~FakeEmulatorFolder() { std::filesystem::remove_all(path_); }
    std::string Path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

// Off the clock, both benchmarks let their child end and be reaped, so no child of an earlier
// round competes for the processor with the next start. LaunchMachine's reaper thread does the
// reaping; we only watch for it to finish.
void AwaitNoChildren()
{
    siginfo_t info{};
    while (waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) == 0)
        std::this_thread::yield();
}

// The least disturbed repetition: other work on the machine only ever adds to a start's time.
double Fastest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

void BuildCommandLinePerCall(benchmark::State& state)
{
    const MachineSettings settings = EveryPieceMachine(HostConventions::Windows());
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildCommandLine(settings, HostConventions::Windows()));
}
BENCHMARK(BuildCommandLinePerCall);

void LaunchMachineToStartedChild(benchmark::State& state)
{
    const FakeEmulatorFolder folder;
    MachineSettings settings = EveryPieceMachine(HostConventions::Posix());
    settings.SetEmulatorFolder(folder.Path());
    LaunchHooks hooks;
    hooks.Refuse = [](const std::string&) {};
    hooks.Accepted = [] {};
    for (auto _ : state) {
        LaunchMachine(settings, hooks, platform::StartProcess, HostConventions::Posix());
        state.PauseTiming();
        AwaitNoChildren();
        state.ResumeTiming();
    }
}
BENCHMARK(LaunchMachineToStartedChild)->UseRealTime()->ComputeStatistics("min", Fastest);

// The floor: the same program and arguments, split beforehand, started by a bare posix_spawn.
void BarePosixSpawnFloor(benchmark::State& state)
{
    const FakeEmulatorFolder folder;
    MachineSettings settings = EveryPieceMachine(HostConventions::Posix());
    settings.SetEmulatorFolder(folder.Path());
    std::vector<std::string> arguments =
        platform::SplitCommandLine(BuildCommandLine(settings, HostConventions::Posix()));
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    for (auto _ : state) {
        pid_t child = 0;
        if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
            state.SkipWithError("posix_spawn failed");
        state.PauseTiming();
        waitpid(child, nullptr, 0);
        state.ResumeTiming();
    }
}
BENCHMARK(BarePosixSpawnFloor)->UseRealTime()->ComputeStatistics("min", Fastest);

} // namespace
} // namespace fendrel
