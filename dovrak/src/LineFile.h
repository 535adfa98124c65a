// The line-file store: small settings files of one value per line, each line ending in CR LF,
// read back by 1-based line number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace dovrak {

inline constexpr std::int32_t MaxLines = 1000;       // lines after this one are never read
inline constexpr std::size_t LineResultBytes = 1000; // fixed length of OpenConfigGet's result
// A thousand lines of the longest result, with their line ends.
inline constexpr std::size_t MostBytesOfAStream = static_cast<std::size_t>(MaxLines) * (LineResultBytes + 2);

// Finds line n of a byte stream handed over in pieces. A line ends at LF; a CR right before the LF,
// or a CR that is the last byte of the stream, belongs to the line end. A last line without a line
// end is still a line; a stream that ends with a line end has no empty line after it.
class LineFinder {
public:
    explicit LineFinder(std::int32_t lineNumber);

    // False when the line number can never be found (below 1 or above MaxLines).
    bool Wanted() const { return wanted_; }

    // Takes the next bytes of the stream. True once the result is decided (line n ended, or its
    // first LineResultBytes bytes are here): nothing more is needed.
    bool Feed(const char* data, std::size_t size);

    // Ends the stream. The found line followed by CR LF, cut to LineResultBytes, or an empty text.
    std::string Finish() const;

private:
    // The result is at most the line's first LineResultBytes bytes, whatever follows them (a CR
    // there would be cut off with the line end).
    static constexpr std::size_t Keep = LineResultBytes;

    std::int32_t wanted_line_;
    bool wanted_;
    std::int32_t line_ = 1;       // number of the line being read
    std::size_t line_length_ = 0; // bytes of that line read so far, without its LF
    bool done_ = false;           // line n ended with an LF
    std::string kept_;            // the first Keep bytes of line n
};

// The bytes of a line file holding `values`, each followed by CR LF.
std::string LineFileContent(std::initializer_list<std::string_view> values);

// Reads line n of the file at path: the line and CR LF, or empty. A file that cannot be read has
// no lines. A stream without an end (a device, a pipe) is read no further than
// MostBytesOfAStream bytes, so a line after an endless one reads as missing.
std::string ReadLine(const char* path, std::int32_t lineNumber);

// Writes a line file as one replacing step: 0, or the system's error number when it could not be
// written (the old file then stays as it was).
int WriteLineFile(const char* path, std::initializer_list<std::string_view> values);

} // namespace dovrak
