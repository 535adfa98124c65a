/*
 * Checks how each host names the QEMU programs and where it looks for them. The names begin with
 * the host's separator, so they can be put straight behind a folder.
 */
#include "machine/HostConventions.h"
#include "machine/MachineSettings.h"

#include <gtest/gtest.h>

namespace fendrel {
namespace {

TEST(HostConventions, WindowsNamesTheProgramsWithBackslashAndExe)
{
    const HostConventions host = HostConventions::Windows();
    EXPECT_EQ(host.Emulator64(), "\\qemu-system-x86_64.exe");
    EXPECT_EQ(host.Emulator32(), "\\qemu-system-i386.exe");
    // Unlike the two emulators, the image tool has no ".exe" even on Windows.
    EXPECT_EQ(host.ImageTool(), "\\qemu-img");
    EXPECT_EQ(host.defaultEmulatorFolder, "C:\\Program Files\\QEMU");
}

TEST(HostConventions, PosixNamesTheProgramsWithSlashAndNoSuffix)
{
    const HostConventions host = HostConventions::Posix();
    EXPECT_EQ(host.Emulator64(), "/qemu-system-x86_64");
    EXPECT_EQ(host.Emulator32(), "/qemu-system-i386");
    EXPECT_EQ(host.ImageTool(), "/qemu-img");
    EXPECT_EQ(host.defaultEmulatorFolder, "/usr/bin");
}

TEST(HostConventions, NativeIsTheBuildHostsAndGivesANewMachineItsFolder)
{
#ifdef _WIN32
    // The expectation is chosen at compile time, as the native conventions must match the system
    // built for.
    const HostConventions expected = HostConventions::Windows();
#else
    const HostConventions expected = HostConventions::Posix();
#endif
    EXPECT_EQ(HostConventions::Native().Emulator64(), expected.Emulator64());
    // Settings made without a host take the native folder; the next line passes a host explicitly.
    EXPECT_EQ(MachineSettings().EmulatorFolder(), expected.defaultEmulatorFolder);
    EXPECT_EQ(MachineSettings(HostConventions::Windows()).EmulatorFolder(), "C:\\Program Files\\QEMU");
}

} // namespace
} // namespace fendrel
