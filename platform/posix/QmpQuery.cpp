// Asks a running emulator over its QMP control socket, in plain POSIX: one JSON message a line.
#include "platform/EmulatorControl.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace fendrel::platform {

namespace {

using Clock = std::chrono::steady_clock;

int MillisecondsLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, 60'000));
}

class QmpConnection {
public:
    // Connects without blocking; without a deadline the connection waits as long as it takes.
    explicit QmpConnection(const std::string& socketPath)
        : socket_(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (socket_ < 0 || socketPath.size() >= sizeof(address.sun_path))
            return;
        std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
        // A unix socket connects at once, or is refused at once when nobody listens.
        connected_ = connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
        refused_ = !connected_ && errno != EAGAIN;
    }
    ~QmpConnection()
    {
        if (socket_ >= 0)
            close(socket_);
    }
    QmpConnection(const QmpConnection&) = delete;
    QmpConnection& operator=(const QmpConnection&) = delete;

    bool Connected() const { return connected_; }
    // Nobody listens there: the emulator has ended, or never made the socket.
    bool Refused() const { return refused_; }

    // The command's answer, the first line that is no event; nothing when none comes in time.
    std::optional<std::string> Execute(const std::string& command, Clock::time_point deadline)
    {
        const std::string message = "{\"execute\": \"" + command + "\"}\n";
        if (send(socket_, message.data(), message.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(message.size()))
            return std::nullopt;
        while (auto line = ReadLine(deadline))
            if (line->find("\"event\"") == std::string::npos)
                return line;
        return std::nullopt;
    }

    // The next line without its line end; nothing at the deadline, or when the other side is gone.
    std::optional<std::string> ReadLine(std::optional<Clock::time_point> deadline)
    {
        for (;;) {
            if (const auto end = buffer_.find('\n'); end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return line;
            }
            pollfd wait{socket_, POLLIN, 0};
            const int ready = poll(&wait, 1, deadline ? MillisecondsLeft(*deadline) : -1);
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready <= 0)
                return std::nullopt;
            char bytes[4096];
            const ssize_t got = read(socket_, bytes, sizeof(bytes));
            if (got < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            if (got <= 0)
                return std::nullopt;
            buffer_.append(bytes, static_cast<std::size_t>(got));
        }
    }

private:
    int socket_;
    bool connected_ = false;
    bool refused_ = true;
    std::string buffer_;
};

std::string WithoutBlanks(std::string text)
{
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
    return text;
}

} // namespace

std::optional<bool> QueryKvmEnabled(const std::string& socketPath, std::chrono::milliseconds limit)
{
    const auto deadline = Clock::now() + limit;
    QmpConnection qmp(socketPath);
    if (!qmp.Connected())
        return std::nullopt;
    const auto greeting = qmp.ReadLine(deadline);
    if (!greeting || greeting->find("\"QMP\"") == std::string::npos)
        return std::nullopt;
    const auto capabilities = qmp.Execute("qmp_capabilities", deadline);
    if (!capabilities || capabilities->find("\"return\"") == std::string::npos)
        return std::nullopt;
    const auto answer = qmp.Execute("query-kvm", deadline);
    if (!answer)
        return std::nullopt;
    const std::string compact = WithoutBlanks(*answer);
    if (compact.find("\"enabled\":true") != std::string::npos)
        return true;
    if (compact.find("\"enabled\":false") != std::string::npos)
        return false;
    return std::nullopt;
}

// The emulator closes the connection only as it ends, however it ends; then the socket goes.
void RemoveSocketWhenEmulatorEnds(const std::string& socketPath)
{
    std::thread([socketPath] {
        {
            QmpConnection qmp(socketPath);
            if (qmp.Connected())
                while (qmp.ReadLine(std::nullopt)) {
                }
            else if (!qmp.Refused())
                return; // someone else holds it; the emulator's own end removes it
        }
        unlink(socketPath.c_str());
    }).detach();
}

} // namespace fendrel::platform
