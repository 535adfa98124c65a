/*
 * Converts texts by calling the Windows conversion twice each way: first with no buffer to learn
 * the size, then to fill a string of that size.
 */
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// The system's UTF-16 texts and the program's UTF-8 ones, converted exactly.
namespace fendrel::platform {

inline std::wstring WideText(std::string_view text, UINT codePage = CP_UTF8)
{
    // The conversion call treats a length of 0 as an error, so empty text returns early.
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0)), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

inline std::string Utf8Text(std::wstring_view wide)
{
    if (wide.empty())
        return {};
    // With the length given, the text needs no closing zero and none is counted in the result.
    const int size = static_cast<int>(wide.size());
    std::string text(
        static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr)),
        '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, text.data(), static_cast<int>(text.size()), nullptr, nullptr);
    return text;
}

} // namespace fendrel::platform
