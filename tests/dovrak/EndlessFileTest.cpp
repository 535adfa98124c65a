// OpenConfigGet on files that never end: it returns once the line asked for is decided, and a
// stream is read only so far. A hang here is caught by the test's time limit.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "tests/dovrak/TestSupport.h"

using namespace dovrak_test;

namespace {

class EndlessFile : public InTempFolder {};

// A writer that sends "first" as line 1 and then "y" without end, until the reader goes away.
class EndlessPipe {
public:
    explicit EndlessPipe(std::string path) : path_(std::move(path))
    {
        writer_ = std::thread([this] {
            int fd = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
            if (fd < 0)
                return;
            std::string bytes = "first\r\n";
            while (::write(fd, bytes.data(), bytes.size()) > 0)
                bytes.assign(65536, 'y');
            ::close(fd);
        });
    }
    ~EndlessPipe() { writer_.join(); }

private:
    std::string path_;
    std::thread writer_;
};

} // namespace

TEST_F(EndlessFile, DevZeroGivesItsFirstThousandBytesOrNothing)
{
    Result line1 = Take(OpenConfigGet("/dev/zero", 1));
    EXPECT_EQ(line1.count, 1000u);
    EXPECT_EQ(line1.bytes, std::string(1000, '\0'));
    EXPECT_EQ(Take(OpenConfigGet("/dev/zero", 2)).bytes, std::string(1000, '\0'));
}

TEST_F(EndlessFile, APipeWhoseWriterNeverStops)
{
    ::signal(SIGPIPE, SIG_IGN); // the writer learns of the closed pipe from write's EPIPE
    ASSERT_EQ(::mkfifo("endless", 0600), 0);
    const struct {
        int line;
        std::string expected;
    } cases[] = {{1, "first\r\n"}, {2, std::string(1000, 'y')}, {3, ""}};
    for (const auto& c : cases) {
        EndlessPipe pipe("endless");
        EXPECT_EQ(Take(OpenConfigGet("endless", c.line)).text, c.expected) << "line " << c.line;
    }
}
