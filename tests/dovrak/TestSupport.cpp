#include "TestSupport.h"

#ifdef _WIN32
#  include <windows.h>
#  include <oleauto.h>
#endif

#include <stdlib.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace dovrak_test {

std::uint32_t ByteCount(DovrakResult result) {
#ifdef _WIN32
    return SysStringByteLen(reinterpret_cast<BSTR>(result));
#else
    return SysStringByteLen(result);
#endif
}

void Free(DovrakResult result) {
#ifdef _WIN32
    SysFreeString(reinterpret_cast<BSTR>(result));
#else
    SysFreeString(result);
#endif
}

Result Take(DovrakResult result) {
    Result r;
    if (!result) {
        r.null = true;
        return r;
    }
    r.count = ByteCount(result);
    r.bytes.assign(result, r.count);
    r.text = result;
    r.zeroAfter = result[r.count] == '\0';
    Free(result);
    return r;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

void InTempFolder::SetUp() {
    previous_ = std::filesystem::current_path().string();
    std::random_device device;
    std::mt19937_64 random(device() ^ static_cast<std::uint64_t>(
                                          std::chrono::steady_clock::now().time_since_epoch().count()));
    for (int attempt = 0; attempt < 100 && folder_.empty(); ++attempt) {
        auto candidate = std::filesystem::temp_directory_path() /
                         ("dovrak-test-" + std::to_string(random()));
        if (std::filesystem::create_directory(candidate)) folder_ = candidate.string();
    }
    ASSERT_FALSE(folder_.empty());
    std::filesystem::current_path(folder_);
#ifndef _WIN32
    // The registry store lives under the configuration folder: each test gets its own.
    ::setenv("XDG_CONFIG_HOME", (folder_ + "/config").c_str(), 1);
#endif
}

void InTempFolder::TearDown() {
    std::error_code ignored;
    if (!previous_.empty()) std::filesystem::current_path(previous_, ignored);
    if (!folder_.empty()) {
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(folder_, ignored);
    }
}

} // namespace dovrak_test
