// A child for the process tests: tells what it got, or starts a further child through StartProcess.
//   process_probe report <file> <args...>          writes its pid, folder, environment, descriptors, arguments
//   process_probe await-report <go> <file> <args...>  the same, once the file <go> exists
//   process_probe start <command line>             starts the line and exits at once
#include "Process.h"
#include "WaitUntil.h"

#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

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
            << "fds " << descriptors << "\n";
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
    if (mode == "start" && argc == 3) {
        fendrel::platform::StartProcess(argv[2]);
        return 0;
    }
    std::fprintf(stderr, "usage: process_probe report|await-report|start ...\n");
    return 1;
}
