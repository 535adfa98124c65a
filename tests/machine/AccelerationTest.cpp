/*
 * Checks the texts that tell the user whether hardware acceleration can be used, for KVM on POSIX
 * and WHPX on Windows. An error number or an answer from the platform is turned into a reason,
 * where empty means nothing speaks against it; the echo line and the box's hint build on that
 * reason. The inputs are passed in as plain values, so both systems' texts are tested on either
 * one.
 */
#include "machine/Acceleration.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace fendrel {
namespace {

// The full messages are kept as constants because the same wording must appear in the reason,
// after "Accelerate: " in the echo, and in the hint.
const std::string NoKvm = "KVM is not available on this computer (no /dev/kvm): the CPU's virtualisation may be off "
                          "in the firmware, or the kvm module is not loaded. The machine starts without acceleration.";
const std::string KvmDenied = "You may not use KVM (/dev/kvm: permission denied). Add yourself to the group that owns "
                              "it (usually 'kvm') and log in again. The machine starts without acceleration.";
const std::string WhpxOff = "WHPX cannot be used because the Windows Hypervisor Platform is not turned on: Windows "
                            "Features → Windows Hypervisor Platform, then restart. The machine starts without "
                            "acceleration.";
const std::string NoHypervisor = "WHPX cannot be used because virtualisation is off in the firmware, or the processor "
                                 "lacks it. The machine starts without acceleration.";

TEST(Acceleration, TheReasonFollowsTheDevicesError)
{
    // Error 0 means the device could be opened. A missing path gives one message; EACCES, EPERM
    // and EROFS share the one about permission.
    const std::pair<int, std::string> cases[] = {
        {0, ""}, {ENOENT, NoKvm}, {ENOTDIR, NoKvm}, {EACCES, KvmDenied}, {EPERM, KvmDenied}, {EROFS, KvmDenied}};
    for (const auto& [error, reason] : cases) {
        EXPECT_EQ(KvmUnavailableReason(error), reason) << error;
        EXPECT_EQ(KvmCheckEcho(error), "Accelerate: " + (reason.empty() ? "KVM can be used (/dev/kvm)." : reason));
    }
}

// A platform that could not be asked (a 32-bit program) is no reason: QEMU finds out by itself.
TEST(Acceleration, TheReasonFollowsTheHypervisorPlatformsAnswer)
{
    // The last row is why the echo needs the answer itself: Usable and NotAnswered both give an
    // empty reason but different echo lines.
    const struct {
        HypervisorPlatform answer;
        std::string reason;
        std::string echo;
    } cases[] = {
        {HypervisorPlatform::Usable, "", "Accelerate: WHPX can be used (Windows Hypervisor Platform)."},
        {HypervisorPlatform::NotTurnedOn, WhpxOff, "Accelerate: " + WhpxOff},
        {HypervisorPlatform::NoVirtualisation, NoHypervisor, "Accelerate: " + NoHypervisor},
        {HypervisorPlatform::NotAnswered, "",
         "Accelerate: the Windows Hypervisor Platform could not be asked; QEMU falls back to software emulation by "
         "itself where WHPX cannot start."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.echo);
        EXPECT_EQ(WhpxUnavailableReason(c.answer), c.reason);
        EXPECT_EQ(WhpxCheckEcho(c.answer), c.echo);
    }
}

TEST(Acceleration, TheHintSaysWhatTheBoxDoesAndWhyItCannot)
{
    const HostConventions posix = HostConventions::Posix();
    const HostConventions windows = HostConventions::Windows();
    // Each host makes exactly one of the two checks, so a change to one function must keep the
    // other its opposite.
    EXPECT_TRUE(ChecksKvmDevice(posix));
    EXPECT_FALSE(AsksHypervisorPlatform(posix));
    EXPECT_FALSE(ChecksKvmDevice(windows));
    EXPECT_TRUE(AsksHypervisorPlatform(windows));

    const std::string kvm = "Run the machine with the processor's hardware virtualisation (KVM), many times faster.";
    const std::string whpx = "Run the machine with the processor's hardware virtualisation (WHPX), many times faster.";
    // Without a reason the hint is the description alone; with one, the reason follows after a
    // blank line.
    EXPECT_EQ(AccelerateHint(posix, ""), kvm);
    EXPECT_EQ(AccelerateHint(posix, NoKvm), kvm + "\n\n" + NoKvm);
    EXPECT_EQ(AccelerateHint(windows, ""), whpx);
    EXPECT_EQ(AccelerateHint(windows, WhpxOff), whpx + "\n\n" + WhpxOff);
}

} // namespace
} // namespace fendrel
