#pragma once

#include "platform/ProgramVersion.h"

#include <optional>
#include <string>

namespace fendrel::platform {

// The version note that fendrel_embed_version() links into a program: owner "Fendrel", type 1,
// four 32-bit numbers (major, minor, release, build) in the program's own byte order.
std::optional<ProgramVersion> ReadVersionNote(const std::string& programPath);

} // namespace fendrel::platform
