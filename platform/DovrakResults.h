#pragma once

#include <string>

// What Dovrak hands back: its texts (DovrakResult) are each system's own kind of string, its errors
// each system's own numbers.
namespace fendrel::platform {

// Copies the text up to its first zero byte and releases the library's result.
std::string TakeDovrakText(char* result);

// An error number Dovrak answered, in words: errno on POSIX, GetLastError on Windows.
std::string DovrakErrorText(int error);

} // namespace fendrel::platform
