/*
 * Provides a fixed banner text, a test sentence built around one character, and the folder part of
 * a program path.
 */
#include "dovrak/src/Identity.h"

namespace dovrak {

const char Banner[] = "Dovrak generic function library, by the Fendrel developers, 2004-2026\r\n";

std::string TestSentence(std::int32_t number)
{
    std::string text = "Function Test Passed! ";
    // Only the low byte of the sum is kept: 7 gives '7', while 10 gives ':' rather than two
    // digits.
    text += static_cast<char>(static_cast<unsigned char>(48u + static_cast<std::uint32_t>(number)));
    text += " ball came through";
    return text;
}

std::string ProgramFolder(std::string_view path, char separator)
{
    std::string_view::size_type last = path.rfind(separator);
    if (last == std::string_view::npos)
        return {};
    std::string folder(path.substr(0, last));
    if (separator == '\\') {
        // "C:" alone would mean the current folder on that drive, not its root.
        if (folder.size() == 2 && folder[1] == ':' &&
            ((folder[0] >= 'A' && folder[0] <= 'Z') || (folder[0] >= 'a' && folder[0] <= 'z')))
            folder += '\\';
    } else if (folder.empty()) {
        folder = std::string(1, separator);
    }
    return folder;
}

} // namespace dovrak
