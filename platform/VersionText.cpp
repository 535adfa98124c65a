/*
 * Writes a version as major.minor.release, with the build number left out. The running program's
 * own text is made on the first call and kept.
 */
#include "platform/ProgramInfo.h"
#include "platform/ProgramVersion.h"

namespace fendrel::platform {

std::string FormatVersionText(const std::optional<ProgramVersion>& version)
{
    if (!version)
        return "No build information available";
    return std::to_string(version->major) + "." + std::to_string(version->minor) + "." +
           std::to_string(version->release);
}

const std::string& VersionText()
{
    static const std::string text = FormatVersionText(ReadOwnVersion());
    return text;
}

} // namespace fendrel::platform
