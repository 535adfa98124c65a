// OpenConfigGet against a bare open/read/close of the same file, and OpenConfigPut against a bare
// write and rename of the same content, in the same run. At the end the ratios are printed
// (target: within 1.5 times the bare operation).
//
//   dovrak_bench [--folder=DIR] [Google Benchmark options]
//
// The files live in a new folder under DIR (default: the system's temporary folder).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <dovrak.h>

namespace {

const char* const ConfigValues[6] = {"12", "34", "1", "/usr/bin", "0", "EOF"};
std::string gContent;

void WriteBare(const char* path, const char* temp, bool sync)
{
    int fd = ::open(temp, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        std::abort();
    if (::write(fd, gContent.data(), gContent.size()) != static_cast<ssize_t>(gContent.size()))
        std::abort();
    if (sync)
        ::fdatasync(fd);
    ::close(fd);
    if (::rename(temp, path) != 0)
        std::abort();
}

void Get_OpenConfigGet(benchmark::State& state)
{
    for (auto _ : state) {
        DovrakResult r = OpenConfigGet("config.ini", 4);
        benchmark::DoNotOptimize(r[0]);
        SysFreeString(r);
    }
}

void Get_BareOpenReadClose(benchmark::State& state)
{
    char buffer[8192];
    for (auto _ : state) {
        int fd = ::open("config.ini", O_RDONLY | O_CLOEXEC);
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        benchmark::DoNotOptimize(got);
        benchmark::DoNotOptimize(buffer[0]);
        ::close(fd);
    }
}

void Put_OpenConfigPut(benchmark::State& state)
{
    for (auto _ : state)
        SysFreeString(OpenConfigPut("config.ini", ConfigValues[0], ConfigValues[1], ConfigValues[2], ConfigValues[3],
                                    ConfigValues[4], ConfigValues[5]));
}

// The same durable replacement by hand: write a temporary file, flush its data, rename it over.
void Put_BareWriteSyncRename(benchmark::State& state)
{
    for (auto _ : state)
        WriteBare("config.ini", "config.ini.tmp", true);
}

// The same without the flush, for reference.
void Put_BareWriteRenameNoSync(benchmark::State& state)
{
    for (auto _ : state)
        WriteBare("config.ini", "config.ini.tmp", false);
}

BENCHMARK(Get_OpenConfigGet);
BENCHMARK(Get_BareOpenReadClose);
BENCHMARK(Put_OpenConfigPut);
BENCHMARK(Put_BareWriteSyncRename);
BENCHMARK(Put_BareWriteRenameNoSync);

// Shows the usual table and keeps each benchmark's time per iteration for the ratios.
class Recorder : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv)
{
    std::string base = std::filesystem::temp_directory_path().string();
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--folder=", 9) == 0)
            base = argv[i] + 9;
        else
            rest.push_back(argv[i]);
    }
    std::string folder = base + "/dovrak-bench-XXXXXX";
    if (!::mkdtemp(folder.data()) || ::chdir(folder.c_str()) != 0)
        return 1;

    for (const char* v : ConfigValues)
        gContent += std::string(v) + "\r\n";
    SysFreeString(OpenConfigPut("config.ini", ConfigValues[0], ConfigValues[1], ConfigValues[2], ConfigValues[3],
                                ConfigValues[4], ConfigValues[5]));

    int restCount = static_cast<int>(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();

    auto ratio = [&](const char* a, const char* b) {
        if (recorder.times.count(a) && recorder.times.count(b) && recorder.times[b] > 0)
            std::printf("%-26s / %-26s = %.2f\n", a, b, recorder.times[a] / recorder.times[b]);
    };
    std::printf("\nRatios (target: at most 1.5)\n");
    ratio("Get_OpenConfigGet", "Get_BareOpenReadClose");
    ratio("Put_OpenConfigPut", "Put_BareWriteSyncRename");
    ratio("Put_OpenConfigPut", "Put_BareWriteRenameNoSync");

    std::filesystem::remove_all(folder);
    return 0;
}
