#pragma once

#include "MachineSettings.h"

#include <string>
#include <utility>
#include <vector>

namespace fendrel {

// What machine0.ini keeps after its first line, the selection code, one "Key=value" per line.
// Readers that know only the code never look past line 1.
struct ProfileLines {
    std::vector<std::pair<Field, std::string>> TypedTexts; // lists whose text was typed, not picked
    bool Accelerate = false;
};

// Enough for every key we write; reading stops there.
inline constexpr int MaxProfileLines = 6;

// The lines after the code, each led by CR LF, so that they travel in the same store value as
// the code and line 1 stays the code alone. Empty when nothing needs them.
std::string BuildProfileLines(const MachineSettings& settings);

// Unknown keys and malformed lines are passed over.
ProfileLines ParseProfileLines(const std::vector<std::string>& lines);

} // namespace fendrel
