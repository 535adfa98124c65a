/*
 * Tests the parts that deal with a running emulator on the host: access to the KVM device, a
 * private folder and fresh path for its control socket, the query over that socket, and the
 * removal of the socket file afterwards. Real files, modes, owners and Unix sockets are used,
 * inside temporary folders that environment variables point to. A small server on its own thread
 * plays the emulator and answers from a script. Some checks depend on the user: root's rights are
 * dropped in a child process, and one check needs root.
 */
#include "platform/EmulatorControl.h"
#include "tests/support/TestFolder.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <grp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fendrel::platform {
namespace {

using namespace std::chrono_literals;

// Serves as both user and group id wherever a test needs someone other than the user running it.
constexpr uid_t Nobody = 65534;

// Sets an environment variable, or unsets it for nullptr, for the object's lifetime.
class Environment {
public:
    Environment(const char* name, const char* value) : name_(name)
    {
        // Copied into a string at once, because the pointer from getenv may no longer hold after
        // the setenv below.
        if (const char* old = std::getenv(name))
            previous_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // Puts the old value back, or unsets the name if it had none, so one test's folders do not
    // leak into the next.
    ~Environment() { previous_ ? setenv(name_, previous_->c_str(), 1) : unsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
    const char* name_;
    std::optional<std::string> previous_;
};

struct stat StatusOf(const std::filesystem::path& path)
{
    // lstat does not follow links, so a link is reported as a link and not as the folder it leads
    // to.
    struct stat status {};
    EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
    return status;
}

// What the check answers for a user who is not root (root may open any device), in a child
// that gives up root's rights when it has them.
int DeviceAccessErrorAsAUser(const std::string& device)
{
    const pid_t child = fork();
    if (child == 0) {
        // The order matters: once setuid has given up root, the process may no longer change its
        // groups. Exit code 255 marks a failed drop, so it cannot pass for an answer of the check.
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0))
            _exit(255);
        // The error number travels as the exit status, which keeps eight bits; ENOENT and EACCES
        // fit. _exit ends the child without running the test program's own cleanup a second time.
        _exit(DeviceAccessError(device));
    }
    int status = 0;
    waitpid(child, &status, 0);
    // -1 stands for a child that did not exit normally, which matches none of the expected errors.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(KvmDeviceCheck, MissingDeniedAndUsable)
{
    test::TestFolder folder;
    // The child may run as another user and has to be able to enter the folder. Without this, a
    // missing device could be reported as EACCES instead of ENOENT.
    chmod(folder.Path().c_str(), 0755);
    const std::string device = folder / "kvm";
    EXPECT_EQ(DeviceAccessErrorAsAUser(device), ENOENT);

    std::ofstream(device).put('\0');
    // Mode 0444 must still give EACCES: being able to read is not enough. An ordinary file with
    // 0666 answers 0, so the check is about access and not about the kind of file.
    const struct {
        mode_t mode;
        int error;
    } cases[] = {{0444, EACCES}, {0000, EACCES}, {0666, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        chmod(device.c_str(), c.mode);
        EXPECT_EQ(DeviceAccessErrorAsAUser(device), c.error);
    }
}

TEST(ControlSocketFolder, IsOursAndClosedToOthers)
{
    test::TestFolder runtime;
    test::TestFolder cache;
    const Environment cacheHome("XDG_CACHE_HOME", cache.Path().c_str());
    // Only an absolute runtime folder is used. An unset variable and the relative "relative/run"
    // both lead to the cache folder.
    const struct {
        std::optional<std::string> runtimeDir;
        std::filesystem::path expected;
    } cases[] = {{runtime.Path(), runtime / "fendrel"},
                 {std::nullopt, cache / "fendrel/sockets"},
                 {"relative/run", cache / "fendrel/sockets"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        const Environment runtimeDir("XDG_RUNTIME_DIR", c.runtimeDir ? c.runtimeDir->c_str() : nullptr);
        EXPECT_EQ(ControlSocketFolder(), c.expected);
        const struct stat status = StatusOf(c.expected);
        EXPECT_TRUE(S_ISDIR(status.st_mode));
        // The mask covers the set-id and sticky bits as well, so the mode must be exactly 0700.
        EXPECT_EQ(status.st_mode & 07777, 0700u);
        EXPECT_EQ(status.st_uid, geteuid());
    }
}

TEST(ControlSocketFolder, OneMadeOpenIsClosedAndOneOfSomeoneElseIsNotUsed)
{
    test::TestFolder runtime;
    const Environment runtimeDir("XDG_RUNTIME_DIR", runtime.Path().c_str());
    const std::filesystem::path folder = runtime / "fendrel";
    std::filesystem::create_directory(folder);
    // Starts with a folder that others can enter; asking for it must return the same folder with
    // its mode narrowed to 0700.
    chmod(folder.c_str(), 0755);
    EXPECT_EQ(ControlSocketFolder(), folder);
    EXPECT_EQ(StatusOf(folder).st_mode & 07777, 0700u);

    std::filesystem::remove(folder);
    // The link leads to a folder of our own, so its target gives no reason for refusal; being a
    // link is enough. A socket path is refused along with it.
    std::filesystem::create_directory_symlink(runtime.Path(), folder);
    EXPECT_EQ(ControlSocketFolder(), std::nullopt) << "a link may lead anywhere";
    EXPECT_EQ(NewControlSocketPath(), std::nullopt);

    std::filesystem::remove(folder);
    std::filesystem::create_directory(folder);
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give the folder to another user";
    ASSERT_EQ(chown(folder.c_str(), Nobody, Nobody), 0);
    // With the mode right again, the owner is the only thing left that can cause the refusal.
    chmod(folder.c_str(), 0700);
    EXPECT_EQ(ControlSocketFolder(), std::nullopt);
}

TEST(ControlSocketPath, FreshForEachLaunchAndShortEnoughForASocket)
{
    test::TestFolder runtime;
    {
        const Environment runtimeDir("XDG_RUNTIME_DIR", runtime.Path().c_str());
        const auto first = NewControlSocketPath();
        const auto second = NewControlSocketPath();
        ASSERT_TRUE(first && second);
        EXPECT_NE(*first, *second);
        EXPECT_EQ(std::filesystem::path(*first).parent_path(), runtime / "fendrel");
    }
    // On Linux a socket address holds 108 bytes of path. The 100 letters plus "/fendrel/" already
    // make 109, before the runtime folder's own path is added, so the answer must be empty. The
    // folder is created so that its length is the only obstacle.
    const std::string deep = runtime / std::string(100, 'd');
    std::filesystem::create_directory(deep);
    const Environment runtimeDir("XDG_RUNTIME_DIR", deep.c_str());
    EXPECT_EQ(NewControlSocketPath(), std::nullopt);
}

// A stand-in emulator's control socket for one client: greets it, and answers each line it
// sends with the next scripted reply, until the emulator ends. The socket file stays behind, as
// that of an emulator that was killed.
class FakeQmpServer {
public:
    // The socket is bound and listening before the thread starts, so a client can connect as soon
    // as the constructor returns.
    FakeQmpServer(std::string path, std::vector<std::string> replies, bool greet = true)
        : listener_(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Copies at most one byte less than the field holds; the address was zeroed, so the path
        // stays terminated.
        std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
        EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        listen(listener_, 1);
        thread_ = std::thread([this, replies = std::move(replies), greet] { Serve(replies, greet); });
    }
    ~FakeQmpServer()
    {
        // The flag has to be set before the join, or the thread might wait forever for a client.
        // The listener is closed last, when the thread no longer polls it.
        End();
        thread_.join();
        close(listener_);
    }

    void End() { ending_ = true; }
    bool HasClient() const { return hasClient_; }

private:
    // Waits in short steps, so that the end is seen.
    bool Readable(int descriptor) const
    {
        while (!ending_) {
            pollfd wait{descriptor, POLLIN, 0};
            // Each wait lasts at most 10 ms before the end flag is looked at again. A client that
            // hung up also counts as readable; the read then returns 0 and ends the loop in Serve.
            if (poll(&wait, 1, 10) > 0)
                return true;
        }
        return false;
    }
    void Serve(const std::vector<std::string>& replies, bool greet)
    {
        if (!Readable(listener_))
            return;
        const int client = accept(listener_, nullptr, nullptr);
        hasClient_ = true;
        if (greet)
            Write(client, R"({"QMP": {"version": {}, "capabilities": ["oob"]}})");
        std::size_t next = 0;
        char byte = 0;
        // Counts line ends and ignores what the line says. Once the script is used up, further
        // lines get no answer but the connection stays open.
        while (Readable(client) && read(client, &byte, 1) == 1)
            if (byte == '\n' && next < replies.size())
                Write(client, replies[next++]);
        close(client);
    }
    static void Write(int client, const std::string& line)
    {
        const std::string text = line + "\r\n";
        EXPECT_EQ(write(client, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }

    int listener_;
    // Atomic because the test's thread sets it while the server's thread polls it; hasClient_ goes
    // the other way.
    std::atomic<bool> ending_{false};
    std::atomic<bool> hasClient_{false};
    std::thread thread_;
};

// Sent ahead of each answer, in the same reply, so a client that took the first line it received
// for the answer would fail.
const std::string Event = R"({"timestamp": {"seconds": 1, "microseconds": 2}, "event": "RESUME"})";
const std::string CapabilitiesAnswer = R"({"return": {}})";

TEST(QueryKvmEnabled, ReadsTheEmulatorsAnswerPastItsEvents)
{
    test::TestFolder folder;
    const struct {
        std::string answer;
        std::optional<bool> enabled;
    } cases[] = {{R"({"return": {"enabled": false, "present": false}})", false},
                 {R"({"return": {"enabled": true, "present": true}})", true},
                 {R"({"error": {"class": "CommandNotFound", "desc": "no"}})", std::nullopt}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // A new path for each row: the socket file of the previous server stays behind, and
        // binding to an existing name fails.
        const std::string path = folder / ("qmp" + std::to_string(++n));
        // Two replies for two commands: QMP wants the capabilities settled first, then comes the
        // query. An error in the second reply means unknown, not disabled.
        FakeQmpServer emulator(path, {Event + "\r\n" + CapabilitiesAnswer, Event + "\r\n" + c.answer});
        EXPECT_EQ(QueryKvmEnabled(path, 60s), c.enabled);
        emulator.End();
    }
}

TEST(QueryKvmEnabled, GivesUpWhenNobodyAnswers)
{
    test::TestFolder folder;
    EXPECT_EQ(QueryKvmEnabled(folder / "none", 60s), std::nullopt) << "no socket";
    // Accepts the client but never greets it, so only the time limit can end this query.
    FakeQmpServer silent(folder / "silent", {}, false);
    EXPECT_EQ(QueryKvmEnabled(folder / "silent", 200ms), std::nullopt) << "no greeting within the limit";
}

TEST(RemoveSocketWhenEmulatorEnds, WaitsForTheEndOfAnEmulatorThatListens)
{
    test::TestFolder folder;
    const std::string path = folder / "qmp";
    {
        FakeQmpServer emulator(path, {});
        RemoveSocketWhenEmulatorEnds(path);
        // The call above has returned while the emulator still runs. A connected client shows that
        // the watcher has reached the socket; the pause that follows leaves time for a premature
        // removal to show.
        ASSERT_TRUE(testing::WaitUntil([&] { return emulator.HasClient(); }));
        std::this_thread::sleep_for(100ms);
        EXPECT_TRUE(std::filesystem::exists(path)) << "still running";
    }
    // Leaving the block ended the server and closed the connection, which is the watcher's sign to
    // remove the file. It must be gone before the next server can bind to the same path.
    EXPECT_TRUE(testing::WaitUntil([&] { return !std::filesystem::exists(path); }));

    // A socket left by an emulator that is gone goes at once.
    {
        // Started and ended at once, which leaves a socket file that nobody listens on.
        FakeQmpServer ended(path, {});
    }
    ASSERT_TRUE(std::filesystem::exists(path));
    RemoveSocketWhenEmulatorEnds(path);
    EXPECT_TRUE(testing::WaitUntil([&] { return !std::filesystem::exists(path); }));
}

} // namespace
} // namespace fendrel::platform
