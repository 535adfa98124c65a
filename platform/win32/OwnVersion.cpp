/*
 * Finds the running program's own path and reads the four-part version from that file's version
 * resource; a step that fails gives nullopt, never a partial version.
 */
#include "platform/ProgramVersion.h"

#include <vector>
#include <windows.h>

namespace fendrel::platform {
namespace {

std::string OwnPath()
{
    std::vector<char> path(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        // A path cut short returns the buffer's full size, so only a smaller length proves it
        // whole; otherwise 260 bytes become 520 and it asks again.
        if (length < path.size())
            return std::string(path.data(), length);
        path.resize(path.size() * 2);
    }
}

} // namespace

std::optional<ProgramVersion> ReadOwnVersion()
{
    const std::string path = OwnPath();
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
    if (size == 0)
        return std::nullopt;
    std::vector<char> block(size);
    if (!GetFileVersionInfoA(path.c_str(), 0, size, block.data()))
        return std::nullopt;
    void* fixed = nullptr;
    UINT fixedSize = 0;
    if (!VerQueryValueA(block.data(), "\\", &fixed, &fixedSize) || fixedSize < sizeof(VS_FIXEDFILEINFO))
        return std::nullopt;
    // info points into block, so the numbers are copied out before block goes. Each 32-bit value
    // holds two parts: 0x00020005 gives 2 and 5.
    const auto* info = static_cast<const VS_FIXEDFILEINFO*>(fixed);
    return ProgramVersion{HIWORD(info->dwFileVersionMS), LOWORD(info->dwFileVersionMS), HIWORD(info->dwFileVersionLS),
                          LOWORD(info->dwFileVersionLS)};
}

} // namespace fendrel::platform
