#include "settings/LineStore.h"

#include "platform/DovrakResults.h"
#include "platform/SystemText.h"
#include "settings/SettingsText.h"

#include <dovrak.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace fendrel::LineStore {

namespace {

// The writers answer "0" or the system error number of the file they could not write.
void Check(const std::string& status, const std::string& path)
{
    if (status == "0")
        return;
    const int error = std::atoi(status.c_str());
    std::error_code unknown;
    const std::filesystem::path file = std::filesystem::absolute(path, unknown);
    throw SaveError("Could not save " + file.filename().string() + " in " + file.parent_path().string() + ": " +
                    (error > 0 ? platform::DovrakErrorText(error) : status));
}

std::optional<std::string> FileBytes(const std::string& path)
{
    std::error_code unknown;
    if (!std::filesystem::is_regular_file(path, unknown))
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(file), {}};
    return file ? std::optional<std::string>(std::move(bytes)) : std::nullopt;
}

bool HoldsLine(const std::string& path, const std::string& value) { return FileBytes(path) == value + "\r\n"; }

// Plain ASCII reads the same in every code page; only other lines need the whole file to decide.
std::string ProgramText(const std::string& path, std::string line)
{
    if (std::all_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return line;
    return SettingsLineText(line, FileBytes(path).value_or(line), platform::LegacyTextAsUtf8);
}

} // namespace

std::string ReadLine(const std::string& path, int lineNumber)
{
    return ReadPresentLine(path, lineNumber).value_or(std::string());
}

// The store answers a line, even an empty one, with at least its CR LF; only a missing line
// comes back empty.
std::optional<std::string> ReadPresentLine(const std::string& path, int lineNumber)
{
    std::string line = platform::TakeDovrakText(OpenConfigGet(path.c_str(), lineNumber));
    if (line.empty())
        return std::nullopt;
    if (line.size() >= 2 && line.compare(line.size() - 2, 2, "\r\n") == 0)
        line.resize(line.size() - 2);
    return ProgramText(path, std::move(line));
}

// The store's writer takes six values and ends each with CR LF, so lines beyond the sixth go into
// the last value, joined by the line ends the writer would have put between them.
void WriteLines(const std::string& path, const std::vector<std::string>& lines)
{
    std::array<std::string, 6> values;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string& value = values[std::min(i, values.size() - 1)];
        value += (i >= values.size() ? "\r\n" : "") + lines[i];
    }
    Check(platform::TakeDovrakText(OpenConfigPut(path.c_str(), values[0].c_str(), values[1].c_str(), values[2].c_str(),
                                                 values[3].c_str(), values[4].c_str(), values[5].c_str())),
          path);
}

// The store answers the error of the first file it could not write without naming the file: it is
// the first that does not hold what was written.
void SaveProfile(const std::string& path, const std::string& code, const std::string& hardDisk,
                 const std::string& cdrom)
{
    const std::string status =
        platform::TakeDovrakText(SaveM(path.c_str(), code.c_str(), hardDisk.c_str(), cdrom.c_str(), "END"));
    const std::pair<std::string, const std::string&> written[] = {
        {path, code}, {"HDD.ini", hardDisk}, {"CDROM.ini", cdrom}};
    for (const auto& [file, value] : written)
        if (!HoldsLine(file, value))
            Check(status, file);
    Check(status, path);
}

} // namespace fendrel::LineStore
