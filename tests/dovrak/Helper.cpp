// A small program the tests start:
//   helper apppath             prints apppath's text, "|" and its byte count
//   helper write <path> <n> <ready>  writes one of two whole contents to <path> with OpenConfigPut,
//                                    in turn, forever (n: bytes per value); after the first two
//                                    writes it creates the file <ready>
//   helper savem <n> <ready>         the same with SaveM in the current folder
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <dovrak.h>

namespace {

void SayReady(const char* path, unsigned long round)
{
    if (round == 1)
        ::close(::open(path, O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "apppath") == 0) {
        DovrakResult r = apppath();
        std::printf("%s|%u", r ? r : "", SysStringByteLen(r));
        SysFreeString(r);
        return 0;
    }
    if (argc >= 5 && std::strcmp(argv[1], "write") == 0) {
        std::size_t n = std::strtoul(argv[3], nullptr, 10);
        std::string a(n, 'a'), b(n, 'b');
        for (unsigned long i = 0;; ++i) {
            const char* v = (i % 2) ? b.c_str() : a.c_str();
            SysFreeString(OpenConfigPut(argv[2], v, v, v, v, v, v));
            SayReady(argv[4], i);
        }
    }
    if (argc >= 4 && std::strcmp(argv[1], "savem") == 0) {
        std::size_t n = std::strtoul(argv[2], nullptr, 10);
        std::string a(n, 'a'), b(n, 'b');
        for (unsigned long i = 0;; ++i) {
            const char* v = (i % 2) ? b.c_str() : a.c_str();
            SysFreeString(SaveM("machine0.ini", v, v, v, "END"));
            SayReady(argv[3], i);
        }
    }
    return 2;
}
