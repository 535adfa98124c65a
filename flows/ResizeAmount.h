#pragma once

#include <string>

namespace fendrel {

// What Resize adds to an image, in the unit shown beside it: a whole number from 1 to 999.
inline constexpr int SmallestResizeAmount = 1;
inline constexpr int LargestResizeAmount = 999;

// The amount a box that was typed into holds once the user leaves it, as a spin box keeps it: the
// number brought into the range, the smallest where the text is no whole number (empty, say).
int ResizeAmountFrom(const std::string& typed);

} // namespace fendrel
