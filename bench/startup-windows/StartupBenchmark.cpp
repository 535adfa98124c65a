// Start-up of fendrel.exe against a bare window with as many controls, both started as processes
// in turn in the same run, in a folder holding a previous run's settings (target: 1.2x the bare
// window's time). Prints the median of each and their ratio.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::string Beside(const std::string& name)
{
    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    return (std::filesystem::path(self).parent_path() / name).string();
}

// Seconds from just before the process is made to the first paint it reports.
double RunProbe(const std::string& program, const std::string& folder)
{
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    CreatePipe(&readEnd, &writeEnd, &inherit, 0);
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    std::string line = '"' + program + '"';
    PROCESS_INFORMATION child{};
    LARGE_INTEGER started{};
    QueryPerformanceCounter(&started);
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, folder.c_str(), &startup, &child))
        throw std::runtime_error("cannot start " + program);
    CloseHandle(writeEnd);
    std::string report;
    char buffer[64];
    DWORD got = 0;
    while (ReadFile(readEnd, buffer, sizeof buffer, &got, nullptr) && got > 0)
        report.append(buffer, got);
    CloseHandle(readEnd);
    WaitForSingleObject(child.hProcess, INFINITE);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    LARGE_INTEGER frequency{};
    QueryPerformanceFrequency(&frequency);
    if (report.empty())
        throw std::runtime_error(program + " did not report its window");
    return static_cast<double>(std::stoll(report) - started.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

void Write(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary);
    file << bytes;
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 15;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "fendrel-startup-bench";
    std::filesystem::create_directories(folder);
    Write(folder / "config.ini", "100\r\n200\r\n1\r\nC:\\Program Files\\QEMU\r\n\r\n1\r\nEOF\r\n");
    Write(folder / "machine0.ini", "0315151\r\n");
    Write(folder / "HDD.ini", "C:\\vm\\disk.qcow2\r\n");
    Write(folder / "CDROM.ini", "\r\n");

    const std::string fendrel = Beside("startup_windows_probe_fendrel.exe");
    const std::string bare = Beside("startup_windows_probe_bare.exe");
    RunProbe(fendrel, folder.string()); // the first start of each loads what later ones find ready
    RunProbe(bare, folder.string());
    std::vector<double> fendrelTimes;
    std::vector<double> bareTimes;
    std::vector<double> roundRatios; // each round's own, which the machine's changing load moves least
    for (int round = 0; round < rounds; ++round) {
        fendrelTimes.push_back(RunProbe(fendrel, folder.string()));
        bareTimes.push_back(RunProbe(bare, folder.string()));
        roundRatios.push_back(fendrelTimes.back() / bareTimes.back());
    }
    const double fendrelMedian = Median(fendrelTimes);
    const double bareMedian = Median(bareTimes);
    std::printf("rounds %d\nfendrel.exe start-up  %.1f ms (median)\nbare window start-up  %.1f ms (median)\n"
                "ratio                 %.2f (target 1.20 or less)\nround ratio (median)  %.2f\n",
                rounds, fendrelMedian * 1000, bareMedian * 1000, fendrelMedian / bareMedian, Median(roundRatios));
    std::filesystem::remove_all(folder);
    return 0;
}
