// The system's description of a Windows error code.
#pragma once

#include <windows.h>

#include <string>

namespace dovrak::os {

inline std::string SystemErrorText(DWORD error)
{
    char buffer[512] = {};
    // No insert arguments are passed, so placeholders such as %1 must stay as they are.
    DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, buffer,
                                  sizeof buffer, nullptr);
    // System texts usually end in a full stop and a line break, which would spoil a longer
    // message.
    while (length > 0 && (buffer[length - 1] == '\r' || buffer[length - 1] == '\n' || buffer[length - 1] == ' ' ||
                          buffer[length - 1] == '.'))
        --length;
    if (length == 0)
        return "error " + std::to_string(error);
    return std::string(buffer, length);
}

} // namespace dovrak::os
