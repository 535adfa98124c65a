#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace fendrel::platform {

// The four file-version numbers the build put into the program.
struct ProgramVersion {
    std::uint32_t major = 0;
    std::uint32_t minor = 0;
    std::uint32_t release = 0;
    std::uint32_t build = 0;

    bool operator==(const ProgramVersion&) const = default;
};

// Read from the running program's own file; one implementation per OS.
std::optional<ProgramVersion> ReadOwnVersion();

// "major.minor.release", or the fallback text when the program carries no version.
std::string FormatVersionText(const std::optional<ProgramVersion>& version);

} // namespace fendrel::platform
