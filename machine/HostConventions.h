#pragma once

#include <string>

namespace fendrel {

// The three places where a command line depends on the host it runs on.
struct HostConventions {
    std::string Separator;        // between the emulator folder and a program name
    std::string ExecutableSuffix; // appended to the system emulators' names
    std::string DefaultEmulatorFolder;
    std::string Accelerator; // the host's hardware accelerator, as the emulator names it

    static HostConventions Windows();
    static HostConventions Posix();
    static HostConventions Native();

    std::string Emulator64() const { return Separator + "qemu-system-x86_64" + ExecutableSuffix; }
    std::string Emulator32() const { return Separator + "qemu-system-i386" + ExecutableSuffix; }
    std::string ImageTool() const { return Separator + "qemu-img"; }
};

} // namespace fendrel
