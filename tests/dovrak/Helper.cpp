// A small program the tests start:
//   helper apppath             prints apppath's text, "|" and its byte count
//   helper write <path> <n>    writes one of two whole contents to <path> with OpenConfigPut, in
//                              turn, forever (n: bytes per value)
//   helper savem <n>           the same with SaveM in the current folder
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "dovrak.h"

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "apppath") == 0) {
        DovrakResult r = apppath();
        std::printf("%s|%u", r, SysStringByteLen(r));
        SysFreeString(r);
        return 0;
    }
    if (argc >= 4 && std::strcmp(argv[1], "write") == 0) {
        std::size_t n = std::strtoul(argv[3], nullptr, 10);
        std::string a(n, 'a'), b(n, 'b');
        for (unsigned long i = 0;; ++i) {
            const char* v = (i % 2) ? b.c_str() : a.c_str();
            SysFreeString(OpenConfigPut(argv[2], v, v, v, v, v, v));
        }
    }
    if (argc >= 3 && std::strcmp(argv[1], "savem") == 0) {
        std::size_t n = std::strtoul(argv[2], nullptr, 10);
        std::string a(n, 'a'), b(n, 'b');
        for (unsigned long i = 0;; ++i) {
            const char* v = (i % 2) ? b.c_str() : a.c_str();
            SysFreeString(SaveM("machine0.ini", v, v, v, "END"));
        }
    }
    return 2;
}
