// Windows: the command interpreter, message boxes, sound and the program's own path.
#include <windows.h>
#include <mmsystem.h>

#include <cstdlib>
#include <string>

#include "../src/Os.h"

namespace dovrak::os {

const char* const kQemuImgCreate = "\\qemu-img.exe create ";
const char* const kQemuImgConvert = "\\qemu-img.exe convert ";
const char kPathSeparator = '\\';

void RunCommandLine(const std::string& line) {
    (void)std::system(line.c_str());
}

int ShowMessageBox(const char* text, const char* caption, unsigned style) {
    return MessageBoxA(nullptr, text, caption, style);
}

void PlaySoundAsync(const char* name) {
    sndPlaySoundA(name, SND_ASYNC);
}

std::string ExecutablePath() {
    char buffer[MAX_PATH] = {};
    DWORD got = GetModuleFileNameA(GetModuleHandleA(nullptr), buffer, MAX_PATH);
    return std::string(buffer, got < MAX_PATH ? got : MAX_PATH);
}

} // namespace dovrak::os
