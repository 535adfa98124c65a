/*
 * Reads and writes registry values as text. ReadRegistryText turns the root word into a key, lets
 * os::RegistryQuery fill a buffer and has ValueText format the bytes by their type.
 * WriteRegistryText goes the other way, with KindFromWord choosing the type and ValueData building
 * the bytes for os::RegistrySet. A failed read gives an empty text, while a write gives an empty
 * text on success and a reason on failure.
 */
#include "dovrak/src/Registry.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "dovrak/src/Text.h"

namespace dovrak {

os::RootKey RootFromWord(const char* word)
{
    std::string_view w = Arg(word);
    if (!word)
        return os::RootKey::None;
    if (w == "ROOT")
        return os::RootKey::ClassesRoot;
    if (w == "MACHINE")
        return os::RootKey::LocalMachine;
    if (w == "USER")
        return os::RootKey::CurrentUser;
    if (w == "CONFIG")
        return os::RootKey::CurrentConfig;
    return os::RootKey::None;
}

std::uint32_t KindFromWord(const char* word)
{
    std::string_view w = Arg(word);
    if (w == "ValString")
        return RegSz;
    if (w == "ValDWord" || w == "ValDword")
        return RegDword;
    // An unknown kind is not refused: WriteRegistryText goes on with type 0 and the text layout.
    return RegNone;
}

std::string ValueText(std::uint32_t type, const unsigned char* data, std::uint32_t size)
{
    if (size > RegistryBufferBytes)
        size = RegistryBufferBytes;
    std::string text;
    switch (type) {
    case RegDword: {
        unsigned char b[4] = {0, 0, 0, 0}; // bytes not returned read as zero, as in a cleared buffer
        std::memcpy(b, data, size < 4 ? size : 4);
        std::uint32_t v = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
        char digits[16];
        // Pads to three digits: 5 gives "005", while 1234 stays "1234".
        std::snprintf(digits, sizeof digits, "%03lu", static_cast<unsigned long>(v));
        text = digits;
        break;
    }
    case RegBinary: {
        static constexpr char Hex[] = "0123456789ABCDEF";
        text.reserve(size * 2u);
        // Each byte makes two characters, so the text is full after 1024 bytes of data and the
        // rest is left out.
        for (std::uint32_t i = 0; i < size && text.size() < RegistryBufferBytes; ++i) {
            text += Hex[data[i] >> 4];
            text += Hex[data[i] & 15];
        }
        break;
    }
    default:
        // Drops the last byte, where a string has its closing zero, without looking at it. The
        // check keeps size - 1 from wrapping around on an empty value.
        if (size > 0)
            text.assign(reinterpret_cast<const char*>(data), size - 1);
        break;
    }
    return text;
}

std::string ValueData(std::uint32_t type, std::string_view text)
{
    if (type == RegDword) {
        std::size_t i = 0;
        while (i < text.size() && text[i] == ' ')
            ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negative = text[i++] == '-';
        std::uint32_t v = 0;
        // Unsigned arithmetic wraps modulo 2^32, so "4294967297" gives 1. Reading ends at the
        // first character that is no digit, and no digits give 0.
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            v = v * 10u + static_cast<std::uint32_t>(text[i] - '0');
        // "-1" becomes 0xFFFFFFFF, stored as four 0xFF bytes.
        if (negative)
            v = 0u - v;
        return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF), static_cast<char>((v >> 16) & 0xFF),
                static_cast<char>(v >> 24)};
    }
    std::string data(RegistryBufferBytes, '\0');
    std::memcpy(data.data(), text.data(), text.size() < RegistryBufferBytes ? text.size() : RegistryBufferBytes);
    return data;
}

std::string ReadRegistryText(const char* root, const char* subKey, const char* valueName)
{
    std::vector<unsigned char> data(RegistryBufferBytes);
    std::uint32_t type = 0, size = 0;
    if (!os::RegistryQuery(RootFromWord(root), subKey, valueName, type, data.data(),
                           static_cast<std::uint32_t>(data.size()), size))
        return {};
    return ValueText(type, data.data(), size);
}

std::string WriteRegistryText(const char* root, const char* subKey, const char* valueName, const char* kind,
                              const char* data)
{
    const os::RootKey rootKey = RootFromWord(root);
    if (rootKey == os::RootKey::None)
        return "unknown root key";
    const std::uint32_t type = KindFromWord(kind);
    const std::string bytes = ValueData(type, Arg(data));
    return os::RegistrySet(rootKey, subKey, valueName, type, reinterpret_cast<const unsigned char*>(bytes.data()),
                           static_cast<std::uint32_t>(bytes.size()));
}

} // namespace dovrak
