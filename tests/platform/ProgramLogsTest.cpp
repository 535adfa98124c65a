/*
 * Tests where program logs go, how a new log is named and which old logs are removed. The naming
 * test passes in a fixed time, while the removal tests use real files whose modification time is
 * set back by a chosen age.
 */
#include "platform/ProgramLogs.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <vector>

namespace fendrel::platform {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Sets environment variables for the object's lifetime (nothing: unset), then puts them back.
class Environment {
public:
    void Set(const char* name, const std::optional<std::string>& value)
    {
        const char* previous = std::getenv(name);
        // The value is copied because the setenv in Apply may invalidate what getenv returned. An
        // unset variable is saved as nullopt, which keeps it apart from one set to an empty
        // string.
        saved_.push_back({name, previous ? std::optional<std::string>(previous) : std::nullopt});
        Apply(name, value);
    }
    ~Environment()
    {
        // Undone newest first, so a name set twice gets back its first value: going from A to B to
        // C saves A and B, and restoring B and then A ends at A.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
            Apply(it->first, it->second);
    }

private:
    static void Apply(const char* name, const std::optional<std::string>& value)
    {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    // The names are kept as bare pointers and must outlive the object, as string literals do.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST(LogFolder, IsInTheCacheFolderOfXdgCacheHomeOrElseOfHome)
{
    const struct {
        std::optional<std::string> xdgCacheHome;
        std::string expected;
    } cases[] = {
        {"/var/cache/ann", "/var/cache/ann/fendrel/logs"},
        {std::nullopt, "/home/ann/.cache/fendrel/logs"},
        {"", "/home/ann/.cache/fendrel/logs"},
        {"relative/cache", "/home/ann/.cache/fendrel/logs"}, // only an absolute path counts
    };
    for (const auto& c : cases) {
        Environment environment;
        environment.Set("HOME", "/home/ann");
        environment.Set("XDG_CACHE_HOME", c.xdgCacheHome);
        EXPECT_EQ(LogFolder(), fs::path(c.expected)) << c.xdgCacheHome.value_or("(unset)");
    }
}

TEST(NewLogPath, IsNamedByTheLocalTimeAndTheProgramAndNeverTaken)
{
    test::TestFolder folder;
    std::tm local{};
    // tm_year counts from 1900 and tm_mon from 0, so month 4 is May and gives 0501 in the name.
    local.tm_year = 2024 - 1900;
    local.tm_mon = 4;
    local.tm_mday = 1;
    local.tm_hour = 14;
    local.tm_min = 15;
    local.tm_sec = 3;
    // A negative value lets mktime work out daylight saving, so 14:15:03 is local time in whatever
    // zone the test runs. The added 7ms shows up as 007.
    local.tm_isdst = -1;
    const auto now = std::chrono::system_clock::from_time_t(std::mktime(&local)) + 7ms;

    const fs::path first = NewLogPath(folder.Path(), "qemu-img", now);
    EXPECT_EQ(first, fs::path(folder / "20240501-141503-007-qemu-img.log"));
    // With a file under the first name, the same time and program must give -2 and then -3, while
    // another program at that time starts without a number.
    std::ofstream(first).put('x');
    const fs::path second = NewLogPath(folder.Path(), "qemu-img", now);
    EXPECT_EQ(second, fs::path(folder / "20240501-141503-007-qemu-img-2.log"));
    std::ofstream(second).put('x');
    EXPECT_EQ(NewLogPath(folder.Path(), "qemu-img", now), fs::path(folder / "20240501-141503-007-qemu-img-3.log"));
    EXPECT_EQ(NewLogPath(folder.Path(), "qemu-system-x86_64", now),
              fs::path(folder / "20240501-141503-007-qemu-system-x86_64.log"));
}

class RemoveOldLogsTest : public ::testing::Test {
protected:
    void Write(const std::string& name, fs::file_time_type::duration age) const
    {
        std::ofstream(folder / name) << "output\n";
        // The age is set after the stream has closed, since writing would bring the modification
        // time back to now.
        fs::last_write_time(folder / name, fs::file_time_type::clock::now() - age);
    }
    std::vector<std::string> Left() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            names.push_back(entry.path().filename().string());
        // directory_iterator gives entries in no specified order.
        std::sort(names.begin(), names.end());
        return names;
    }

    test::TestFolder folder;
};

TEST_F(RemoveOldLogsTest, RemovesLogsOlderThanAWeek)
{
    Write("new.log", 1min);
    Write("six days.log", 24h * 6);
    Write("eight days.log", 24h * 8);
    // Far older than a week, yet it stays, because it is not a .log file.
    Write("notes.txt", 24h * 30);
    RemoveOldLogs(folder.Path());
    EXPECT_EQ(Left(), (std::vector<std::string>{"new.log", "notes.txt", "six days.log"}));
}

TEST_F(RemoveOldLogsTest, KeepsOnlyTheNewestFifty)
{
    std::vector<std::string> expected;
    // The ages run from 0 to 54 hours, well within a week, so the count alone decides: jobs 00 to
    // 49 stay and 50 to 54 go.
    for (int hour = 0; hour < 55; ++hour) {
        const std::string name = "job " + std::string(hour < 10 ? "0" : "") + std::to_string(hour) + ".log";
        Write(name, std::chrono::hours(hour));
        if (hour < 50)
            expected.push_back(name);
    }
    // A folder is neither removed nor counted. Being the newest entry, it would push out job 49 if
    // it took one of the fifty places.
    fs::create_directory(folder / "logs of another kind.log");
    expected.push_back("logs of another kind.log");
    std::sort(expected.begin(), expected.end());

    RemoveOldLogs(folder.Path());
    EXPECT_EQ(Left(), expected);
}

TEST_F(RemoveOldLogsTest, AMissingFolderIsNoError) { EXPECT_NO_THROW(RemoveOldLogs(folder / "not made yet")); }

} // namespace
} // namespace fendrel::platform
