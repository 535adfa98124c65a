// Stands in for QEMU's programs (copied as qemu-system-x86_64.exe or qemu-img.exe): writes the
// command line it was given, as the system holds it (UTF-16), unchanged in UTF-8 to
// "<own name>.line" beside itself. When "fail.txt" lies beside it, it writes that text to its error
// output and exits with 1, as QEMU does when it refuses an option. It finds itself and its files
// through the wide calls, so a folder of any script will do.
#include <windows.h>

#include <cstdio>
#include <iterator>
#include <string>

namespace {

std::string Utf8(const wchar_t* text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    bytes.resize(bytes.size() - 1);
    return bytes;
}

} // namespace

int main()
{
    wchar_t self[32768] = {};
    GetModuleFileNameW(nullptr, self, static_cast<DWORD>(std::size(self)));
    const std::wstring path = self;
    const std::wstring folder = path.substr(0, path.find_last_of(L'\\') + 1);
    const std::wstring name = path.substr(folder.size(), path.rfind(L'.') - folder.size());

    const std::wstring report = folder + name + L".line";
    const std::wstring partial = report + L".tmp";
    if (FILE* out = _wfopen(partial.c_str(), L"wb")) {
        std::fputs(Utf8(GetCommandLineW()).c_str(), out);
        std::fclose(out);
        MoveFileExW(partial.c_str(), report.c_str(), MOVEFILE_REPLACE_EXISTING);
    }

    if (FILE* failure = _wfopen((folder + L"fail.txt").c_str(), L"rb")) {
        char text[512] = {};
        const std::size_t got = std::fread(text, 1, sizeof text - 1, failure);
        std::fclose(failure);
        std::fwrite(text, 1, got, stderr);
        return 1;
    }
    return 0;
}
