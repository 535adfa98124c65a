#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Texts the system hands the program, made the program's own: UTF-8.
namespace fendrel::platform {

// Text in the system's legacy code page, as earlier versions wrote it on Windows: there the code
// page of the system's locale (the program's own is UTF-8). Elsewhere the bytes stay as they are.
std::string LegacyTextAsUtf8(std::string_view legacyText);

// One variable of the program's environment; nothing when it is not set.
std::optional<std::string> EnvironmentVariable(const char* name);

// The program's arguments after its own name, as main() was given them (argc, argv); on Windows
// read from the system's own UTF-16 command line instead, which argv may hold changed.
std::vector<std::string> ProgramArguments(int argc, const char* const argv[]);

} // namespace fendrel::platform
