#include "dovrak/src/LineFile.h"

#include <cstring>

#include "dovrak/src/Os.h"

namespace dovrak {

LineFinder::LineFinder(std::int32_t lineNumber)
    : wanted_line_(lineNumber),
      wanted_(lineNumber >= 1 && lineNumber <= MaxLines)
{
}

bool LineFinder::Feed(const char* data, std::size_t size)
{
    if (!wanted_ || done_)
        return true;
    const char* p = data;
    const char* end = data + size;
    while (p < end) {
        if (line_ < wanted_line_) {
            const void* lf = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
            if (!lf) {
                line_length_ += static_cast<std::size_t>(end - p);
                return false;
            }
            p = static_cast<const char*>(lf) + 1;
            ++line_;
            line_length_ = 0;
            continue;
        }
        // In line n: keep its first bytes, up to its LF.
        const void* lf = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
        const char* stop = lf ? static_cast<const char*>(lf) : end;
        std::size_t count = static_cast<std::size_t>(stop - p);
        if (kept_.size() < Keep)
            kept_.append(p, std::min(count, Keep - kept_.size()));
        line_length_ += count;
        if (lf) {
            done_ = true;
            return true;
        }
        return kept_.size() == Keep;
    }
    return false;
}

std::string LineFinder::Finish() const
{
    if (!wanted_ || line_ != wanted_line_)
        return {};
    // At the end of the stream the line exists only if it holds at least one byte.
    if (!done_ && line_length_ == 0)
        return {};
    std::string text = kept_;
    // A CR before the LF or at the very end belongs to the line end (only when the whole line was
    // kept; a longer line is cut below anyway).
    if (line_length_ == kept_.size() && !text.empty() && text.back() == '\r')
        text.pop_back();
    text += "\r\n";
    if (text.size() > LineResultBytes)
        text.resize(LineResultBytes);
    return text;
}

std::string LineFileContent(std::initializer_list<std::string_view> values)
{
    std::size_t size = 0;
    for (std::string_view v : values)
        size += v.size() + 2;
    std::string content;
    content.reserve(size);
    for (std::string_view v : values) {
        content += v;
        content += "\r\n";
    }
    return content;
}

std::string ReadLine(const char* path, std::int32_t lineNumber)
{
    LineFinder finder(lineNumber);
    if (!finder.Wanted() || !path)
        return {};
    os::InputFile file(path);
    if (!file.IsOpen())
        return {};
    const bool endless = !file.HasEnd();
    std::size_t total = 0;
    char buffer[8192];
    for (;;) {
        std::ptrdiff_t got = file.Read(buffer, sizeof buffer);
        if (got < 0)
            return {};
        if (got == 0)
            break;
        if (finder.Feed(buffer, static_cast<std::size_t>(got)))
            break;
        total += static_cast<std::size_t>(got);
        if (endless && total >= MostBytesOfAStream)
            break;
    }
    return finder.Finish();
}

int WriteLineFile(const char* path, std::initializer_list<std::string_view> values)
{
    return os::ReplaceWholeFile(path, LineFileContent(values));
}

} // namespace dovrak
