#include "platform/EmulatorControl.h"

#include <cerrno>
#include <io.h>

namespace fendrel::platform {

int DeviceAccessError(const std::string& devicePath)
{
    constexpr int ReadAndWrite = 6;
    return _access(devicePath.c_str(), ReadAndWrite) == 0 ? 0 : errno;
}

// The emulator's query tells of KVM only, which Windows has not: no socket is made to ask it.
std::optional<std::filesystem::path> ControlSocketFolder() { return std::nullopt; }

std::optional<std::string> NewControlSocketPath() { return std::nullopt; }

std::optional<bool> QueryKvmEnabled(const std::string&, std::chrono::milliseconds) { return std::nullopt; }

void RemoveSocketWhenEmulatorEnds(const std::string&) {}

} // namespace fendrel::platform
