// Stands in for QEMU's programs (copied as qemu-system-x86_64.exe or qemu-img.exe): writes the
// command line it was given, unchanged, to "<own name>.line" beside itself. When "fail.txt" lies
// beside it, it writes that text to its error output and exits with 1, as QEMU does when it
// refuses an option.
#include <windows.h>

#include <cstdio>
#include <string>

int main()
{
    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    const std::string path = self;
    const std::string folder = path.substr(0, path.find_last_of('\\') + 1);
    const std::string name = path.substr(folder.size(), path.rfind('.') - folder.size());

    const std::string report = folder + name + ".line";
    const std::string partial = report + ".tmp";
    if (FILE* out = std::fopen(partial.c_str(), "wb")) {
        std::fputs(GetCommandLineA(), out);
        std::fclose(out);
        MoveFileExA(partial.c_str(), report.c_str(), MOVEFILE_REPLACE_EXISTING);
    }

    if (FILE* failure = std::fopen((folder + "fail.txt").c_str(), "rb")) {
        char text[512] = {};
        const std::size_t got = std::fread(text, 1, sizeof text - 1, failure);
        std::fclose(failure);
        std::fwrite(text, 1, got, stderr);
        return 1;
    }
    return 0;
}
