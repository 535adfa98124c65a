// The system's description of an errno value, safe to call from several threads.
#pragma once

#include <string.h>

#include <string>

namespace dovrak::os {

inline std::string SystemErrorText(int error)
{
    char buffer[256] = {};
#if defined(__GLIBC__) && defined(_GNU_SOURCE)
    return strerror_r(error, buffer, sizeof buffer);
#else
    if (strerror_r(error, buffer, sizeof buffer) != 0)
        return "error " + std::to_string(error);
    return buffer;
#endif
}

} // namespace dovrak::os
