// Line lookup in a line file (what OpenConfigGet returns): the piecewise finder, fed in pieces of
// every size, and the real reading of a file holding the bytes, against a plain whole-buffer
// reading.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "dovrak/src/LineFile.h"

namespace {

// The line as a whole-buffer reading gives it: split at LF, no empty line after a final LF, a CR
// at the end of a line belongs to its line end.
std::string Reference(std::string_view file, std::int32_t n)
{
    if (n < 1 || n > dovrak::MaxLines)
        return {};
    std::int32_t line = 1;
    std::size_t start = 0;
    while (start < file.size()) {
        std::size_t lf = file.find('\n', start);
        std::size_t end = lf == std::string_view::npos ? file.size() : lf;
        if (line == n) {
            std::string text(file.substr(start, end - start));
            if (!text.empty() && text.back() == '\r')
                text.pop_back();
            text += "\r\n";
            if (text.size() > dovrak::LineResultBytes)
                text.resize(dovrak::LineResultBytes);
            return text;
        }
        if (lf == std::string_view::npos)
            break;
        start = lf + 1;
        ++line;
    }
    return {};
}

// A file of this process for one input, in memory where the system offers it.
std::string ScratchFile()
{
    std::string name = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    return name + "/dovrak-fuzz-" + std::to_string(::getpid());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    // Byte 0 and 1: the line number (a few special values, else small numbers); byte 2: the size
    // of the pieces.
    std::int32_t n;
    switch (data[0] >> 5) {
    case 0: n = 0; break;
    case 1: n = -static_cast<std::int32_t>(data[1]); break;
    case 2: n = 1000 - (data[1] & 3); break;
    case 3: n = 1001 + data[1]; break;
    default: n = 1 + ((data[0] & 31) << 8 | data[1]) % 1100; break;
    }
    std::size_t piece = 1 + data[2];
    std::string_view file(reinterpret_cast<const char*>(data + 3), size - 3);

    dovrak::LineFinder finder(n);
    for (std::size_t at = 0; at < file.size(); at += piece) {
        std::size_t count = file.size() - at < piece ? file.size() - at : piece;
        if (finder.Feed(file.data() + at, count))
            break;
    }
    if (finder.Finish() != Reference(file, n))
        __builtin_trap();
    // Read whole at once as well.
    dovrak::LineFinder whole(n);
    whole.Feed(file.data(), file.size());
    if (whole.Finish() != Reference(file, n))
        __builtin_trap();

    const std::string scratch = ScratchFile();
    if (std::FILE* out = std::fopen(scratch.c_str(), "wb")) {
        std::fwrite(file.data(), 1, file.size(), out);
        std::fclose(out);
        const bool same = dovrak::ReadLine(scratch.c_str(), n) == Reference(file, n);
        ::unlink(scratch.c_str());
        if (!same)
            __builtin_trap();
    }
    return 0;
}
