// A stand-in program for the process tests: writes its arguments, one a line, to args.txt beside
// itself, whole or not at all. With "--await <file>" first, it waits for that file before.
#include <windows.h>

#include <cstdio>
#include <string>

#include "tests/support/WaitUntil.h"

int main(int argc, char** argv)
{
    int first = 1;
    if (argc > 2 && std::string(argv[1]) == "--await") {
        const std::string go = argv[2];
        if (!fendrel::testing::WaitUntil([&] { return GetFileAttributesA(go.c_str()) != INVALID_FILE_ATTRIBUTES; }))
            return 2;
        first = 3;
    }
    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string folder = self;
    folder.resize(folder.find_last_of('\\') + 1);
    const std::string report = folder + "args.txt";
    const std::string partial = report + ".tmp";
    FILE* out = std::fopen(partial.c_str(), "wb");
    if (!out)
        return 3;
    for (int i = first; i < argc; ++i)
        std::fprintf(out, "%s\n", argv[i]);
    std::fclose(out);
    return MoveFileExA(partial.c_str(), report.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 4;
}
