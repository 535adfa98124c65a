#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>

namespace fendrel::platform {

// Where the started programs' output goes: the user's cache folder, then fendrel/logs ($XDG_CACHE_HOME,
// by default ~/.cache; on Windows the local application data folder, then Fendrel\logs).
std::filesystem::path LogFolder();

// A free path in folder for the log of one run of program, named by the local time it starts:
// "20240501-141503-123-qemu-img.log", with "-2", "-3"... added when that name is taken.
std::filesystem::path NewLogPath(const std::filesystem::path& folder, const std::string& program,
                                 std::chrono::system_clock::time_point now);

inline constexpr std::chrono::hours LogLifetime{24 * 7};
inline constexpr std::size_t KeptLogs = 50;

// Removes the logs in folder last written more than LogLifetime ago, and all but the newest
// KeptLogs of the others. Other files are left alone; a log that cannot be removed stays.
void RemoveOldLogs(const std::filesystem::path& folder);

} // namespace fendrel::platform
