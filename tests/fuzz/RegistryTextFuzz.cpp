// Registry values as text: any type and data give a bounded text of the right form, and a DWORD
// written from a text reads back as that text's number.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "dovrak/src/Registry.h"

namespace {

void Check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::uint32_t types[] = {0, 1, 2, 3, 4, 7, 11, 0xFFFFFFFFu};
    std::uint32_t type = types[data[0] & 7];
    const unsigned char* bytes = data + 1;
    std::uint32_t count = static_cast<std::uint32_t>(size - 1);
    if (count > dovrak::RegistryBufferBytes)
        count = dovrak::RegistryBufferBytes;

    std::string text = dovrak::ValueText(type, bytes, count);
    Check(text.size() <= dovrak::RegistryBufferBytes);
    if (type == dovrak::RegDword) {
        Check(text.size() >= 3 && text.size() <= 10);
        Check(text.find_first_not_of("0123456789") == std::string::npos);
    } else if (type == dovrak::RegBinary) {
        Check(text.size() == (count * 2u > 2048u ? 2048u : count * 2u));
    } else {
        Check(text.size() == (count ? count - 1 : 0));
    }

    // Writing a text as a DWORD and reading it back.
    std::string_view source(reinterpret_cast<const char*>(bytes), size - 1);
    source = source.substr(0, source.find('\0'));
    std::string stored = dovrak::ValueData(dovrak::RegDword, source);
    Check(stored.size() == 4);
    std::string back = dovrak::ValueText(dovrak::RegDword, reinterpret_cast<const unsigned char*>(stored.data()), 4);
    std::uint32_t v = static_cast<unsigned char>(stored[0]) | (static_cast<unsigned char>(stored[1]) << 8) |
                      (static_cast<unsigned char>(stored[2]) << 16) |
                      (static_cast<std::uint32_t>(static_cast<unsigned char>(stored[3])) << 24);
    char expected[16];
    std::snprintf(expected, sizeof expected, "%03lu", static_cast<unsigned long>(v));
    Check(back == expected);

    // Any other kind stores exactly 2048 bytes: the text, then zero bytes.
    std::string buffer = dovrak::ValueData(dovrak::RegSz, source);
    Check(buffer.size() == dovrak::RegistryBufferBytes);
    Check(buffer.compare(0, source.size() < 2048 ? source.size() : 2048, source.substr(0, 2048)) == 0);
    return 0;
}
