/*
 * Reads results the way a caller must and gives the tests small file helpers. Take asks the
 * allocator for the byte count, copies everything out and only then frees the result, so a result
 * can be taken once. On Windows the results are cast to BSTR, the type that the system's own
 * string functions expect.
 */
#include "tests/dovrak/TestSupport.h"

#ifdef _WIN32
#include <windows.h>

#include <oleauto.h>
#endif

#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace dovrak_test {

std::uint32_t ByteCount(DovrakResult result)
{
#ifdef _WIN32
    return SysStringByteLen(reinterpret_cast<BSTR>(result));
#else
    return SysStringByteLen(result);
#endif
}

void Free(DovrakResult result)
{
#ifdef _WIN32
    SysFreeString(reinterpret_cast<BSTR>(result));
#else
    SysFreeString(result);
#endif
}

Result Take(DovrakResult result)
{
    Result r;
    if (!result) {
        r.null = true;
        return r;
    }
    r.count = ByteCount(result);
    r.bytes.assign(result, r.count);
    // Assigning from the pointer stops at the first zero byte, while bytes keeps them all: for a,
    // zero, b the count is 3 and text is "a".
    r.text = result;
    r.zeroAfter = result[r.count] == '\0';
    Free(result);
    return r;
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool Exists(const std::string& path)
{
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link counts as existing.
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

void InTempFolder::SetUp()
{
#ifndef _WIN32
    // The registry store lives under the configuration folder: each test gets its own.
    ::setenv("XDG_CONFIG_HOME", (folder_ + "/config").c_str(), 1);
#endif
}

} // namespace dovrak_test
