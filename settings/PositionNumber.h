#pragma once

#include <optional>
#include <string>

namespace fendrel {

// The digits of a stored coordinate, in order, as a number (a minus sign is not a digit);
// nothing when the text has no digit or the number does not fit 32 bits.
std::optional<int> PickDigits(const std::string& text);

} // namespace fendrel
