#include "machine/Acceleration.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace fendrel {
namespace {

const std::string NoKvm = "KVM is not available on this computer (no /dev/kvm): the CPU's virtualisation may be off "
                          "in the firmware, or the kvm module is not loaded. The machine starts without acceleration.";
const std::string KvmDenied = "You may not use KVM (/dev/kvm: permission denied). Add yourself to the group that owns "
                              "it (usually 'kvm') and log in again. The machine starts without acceleration.";

TEST(Acceleration, TheReasonFollowsTheDevicesError)
{
    const std::pair<int, std::string> cases[] = {
        {0, ""}, {ENOENT, NoKvm}, {ENOTDIR, NoKvm}, {EACCES, KvmDenied}, {EPERM, KvmDenied}, {EROFS, KvmDenied}};
    for (const auto& [error, reason] : cases) {
        EXPECT_EQ(KvmUnavailableReason(error), reason) << error;
        EXPECT_EQ(KvmCheckEcho(error), "Accelerate: " + (reason.empty() ? "KVM can be used (/dev/kvm)." : reason));
    }
}

TEST(Acceleration, TheHintSaysWhatTheBoxDoesAndWhyItCannot)
{
    const HostConventions posix = HostConventions::Posix();
    EXPECT_TRUE(ChecksKvmDevice(posix));
    const std::string does = AccelerateHint(posix, 0);
    EXPECT_NE(does.find("hardware virtualisation (KVM)"), std::string::npos);
    EXPECT_EQ(AccelerateHint(posix, ENOENT), does + "\n\n" + NoKvm);
    EXPECT_EQ(AccelerateHint(posix, EACCES), does + "\n\n" + KvmDenied);

    const HostConventions windows = HostConventions::Windows();
    EXPECT_FALSE(ChecksKvmDevice(windows)) << "WHPX needs the Windows feature list";
    EXPECT_NE(AccelerateHint(windows, ENOENT).find("QEMU falls back to software emulation by itself"),
              std::string::npos);
}

} // namespace
} // namespace fendrel
