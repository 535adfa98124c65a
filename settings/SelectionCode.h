#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace fendrel {

class MachineSettings;

// The machine profile's list indexes, in the order they are stored.
struct SelectionIndexes {
    std::int32_t VideoCard = 0;
    std::int32_t VideoMemory = 0;
    std::int32_t SoundCard = 0;
    std::int32_t SystemMemory = 0;
    std::int32_t CpuModel = 0;
};

// Video card, video memory, sound, system memory and CPU indexes in decimal, then "1"/"0" for 64 bit.
std::string BuildSelectionCode(const MachineSettings& settings);

// Each index is "-1" or digits (two for a CPU from 10 up); the trailing 64-bit flag is not read
// (config.ini holds the switch). Nothing when the code is short or unreadable.
std::optional<SelectionIndexes> ParseSelectionCode(const std::string& code);

} // namespace fendrel
