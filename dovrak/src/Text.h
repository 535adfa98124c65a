// Text arguments and result strings: the common frame of every export.
#pragma once

#include <cstddef>
#include <string_view>

#include <dovrak.h>

namespace dovrak {

// A text argument: the bytes before its first zero byte; a null pointer reads as an empty text.
inline std::string_view Arg(const char* text) { return text ? std::string_view(text) : std::string_view(); }

// A result of exact length: the byte count is the text's own length.
DovrakResult ExactResult(std::string_view text) noexcept;

// A result of fixed length n: the text cut to n bytes, then zero bytes up to n.
DovrakResult FixedResult(std::string_view text, std::size_t n) noexcept;

} // namespace dovrak
