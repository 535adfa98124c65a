// TestDLL's sentence, the banner, and the folder of the host program.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dovrak {

inline constexpr std::size_t IdentityResultBytes = 128; // apppath, WhoAmI, message boxes

std::string TestSentence(std::int32_t number);

extern const char Banner[];

// The folder of a program's full path: the path up to its last separator. With '\' a bare drive
// ("C:") gets its backslash back ("C:\"); with '/' a program in the root gives "/". No separator
// gives an empty folder.
std::string ProgramFolder(std::string_view path, char separator);

} // namespace dovrak
