// The Launch button's path against its floor: the machine flow and the job watch up to the
// started child, and a bare posix_spawn of the same program with the same arguments. Both start
// /bin/true under the emulator's name.
#include "flows/MachineActions.h"
#include "machine/Launch.h"
#include "platform/ProgramLogs.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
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

// The logs of the started children go here rather than into the user's cache folder.
class PrivateCacheFolder {
public:
    explicit PrivateCacheFolder(const std::string& path) { setenv("XDG_CACHE_HOME", path.c_str(), 1); }
    ~PrivateCacheFolder() { unsetenv("XDG_CACHE_HOME"); }
};

// The main window as the button sees it; a refusal or an error ends the benchmark.
class QuietMainWindow : public SettingsWindow, public MachineView, public UserDialogs, public DebugLog {
public:
    std::string trouble;

    int Top() const override { return 1; }
    int Left() const override { return 1; }
    void SetTop(int) override {}
    void SetLeft(int) override {}
    bool TitleBarInReachAt(int, int) const override { return true; }
    void StopIndicatorTimer() override {}
    void SwitchIndicatorOff() override {}
    bool LogsCommands() const override { return false; }
    DebugLog& Log() override { return *this; }
    void ShowAccelerateHint(const std::string&) override {}
    void Close() override {}
    void Message(const std::string& text) override { trouble = text; }
    void Error(const std::string& text) override { trouble = text; }
    bool Ask(const std::string&) override { return false; }
    Reply AskWithCancel(const std::string&) override { return Reply::Cancel; }
    std::string OpenFile(const std::string&) override { return {}; }
    std::string SaveFile(const std::string&) override { return {}; }
    std::string ChooseFolder(const std::string&) override { return {}; }
    void print(const std::string&) override {}
    void Note(const std::string&) override {}
};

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

// Each round times one press of Launch and one bare spawn back to back, in alternating order,
// each after the previous child has ended and been reported, so load from elsewhere on the machine
// falls on both alike. The time shown is the launch; the counters give both medians and their ratio.
void LaunchButtonAgainstBarePosixSpawn(benchmark::State& state)
{
    const FakeEmulatorFolder folder;
    const PrivateCacheFolder cache(folder.Path());
    MachineSettings settings = EveryPieceMachine(HostConventions::Posix());
    settings.SetEmulatorFolder(folder.Path());
    QuietMainWindow window;
    SettingsFiles files(settings, window, HostConventions::Posix());
    JobWatch jobs(ProgramRunner::Native());
    MachineActions actions(window, settings, files, window, jobs, HostConventions::Posix());

    const CommandLine line = BuildCommandLine(settings, HostConventions::Posix());
    std::string program = line.Program();
    std::vector<std::string> arguments = line.Arguments();
    std::vector<char*> argv{program.data()};
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    const auto timeLaunch = [&] {
        const auto start = Clock::now();
        actions.Launch();
        const auto started = Clock::now();
        while (jobs.Busy()) {
            std::this_thread::yield();
            jobs.Poll();
        }
        // A user's launches are seconds apart and never share a log's name; rounds here would,
        // and each would look further for a free one.
        for (const auto& log : std::filesystem::directory_iterator(platform::LogFolder()))
            std::filesystem::remove(log.path());
        if (!window.trouble.empty())
            state.SkipWithError(window.trouble.c_str());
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
BENCHMARK(LaunchButtonAgainstBarePosixSpawn)->UseManualTime();

} // namespace
} // namespace fendrel
