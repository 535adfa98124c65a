#pragma once

#include "machine/ListFields.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace fendrel {

class MachineSettings;

// The machine profile's list indexes, in the order of ListFields, which is their stored order.
using SelectionIndexes = std::array<std::int32_t, ListFields.size()>;

// The list indexes in decimal (video card, video memory, sound, system memory, CPU), then "1"/"0"
// for 64 bit.
std::string BuildSelectionCode(const MachineSettings& settings);

// Each index is "-1" or digits (two for the last, the CPU's, from 10 up); the trailing 64-bit flag
// is not read (config.ini holds the switch). Nothing when the code is short or unreadable.
std::optional<SelectionIndexes> ParseSelectionCode(const std::string& code);

} // namespace fendrel
