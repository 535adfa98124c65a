#include "platform/SystemText.h"

#include <cstdlib>

namespace fendrel::platform {

// File names are bytes here, and earlier versions kept the locale's, UTF-8: nothing to convert.
std::string LegacyTextAsUtf8(std::string_view legacyText) { return std::string(legacyText); }

std::optional<std::string> EnvironmentVariable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

std::vector<std::string> ProgramArguments(int argc, const char* const argv[])
{
    return {argv + (argc > 0 ? 1 : 0), argv + argc};
}

} // namespace fendrel::platform
