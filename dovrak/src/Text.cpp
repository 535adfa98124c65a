/*
 * Builds result strings: ExactResult hands over to FixedResult, which copies the text into a
 * zero-filled block, or returns null when none can be had.
 */
#include "dovrak/src/Text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "dovrak/src/Os.h"

namespace dovrak {

DovrakResult ExactResult(std::string_view text) noexcept { return FixedResult(text, text.size()); }

DovrakResult FixedResult(std::string_view text, std::size_t n) noexcept
{
    // Keeps the cast to 32 bits from wrapping to a small count.
    if (n > UINT32_MAX - 8)
        n = UINT32_MAX - 8;
    char* result = os::AllocByteString(static_cast<std::uint32_t>(n));
    if (result)
        std::memcpy(result, text.data(), std::min(text.size(), n));
    return result;
}

} // namespace dovrak
