#pragma once

#include <string>

namespace fendrel {

// The three places where a command line depends on the host it runs on.
struct HostConventions {
    std::string separator;        // between the emulator folder and a program name
    std::string executableSuffix; // appended to the system emulators' names
    std::string defaultEmulatorFolder;
    std::string accelerator; // the host's hardware accelerator, as the emulator names it

    static HostConventions Windows();
    static HostConventions Posix();
    static HostConventions Native();

    std::string Emulator64() const { return separator + "qemu-system-x86_64" + executableSuffix; }
    std::string Emulator32() const { return separator + "qemu-system-i386" + executableSuffix; }
    std::string ImageTool() const { return separator + "qemu-img"; }
};

} // namespace fendrel
