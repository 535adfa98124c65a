#pragma once

#include <string>

namespace fendrel::platform {

// "major.minor.release" of this program's own file, read once; or "No build information available".
const std::string& VersionText();

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);

// Whether both paths name one existing file, however each spells it (another letter case where
// the system ignores it, "." and "..", links).
bool IsSameFile(const std::string& path, const std::string& otherPath);

// Whether a program file is at the path, as the process start would look for it (on Windows a
// name without an extension also finds the ".exe" file).
bool ProgramExists(const std::string& path);

} // namespace fendrel::platform
