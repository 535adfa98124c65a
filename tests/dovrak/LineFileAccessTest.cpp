// The line-file writers decide by the file's own permission, not its folder's, and write through
// symbolic links. Each scenario runs as an ordinary user: root may write any file and would meet
// none of the refusals.
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "tests/dovrak/TestSupport.h"

using namespace dovrak_test;
namespace fs = std::filesystem;

namespace {

constexpr uid_t Nobody = 65534;

// Each scenario runs in a child process because root, once given up with setuid, cannot be taken
// back; the parent keeps its rights for the cleanup and the next case.
class LineFileAccess : public InTempFolder {
protected:
    // Runs `scenario` in a child process, in a folder of its own, as the user running the tests or,
    // for root, as "nobody". Gives back what the scenario reported; `skip` says why it could not run.
    std::string AsNormalUser(const std::function<std::string()>& scenario, std::string& skip)
    {
        fs::create_directory("user");
        const bool root = ::geteuid() == 0;
        if (root && ::chown("user", Nobody, Nobody) != 0) {
            skip = std::string("the test folder cannot be given to nobody: ") + std::strerror(errno);
            return {};
        }
        // The child answers through this pipe. The first letter tells the kind of answer: R for a
        // scenario's report, S for a reason to skip.
        int channel[2];
        if (::pipe(channel) != 0)
            return "no pipe";
        pid_t child = ::fork();
        if (child == 0) {
            ::close(channel[0]);
            std::string report = "R";
            // Opened before the change of user and kept, so the child can come back here even
            // after a scenario has changed its working folder.
            int own = ::open("user", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (own < 0 || ::fchdir(own) != 0) {
                report = "Snot in its folder";
            } else if (root && (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0 ||
                                ::geteuid() == 0)) {
                // The order of the calls matters: the extra groups go first, then the group and
                // the user last, because after setuid the process may no longer change its groups.
                report = std::string("Sroot cannot become nobody here: ") + std::strerror(errno);
            } else {
                report += scenario();
                // Let the folders go again when the test ends.
                if (::fchdir(own) != 0)
                    report = "Rlost its folder";
                std::error_code ignored;
                // Locked folders get their owner's rights back, without which an ordinary user
                // could not delete what is in them. Links are passed over because the change would
                // apply to their targets.
                for (auto& entry : fs::recursive_directory_iterator(".", ignored))
                    if (entry.is_directory() && !entry.is_symlink())
                        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
            }
            ssize_t ignoredCount = ::write(channel[1], report.data(), report.size());
            (void)ignoredCount;
            ::_exit(0);
        }
        ::close(channel[1]);
        // The parent has closed its own writing end, without which read would never report the
        // end. It reads before waiting, so a long report cannot block the child on a full pipe.
        std::string report;
        char buffer[4096];
        for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
            report.append(buffer, static_cast<std::size_t>(got));
        ::close(channel[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        // A crashed scenario returns a text that matches no expected result, so its case fails
        // instead of passing unnoticed.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return "the scenario did not finish";
        if (report.rfind("S", 0) == 0)
            skip = report.substr(1);
        return report.substr(1);
    }
};

const std::string Old = "old\r\n";
// OpenConfigPut writes six lines: the first value and five empty ones.
const std::string New = "new\r\n\r\n\r\n\r\n\r\n\r\n";

void Make(const char* path, mode_t mode)
{
    // The mode is set after writing, since a file made read-only first would refuse its own
    // contents; chmod is also not narrowed by the umask.
    WriteBytes(path, Old);
    ::chmod(path, mode);
}

// Without write permission on the folder, no entry can be made, removed or renamed, yet an
// existing file can still be written if its own mode allows it.
void Lock(const char* folder) { ::chmod(folder, 0555); }

std::string Shown(const char* path) { return Exists(path) ? ReadBytes(path) : "(none)"; }

// The status of a write and what the file then holds.
std::string Put(const char* path)
{
    Result r = Take(OpenConfigPut(path, "new", "", "", "", "", ""));
    return r.text + " " + Shown(path);
}

// Each name has a space in front, so a folder holding just config.ini gives " config.ini" and a
// leftover temporary file would show up as well.
std::string Names(const char* folder)
{
    std::string names;
    for (auto& entry : fs::directory_iterator(folder))
        names += " " + entry.path().filename().string();
    return names;
}

// Refused and Written are built at start-up from Old and New, so they must stay below them: such
// constants are initialized in the order of their definitions.
const std::string Refused = std::to_string(EACCES) + " " + Old;
const std::string Written = "0 " + New;

} // namespace

TEST_F(LineFileAccess, TheFilesOwnPermissionDecides)
{
    // A scenario packs all it saw into one string, which is compared as a whole. A refused write,
    // for example, gives the error number, a space and the old contents.
    const struct {
        const char* what;
        std::function<std::string()> scenario;
        std::string expected;
    } cases[] = {
        {"a writable file in a folder where no file can be made is rewritten in place",
         [] {
             fs::create_directory("locked");
             Make("locked/config.ini", 0644);
             Lock("locked");
             std::string seen = Put("locked/config.ini");
             // The names show that rewriting in place left nothing else in the folder.
             return seen + Names("locked");
         },
         Written + " config.ini"},
        {"a read-only file is refused and kept",
         [] {
             Make("config.ini", 0444);
             return Put("config.ini");
         },
         Refused},
        {"a read-only file in a locked folder is refused and kept",
         [] {
             fs::create_directory("locked");
             Make("locked/config.ini", 0444);
             Lock("locked");
             return Put("locked/config.ini");
         },
         Refused},
        {"no new file in a locked folder",
         [] {
             fs::create_directory("locked");
             Lock("locked");
             return Put("locked/config.ini");
         },
         std::to_string(EACCES) + " (none)"},
        {"a link to a writable file in a locked folder stays a link",
         [] {
             fs::create_directory("locked");
             Make("locked/config.ini", 0644);
             Lock("locked");
             fs::create_symlink("locked/config.ini", "link.ini");
             // The contents are read twice, once through the link and once from the target, so New
             // is expected two times; the final "link" shows that the link was not replaced by a
             // file.
             std::string seen = Put("link.ini");
             return seen + Shown("locked/config.ini") + (fs::is_symlink("link.ini") ? "link" : "");
         },
         Written + New + "link"},
        {"a link to a read-only file is refused",
         [] {
             Make("config.ini", 0444);
             fs::create_symlink("config.ini", "link.ini");
             return Put("link.ini");
         },
         Refused},
        {"SaveM in a locked working folder writes what it may and reports what it may not",
         [] {
             fs::create_directory("work");
             Make("work/machine0.ini", 0444);
             Make("work/HDD.ini", 0644);
             Make("work/CDROM.ini", 0644);
             Lock("work");
             if (::chdir("work") != 0)
                 return std::string("no folder");
             // The refusal of machine0.ini comes first but does not stop the others: the status is
             // EACCES, machine0.ini keeps its old line, and the other two hold h.img and c.iso.
             std::string seen = Take(SaveM("machine0.ini", "1", "h.img", "c.iso", "END")).text + " ";
             for (const char* name : {"machine0.ini", "HDD.ini", "CDROM.ini"})
                 seen += Shown(name);
             return seen;
         },
         std::to_string(EACCES) + " " + Old + "h.img\r\nc.iso\r\n"},
    };
    for (const auto& c : cases) {
        std::string skip;
        std::string seen = AsNormalUser(c.scenario, skip);
        // Skipping leaves the whole test, not just this case, as the reason lies in the
        // surroundings and would meet the other cases too.
        if (!skip.empty())
            GTEST_SKIP() << skip;
        EXPECT_EQ(seen, c.expected) << c.what;
        // The next case creates the folder anew, with none of this one's files or modes.
        fs::remove_all("user");
    }
}
