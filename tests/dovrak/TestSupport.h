// Helpers for Dovrak's tests: a fresh working folder per test, file bytes, and results read
// and released the way a caller does.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/support/TestFolder.h"
#include <dovrak.h>

namespace dovrak_test {

// What a caller learns from a result: its byte count, all its bytes, and its text up to the first
// zero byte. Taking it releases the result with SysFreeString.
struct Result {
    std::uint32_t count = 0;
    std::string bytes; // count bytes
    std::string text;  // up to the first zero byte
    bool null = false;
    bool zeroAfter = false; // the allocator's zero byte after the last byte is there
};
Result Take(DovrakResult result);

// SysStringByteLen and SysFreeString: the header's inlines, or oleaut32's on Windows.
std::uint32_t ByteCount(DovrakResult result);
void Free(DovrakResult result);

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);
bool Exists(const std::string& path);

// Each test runs in a new empty folder of its own, which is its current working folder; off
// Windows its XDG_CONFIG_HOME (and so the registry store) is the folder's "config".
class InTempFolder : public ::testing::Test {
protected:
    void SetUp() override;

    const fendrel::test::WorkingFolder working_;
    const std::string folder_ = working_.Path();
};

} // namespace dovrak_test
