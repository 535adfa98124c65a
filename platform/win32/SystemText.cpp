#include "platform/SystemText.h"

#include <windows.h>

// The C runtime's own split of the wide command line, by the rules every Windows program follows;
// shell32's twin would load that library as the program starts.
extern "C" int __wgetmainargs(int* count, wchar_t*** arguments, wchar_t*** environment, int expandWildcards,
                              int* startInfo);

namespace fendrel::platform {

namespace {

// The system's UTF-16 texts and the program's UTF-8 ones, converted exactly.
std::wstring WideText(std::string_view text, UINT codePage = CP_UTF8)
{
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0)), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

std::string Utf8Text(std::wstring_view wide)
{
    if (wide.empty())
        return {};
    const int size = static_cast<int>(wide.size());
    std::string text(
        static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr)),
        '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, text.data(), static_cast<int>(text.size()), nullptr, nullptr);
    return text;
}

// The code page of the system's locale, which the program's own UTF-8 code page leaves as it was.
// Where the system itself uses UTF-8 there is no legacy one, and Windows falls back to 1252 too.
UINT LegacyCodePage()
{
    DWORD codePage = 0;
    const bool known = GetLocaleInfoW(LOCALE_SYSTEM_DEFAULT, LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                                      reinterpret_cast<LPWSTR>(&codePage), sizeof codePage / sizeof(WCHAR)) != 0;
    return known && codePage != 0 && codePage != CP_UTF8 ? codePage : 1252;
}

} // namespace

std::string LegacyTextAsUtf8(std::string_view legacyText) { return Utf8Text(WideText(legacyText, LegacyCodePage())); }

// Asked of the system, not of the C runtime's copy, which holds the variables in the code page.
std::optional<std::string> EnvironmentVariable(const char* name)
{
    const std::wstring wideName = WideText(name);
    const DWORD size = GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
    if (size == 0)
        return std::nullopt;
    std::wstring value(size, L'\0');
    value.resize(GetEnvironmentVariableW(wideName.c_str(), value.data(), size));
    return Utf8Text(value);
}

std::vector<std::string> ProgramArguments(int, const char* const[])
{
    int count = 0;
    wchar_t** arguments = nullptr;
    wchar_t** environment = nullptr;
    int startInfo = 0;
    if (__wgetmainargs(&count, &arguments, &environment, 0, &startInfo) < 0)
        return {};
    std::vector<std::string> texts;
    for (int i = 1; i < count; ++i)
        texts.push_back(Utf8Text(arguments[i]));
    return texts;
}

} // namespace fendrel::platform
