// The launch path against its floor: LaunchMachine up to the started child, and a bare posix_spawn
// of the same program with the same arguments. Both start /bin/true under the emulator's name.
#include "Launch.h"
#include "Process.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace fendrel {
namespace {

using Clock = std::chrono::steady_clock;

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

int ThreadCount()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("Threads:", 0) == 0)
            return std::stoi(line.substr(8));
    return 0;
}

// LaunchMachine's reaper thread collects its child; wait until that is done and the thread gone.
void AwaitLaunchSettled(int threadsBefore)
{
    siginfo_t info{};
    while (waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) == 0 || ThreadCount() > threadsBefore)
        std::this_thread::yield();
}

double Median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

void BuildCommandLinePerCall(benchmark::State& state)
{
    const MachineSettings settings = EveryPieceMachine(HostConventions::Windows());
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildCommandLine(settings, HostConventions::Windows()).Render());
}
BENCHMARK(BuildCommandLinePerCall);

// Each round times one launch and one bare spawn back to back, in alternating order, each after
// the previous child has ended, so load from elsewhere on the machine falls on both alike. The
// time shown is the launch; the counters give both medians and their ratio.
void LaunchMachineAgainstBarePosixSpawn(benchmark::State& state)
{
    const FakeEmulatorFolder folder;
    MachineSettings settings = EveryPieceMachine(HostConventions::Posix());
    settings.SetEmulatorFolder(folder.Path());
    LaunchHooks hooks;
    hooks.Refuse = [](const std::string&) {};
    hooks.Accepted = [] {};

    const CommandLine line = BuildCommandLine(settings, HostConventions::Posix());
    std::string program = line.Program();
    std::vector<std::string> arguments = line.Arguments();
    std::vector<char*> argv{program.data()};
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    const int threads = ThreadCount();
    const auto timeLaunch = [&] {
        const auto start = Clock::now();
        LaunchMachine(settings, hooks, platform::StartProcess, HostConventions::Posix());
        const auto started = Clock::now();
        AwaitLaunchSettled(threads);
        return Seconds(started - start);
    };
    const auto timeBareSpawn = [&] {
        pid_t child = 0;
        const auto start = Clock::now();
        if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
            state.SkipWithError("posix_spawn failed");
        const auto started = Clock::now();
        waitpid(child, nullptr, 0);
        return Seconds(started - start);
    };

    std::vector<double> launches;
    std::vector<double> floors;
    for (auto _ : state) {
        if (launches.size() % 2 == 0) {
            launches.push_back(timeLaunch());
            floors.push_back(timeBareSpawn());
        } else {
            floors.push_back(timeBareSpawn());
            launches.push_back(timeLaunch());
        }
        state.SetIterationTime(launches.back());
    }
    state.counters["launch_us"] = Median(launches) * 1e6;
    state.counters["floor_us"] = Median(floors) * 1e6;
    state.counters["ratio"] = Median(launches) / Median(floors);
}
BENCHMARK(LaunchMachineAgainstBarePosixSpawn)->UseManualTime();

} // namespace
} // namespace fendrel
