#pragma once

#include <string>
#include <string_view>

namespace fendrel {

// What Resize adds to an image, in the unit shown beside it: a whole number from 1 to 999.
inline constexpr int SmallestResizeAmount = 1;
inline constexpr int LargestResizeAmount = 999;

// The amount a box that was typed into holds once the user leaves it, as a spin box keeps it: the
// number brought into the range, the smallest where the text is no whole number (empty, say).
int ResizeAmountFrom(const std::string& typed);

// The unit the unit button switches to from the one it shows: "MB" and "GB" take turns.
std::string_view OtherResizeUnit(std::string_view unit);

} // namespace fendrel
