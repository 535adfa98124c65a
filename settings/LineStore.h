#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// Fendrel's only way to its settings files: Dovrak's line-file store, bound at load time.
namespace fendrel::LineStore {

// The longest line ReadLine gives back whole: the store answers at most 1000 bytes, CR LF included.
inline constexpr std::size_t LongestLine = 998;

// A settings file that could not be written; the old file is still in place. The text names the
// file, its folder and the system's reason.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Line n (from 1) without the CR LF the store appends; empty for a missing file or line.
std::string ReadLine(const std::string& path, int lineNumber);

// The same, but nothing for a missing file or line, so that an empty line can be told from it.
std::optional<std::string> ReadPresentLine(const std::string& path, int lineNumber);

// Writes six or more lines, each followed by CR LF, as one file.
void WriteLines(const std::string& path, const std::vector<std::string>& lines);

// Writes path with the profile code, and "HDD.ini" and "CDROM.ini" beside it.
void SaveProfile(const std::string& path, const std::string& code, const std::string& hardDisk,
                 const std::string& cdrom);

} // namespace fendrel::LineStore
