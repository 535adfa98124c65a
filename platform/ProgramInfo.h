#pragma once

#include <string>

namespace fendrel::platform {

// "major.minor.release" of this program's own file, read once; or "No build information available".
const std::string& VersionText();

bool FileExists(const std::string& path);

} // namespace fendrel::platform
