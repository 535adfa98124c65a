/*
 * Turns results into strings: text is copied before its buffer is freed, null becomes empty,
 * strerror words errors.
 */
#include "platform/DovrakResults.h"

#include <dovrak.h>

#include <cstring>

namespace fendrel::platform {

std::string TakeDovrakText(char* result)
{
    std::string text = result ? std::string(result, std::strlen(result)) : std::string();
    SysFreeString(result);
    return text;
}

std::string DovrakErrorText(int error) { return std::strerror(error); }

} // namespace fendrel::platform
