#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The program's texts are UTF-8; a path made from a plain byte string would take them for another
// code page on Windows, where paths are UTF-16. These two cross between them exactly.
namespace fendrel::platform {

inline std::filesystem::path FilePath(std::string_view text)
{
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

inline std::string PathText(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace fendrel::platform
