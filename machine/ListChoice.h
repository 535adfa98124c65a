#pragma once

#include <cstdint>
#include <string>

namespace fendrel {

// One choice backed by a fixed table: the picked entry's position, or -1 for a typed text.
struct ListChoice {
    std::int32_t index = -1;
    std::string text;

    bool operator==(const ListChoice&) const = default;
};

enum class BootDevice { HardDisk, CdRom };

} // namespace fendrel
