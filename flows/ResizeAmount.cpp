/*
 * Turns typed text into an amount within the limits and switches between the two units.
 */
#include "flows/ResizeAmount.h"

#include <algorithm>
#include <charconv>

namespace fendrel {

int ResizeAmountFrom(const std::string& typed)
{
    const char* end = typed.data() + typed.size();
    int amount = 0;
    const auto [stop, error] = std::from_chars(typed.data(), end, amount);
    if (typed.empty() || stop != end)
        return SmallestResizeAmount;
    // On overflow from_chars leaves amount at 0, so the sign picks the limit: 99999999999 gives
    // 999 and -99999999999 gives 1.
    if (error == std::errc::result_out_of_range)
        return typed.front() == '-' ? SmallestResizeAmount : LargestResizeAmount;
    return std::clamp(amount, SmallestResizeAmount, LargestResizeAmount);
}

std::string_view OtherResizeUnit(std::string_view unit) { return unit == "MB" ? "GB" : "MB"; }

} // namespace fendrel
