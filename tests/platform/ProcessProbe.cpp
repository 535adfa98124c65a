// A child for the process tests: tells what it got, or starts a further child through StartProcess.
//   platform_process_probe <command> ...
//     report <file> <args...>                     writes its pid, folder, environment, descriptors, the
//                                                 target of its stdout, arguments
//     await-report <go> <file> <args...>          the same, once the file <go> exists
//     start <program> <arguments text>            starts the program and exits at once
//     start-watched <program> <arguments text> <log>  the same with its output in <log>
//     say <code>                                  writes a line to stdout and one to stderr, exits with <code>
//     hold <pid file> <release>                   writes its pid, then once <release> exists says so on
//                                                 stdout and exits
#include "platform/Process.h"
#include "tests/support/WaitUntil.h"

#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

std::string StandardOutputTarget()
{
    std::error_code unreadable;
    const auto target = std::filesystem::read_symlink("/proc/self/fd/1", unreadable);
    return unreadable ? "?" : target.string();
}

std::string OpenDescriptors()
{
    std::string list;
    DIR* folder = opendir("/proc/self/fd");
    if (!folder)
        return "?";
    while (const dirent* entry = readdir(folder)) {
        const std::string name = entry->d_name;
        if (name != "." && name != ".." && name != std::to_string(dirfd(folder)))
            list += (list.empty() ? "" : " ") + name;
    }
    closedir(folder);
    return list;
}

int Report(const std::string& file, int argc, char** argv, int firstArgument)
{
    const char* probe = std::getenv("FENDREL_PROBE");
    const std::string descriptors = OpenDescriptors(); // before the report file adds one
    {
        std::ofstream out(file + ".tmp");
        out << "pid " << getpid() << "\n"
            << "cwd " << std::filesystem::current_path().string() << "\n"
            << "env " << (probe ? probe : "(unset)") << "\n"
            << "fds " << descriptors << "\n"
            << "stdout " << StandardOutputTarget() << "\n";
        for (int i = firstArgument; i < argc; ++i)
            out << "arg [" << argv[i] << "]\n";
    }
    std::filesystem::rename(file + ".tmp", file); // the test sees the report whole or not at all
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "report" && argc > 2)
        return Report(argv[2], argc, argv, 3);
    if (mode == "await-report" && argc > 3) {
        if (!fendrel::testing::WaitUntil([&] { return std::filesystem::exists(argv[2]); }))
            return 2;
        return Report(argv[3], argc, argv, 4);
    }
    if (mode == "start" && argc == 4) {
        fendrel::platform::StartProcess(fendrel::CommandLine(argv[2]).AddText(argv[3]));
        return 0;
    }
    if (mode == "start-watched" && argc == 5) {
        fendrel::platform::StartWatchedProcess(fendrel::CommandLine(argv[2]).AddText(argv[3]), argv[4]);
        return 0;
    }
    if (mode == "say" && argc == 3) {
        std::printf("said on stdout\n");
        std::fflush(stdout); // a file is fully buffered; the order in the log is the order written
        std::fprintf(stderr, "said on stderr\n");
        return std::atoi(argv[2]);
    }
    if (mode == "hold" && argc == 4) {
        std::ofstream(std::string(argv[2]) + ".tmp") << getpid() << "\n";
        std::filesystem::rename(std::string(argv[2]) + ".tmp", argv[2]);
        if (!fendrel::testing::WaitUntil([&] { return std::filesystem::exists(argv[3]); }))
            return 2;
        std::printf("released\n");
        return 0;
    }
    std::fprintf(stderr, "usage: platform_process_probe report|await-report|start|start-watched|say|hold ...\n");
    return 1;
}
