#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

// What an accelerated launch needs of the system: the accelerator's device, and a control
// socket through which the running emulator is asked what it really got.
namespace fendrel::platform {

// 0 when the device can be opened for reading and writing by this user, else the errno that
// says why not.
int DeviceAccessError(const std::string& devicePath);

// The folder for the emulators' control sockets, made on first use: "fendrel" in
// $XDG_RUNTIME_DIR, else "fendrel/sockets" in the user's cache folder. A control socket lets
// whoever opens it drive the whole machine, so the folder must be one that no other user can
// enter: it is ours and 0700, or there is none.
std::optional<std::filesystem::path> ControlSocketFolder();

// A fresh socket path in that folder for one emulator; nothing without the folder, or when the
// path would be too long for a unix socket. (Windows has none: its accelerator cannot be asked.)
std::optional<std::string> NewControlSocketPath();

// Asks the emulator listening at the socket whether KVM is enabled (QMP "query-kvm"), waiting
// at most `limit` in all. Nothing when it does not answer in that time.
std::optional<bool> QueryKvmEnabled(const std::string& socketPath, std::chrono::milliseconds limit);

// Removes the socket once the emulator listening there has ended, at once when none listens.
// A thread of its own waits for that end; the caller does not wait.
void RemoveSocketWhenEmulatorEnds(const std::string& socketPath);

} // namespace fendrel::platform
