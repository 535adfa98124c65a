// Start-up of Fendrel, from process start to the main window painted with the settings restored,
// against a bare Qt Widgets window with as many controls, started the same way in the same run
// (targets: 1.05x the time, 1.1x the peak memory). Both start in a folder holding a previous run's
// settings.
//
// They run offscreen unless QT_QPA_PLATFORM names another platform. On a virtual screen
// (QT_QPA_PLATFORM=xcb), start Xvfb with -noreset: a server that resets as its last client leaves
// makes each start wait for the reset, the same long wait for both, which hides how they differ.
// Without a session bus, DBUS_SESSION_BUS_ADDRESS=disabled: spares each start a try at launching one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Sample {
    double seconds;
    long peakKilobytes;
};

long long MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Starts the probe, reads its one report line and reaps it.
Sample RunProbe(const char* program)
{
    int output[2];
    if (pipe(output) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    char* argv[] = {const_cast<char*>(program), nullptr};

    const long long started = MonotonicNanoseconds();
    pid_t child = 0;
    const int failed = posix_spawn(&child, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (failed) {
        close(output[0]);
        throw std::runtime_error(std::string("cannot start ") + program);
    }
    FILE* report = fdopen(output[0], "r");
    long long shown = 0;
    long peak = 0;
    const int read = std::fscanf(report, "%lld %ld", &shown, &peak);
    std::fclose(report);
    int status = 0;
    waitpid(child, &status, 0);
    if (read != 2 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(std::string(program) + " did not report its window");
    return {static_cast<double>(shown - started) / 1e9, peak};
}

// The working folder both probes start in: what Save Config and Exit leave behind.
class SettingsFolder {
public:
    SettingsFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "fendrel-startup-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("no temporary folder");
        path_ = pattern;
        Write("config.ini", "100\r\n200\r\n1\r\n/usr/bin\r\n\r\n1\r\nEOF\r\n");
        Write("machine0.ini", "0315151\r\n");
        Write("HDD.ini", "/vm/disk.qcow2\r\n");
        Write("CDROM.ini", "/vm/install.iso\r\n");
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(path_);
    }
    ~SettingsFolder()
    {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(path_);
    }

private:
    void Write(const char* name, const char* text) const { std::ofstream(path_ / name, std::ios::binary) << text; }

    std::filesystem::path path_;
    std::filesystem::path previous_;
};

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Each round starts the floor and then Fendrel, so both see the same load on the machine; the
// ratios compare their medians, and round_ratio is the median of each round's own ratio, which
// changes in the machine's load from round to round move least.
void FendrelStartupAgainstBareWindow(benchmark::State& state)
{
    const SettingsFolder folder;
    std::vector<double> fendrelSeconds, floorSeconds, roundRatios, fendrelPeak, floorPeak;
    for (auto _ : state) {
        const Sample floor = RunProbe(BARE_PROBE);
        const Sample fendrel = RunProbe(FENDREL_PROBE);
        state.SetIterationTime(fendrel.seconds);
        fendrelSeconds.push_back(fendrel.seconds);
        floorSeconds.push_back(floor.seconds);
        roundRatios.push_back(fendrel.seconds / floor.seconds);
        fendrelPeak.push_back(static_cast<double>(fendrel.peakKilobytes));
        floorPeak.push_back(static_cast<double>(floor.peakKilobytes));
    }
    state.counters["fendrel_ms"] = Median(fendrelSeconds) * 1e3;
    state.counters["floor_ms"] = Median(floorSeconds) * 1e3;
    state.counters["time_ratio"] = Median(fendrelSeconds) / Median(floorSeconds);
    state.counters["round_ratio"] = Median(roundRatios);
    state.counters["fendrel_peak_kB"] = Median(fendrelPeak);
    state.counters["floor_peak_kB"] = Median(floorPeak);
    state.counters["memory_ratio"] = Median(fendrelPeak) / Median(floorPeak);
}
BENCHMARK(FendrelStartupAgainstBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0); // no screen needed; a set value is kept
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
