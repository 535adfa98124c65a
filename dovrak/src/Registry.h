// Registry values as text: root and kind words, and the text form of each value type.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dovrak/src/Os.h"

namespace dovrak {

inline constexpr std::uint32_t RegNone = 0;
inline constexpr std::uint32_t RegSz = 1;
inline constexpr std::uint32_t RegBinary = 3;
inline constexpr std::uint32_t RegDword = 4;

inline constexpr std::size_t RegistryBufferBytes = 2048; // largest value read, size written
inline constexpr std::size_t WriteResultBytes = 128;

// "ROOT", "MACHINE", "USER", "CONFIG" (exactly, upper case); anything else selects no root.
os::RootKey RootFromWord(const char* word);

// "ValString": REG_SZ; "ValDWord" and "ValDword": REG_DWORD; anything else: type 0.
std::uint32_t KindFromWord(const char* word);

// The text form of a value read with its type: a DWORD in decimal with at least three digits,
// binary bytes as upper-case hexadecimal pairs, any other type its bytes less the last one. At
// most RegistryBufferBytes bytes.
std::string ValueText(std::uint32_t type, const unsigned char* data, std::uint32_t size);

// The data WriteRegistry stores for a text: for REG_DWORD the text's decimal value as four bytes
// (little-endian, low 32 bits of the number, two's complement for a negative one); for every
// other type the text (cut to 2048 bytes), a zero byte, then zero bytes, exactly 2048 bytes.
std::string ValueData(std::uint32_t type, std::string_view text);

// The whole of ReadReg and WriteRegistry behind the result frame. WriteRegistryText gives an
// empty text, or what kept the value from being written.
std::string ReadRegistryText(const char* root, const char* subKey, const char* valueName);
std::string WriteRegistryText(const char* root, const char* subKey, const char* valueName, const char* kind,
                              const char* data);

} // namespace dovrak
