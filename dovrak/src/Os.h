// The operating-system services Dovrak needs, one implementation per OS (posix/, win32/).
// Everything else in the library is portable C++ on top of these few functions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dovrak::os {

// ---- Result strings -------------------------------------------------------------------------
// A zero-filled byte string of `count` bytes plus the trailing zero byte, in the block layout of
// SysAllocStringByteLen (the count in the four bytes before the returned pointer). Null when the
// memory cannot be had.
char* AllocByteString(std::uint32_t count);

// ---- Files ----------------------------------------------------------------------------------
// A file opened for reading; closed when the object goes.
class InputFile {
public:
    explicit InputFile(const char* path);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool IsOpen() const;
    // True for a file on disk, whose end is reached by reading; false for a device or a pipe,
    // which may never end.
    bool HasEnd() const;
    // Reads up to `size` bytes; the count read, 0 at the end of the file, negative on an error.
    std::ptrdiff_t Read(char* buffer, std::size_t size);

private:
    std::intptr_t handle_;
};

// Replaces the file at `path` with `bytes` as one step: the new content goes to a temporary file
// in the same folder, is flushed, and is then renamed over `path`. A reader, or a crash at any
// moment, sees either the old file or the whole new one. A symbolic link stays and the file it
// points at gets the content. An existing file the user may not write is refused; one he may write
// in a folder where no file can be made is rewritten in place instead. Returns 0, or on failure the
// system's error number (errno, GetLastError), the old file left as it was. With `durableName` the
// folder is flushed too, so the new name itself survives a power cut.
int ReplaceWholeFile(const char* path, std::string_view bytes, bool durableName = false);

// ---- Programs --------------------------------------------------------------------------------
// What goes wrong is told as a short text; an empty text means it went well.

// Runs one command line through the system's command interpreter and waits for it to end. Fails
// when the interpreter could not be started or could not find or start the command.
std::string RunCommandLine(const std::string& line);

// Starts `program` (a path, not looked up) with `arguments` directly, without a command
// interpreter, and waits for it. Fails when it could not be started or did not run to its end.
std::string RunProgram(const std::string& program, const std::vector<std::string>& arguments);

// The image tool's file name behind a folder: "\qemu-img.exe" on Windows, "/qemu-img" here.
extern const char* const QemuImg;

// ---- Desktop --------------------------------------------------------------------------------
// Shows a modal message box (style 0: OK, 1: OK and Cancel) and returns the button number as
// Windows numbers them (1 OK, 2 Cancel), or 0 when no box could be shown.
int ShowMessageBox(const char* text, const char* caption, unsigned style);

// Starts playing a wave sound and returns at once; fails when it could not be started. A null name
// asks only that no sound plays.
std::string PlaySoundAsync(const char* name);

// The full path of the executable file of the running process, and the host's folder separator.
std::string ExecutablePath();
extern const char PathSeparator;

// ---- Registry -------------------------------------------------------------------------------
enum class RootKey { None, ClassesRoot, LocalMachine, CurrentUser, CurrentConfig };

// Reads one value: its type and at most `capacity` bytes of data. False when the key or the value
// does not exist, the root is None, or the data is larger than `capacity`.
bool RegistryQuery(RootKey root, const char* subKey, const char* valueName, std::uint32_t& type, unsigned char* data,
                   std::uint32_t capacity, std::uint32_t& size);

// Creates the key if needed and writes one value, flushed to disk before it returns. Empty, or
// what kept the value from being written (an unusable key path, a failing disk, no access).
std::string RegistrySet(RootKey root, const char* subKey, const char* valueName, std::uint32_t type,
                        const unsigned char* data, std::uint32_t size);

} // namespace dovrak::os
