/*
 * Copies a text result into a std::string and then frees the original, so the pointer passed in
 * must not be used again.
 */
#include "platform/DovrakResults.h"

#include <windows.h>

#include <oleauto.h>

#include <cstring>

namespace fendrel::platform {

std::string TakeDovrakText(char* result)
{
    std::string text = result ? std::string(result, std::strlen(result)) : std::string();
    SysFreeString(reinterpret_cast<BSTR>(result));
    return text;
}

std::string DovrakErrorText(int error) { return "system error " + std::to_string(error); }

} // namespace fendrel::platform
