#include "LineStore.h"

#include <dovrak.h>

#ifdef _WIN32
#include <windows.h>

#include <oleauto.h>
#endif

#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace fendrel::LineStore {

namespace {

// Copies the text up to its first zero byte and releases the library's result.
std::string Take(DovrakResult result)
{
    std::string text = result ? std::string(result, std::strlen(result)) : std::string();
#ifdef _WIN32
    SysFreeString(reinterpret_cast<BSTR>(result));
#else
    SysFreeString(result);
#endif
    return text;
}

// Dovrak answers errno on POSIX and GetLastError on Windows.
std::string ErrorText(int error)
{
#ifdef _WIN32
    return "system error " + std::to_string(error);
#else
    return std::strerror(error);
#endif
}

// The writers answer "0" or the system error number of the file they could not write.
void Check(const std::string& status, const std::string& path)
{
    if (status == "0")
        return;
    const int error = std::atoi(status.c_str());
    throw SaveError("Could not save " + path + ": " + (error > 0 ? ErrorText(error) : status));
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
    std::string line = Take(OpenConfigGet(path.c_str(), lineNumber));
    if (line.empty())
        return std::nullopt;
    if (line.size() >= 2 && line.compare(line.size() - 2, 2, "\r\n") == 0)
        line.resize(line.size() - 2);
    return line;
}

void WriteSixLines(const std::string& path, const std::array<std::string, 6>& values)
{
    Check(Take(OpenConfigPut(path.c_str(), values[0].c_str(), values[1].c_str(), values[2].c_str(), values[3].c_str(),
                             values[4].c_str(), values[5].c_str())),
          path);
}

void SaveProfile(const std::string& path, const std::string& code, const std::string& hardDisk,
                 const std::string& cdrom)
{
    Check(Take(SaveM(path.c_str(), code.c_str(), hardDisk.c_str(), cdrom.c_str(), "END")), path);
}

} // namespace fendrel::LineStore
