/*
 * Names a new log by its start time and clears out old ones. Age and order come from each file's
 * last write time, not from the stamp in its name.
 */
#include "platform/ProgramLogs.h"

#include <algorithm>
#include <ctime>
#include <iomanip>
#include <sstream>
#include <vector>

namespace fendrel::platform {

namespace {

namespace fs = std::filesystem;

std::string TimeStamp(std::chrono::system_clock::time_point now)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::ostringstream stamp;
    // setw holds for the next output only, here the milliseconds: 7 becomes "007", so names of one
    // second sort by time.
    stamp << std::put_time(std::localtime(&seconds), "%Y%m%d-%H%M%S") << '-' << std::setw(3) << std::setfill('0')
          << milliseconds;
    return stamp.str();
}

struct Log {
    fs::path path;
    fs::file_time_type written;
};

std::vector<Log> LogsIn(const fs::path& folder)
{
    std::vector<Log> logs;
    std::error_code error;
    // A folder that is missing or cannot be read gives an empty list, and an error midway ends the
    // walk with the logs found so far.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (entry->path().extension() != ".log")
            continue;
        std::error_code unreadable;
        const bool file = entry->is_regular_file(unreadable);
        const auto written = entry->last_write_time(unreadable);
        // The second query overwrites the first one's error, but a failed first query has already
        // left file false.
        if (file && !unreadable)
            logs.push_back({entry->path(), written});
    }
    return logs;
}

} // namespace

fs::path NewLogPath(const fs::path& folder, const std::string& program, std::chrono::system_clock::time_point now)
{
    const std::string stem = TimeStamp(now) + "-" + program;
    fs::path path = folder / (stem + ".log");
    // The path is only found free, not created, so a second call before the file exists can return
    // the same one.
    for (int number = 2; fs::exists(path); ++number)
        path = folder / (stem + "-" + std::to_string(number) + ".log");
    return path;
}

void RemoveOldLogs(const fs::path& folder)
{
    std::vector<Log> logs = LogsIn(folder);
    // Newest first, so an index counts the logs sorted ahead: 49 is the last that KeptLogs spares,
    // 50 the first to go.
    std::sort(logs.begin(), logs.end(), [](const Log& a, const Log& b) { return a.written > b.written; });
    const auto oldest = fs::file_time_type::clock::now() - LogLifetime;
    for (std::size_t i = 0; i < logs.size(); ++i) {
        if (i >= KeptLogs || logs[i].written < oldest) {
            std::error_code ignored;
            fs::remove(logs[i].path, ignored);
        }
    }
}

} // namespace fendrel::platform
