/*
 * Turns stored text into a number by skipping whatever is not a digit, so "-12" gives 12.
 */
#include "settings/PositionNumber.h"

#include <cstdint>
#include <limits>

namespace fendrel {

std::optional<int> PickDigits(const std::string& text)
{
    std::int64_t value = 0;
    bool anyDigit = false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            continue;
        anyDigit = true;
        value = value * 10 + (c - '0');
        // Tested after each digit, so the 64-bit value cannot overflow however long the text is.
        if (value > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
    }
    if (!anyDigit)
        return std::nullopt;
    return static_cast<int>(value);
}

} // namespace fendrel
