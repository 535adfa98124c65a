#pragma once

#include "machine/MachineSettings.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fendrel {

// A field machine0.ini keeps after its first line, the selection code, as "Key=value".
struct ProfileKey {
    Field field;
    std::string_view name;
};

// Every key of the profile's further lines, in the order they are written. A line is written only
// for a value that differs from the field's initial one, so a machine at its initial values keeps
// the one-line profile that readers knowing only the code expect.
inline constexpr std::array<ProfileKey, 9> ProfileKeys{{
    {Field::VideoCard, "VideoCard"}, // the five lists: a typed text, not an entry of the list
    {Field::VideoMemory, "VideoMemory"},
    {Field::SoundCard, "SoundCard"},
    {Field::SystemMemory, "SystemMemory"},
    {Field::CpuModel, "CpuModel"},
    {Field::Accelerate, "Accelerate"},     // "1" when on
    {Field::FullScreen, "FullScreen"},     // "1" when on
    {Field::Boot, "Boot"},                 // "CdRom" when the machine boots from its CD
    {Field::ExtraOptions, "ExtraOptions"}, // CR, LF and the backslash escaped; a long text takes several lines
}};

// What the profile's further lines hold; a field without a line keeps its initial value here.
struct ProfileLines {
    std::vector<std::pair<Field, std::string>> typedTexts; // lists whose text was typed, not picked
    bool accelerate = false;
    bool fullScreen = false;
    BootDevice boot = BootDevice::HardDisk;
    std::string extraOptions;
};

// The store reads no line after its 1000th; a value too long for one line takes several.
inline constexpr int MaxProfileLines = 999;

// The lines after the code, each led by CR LF, so that they travel in the same store value as
// the code and line 1 stays the code alone. Empty when nothing needs them.
std::string BuildProfileLines(const MachineSettings& settings);

// Unknown keys and malformed lines are passed over; the lines of one key are joined in order.
ProfileLines ParseProfileLines(const std::vector<std::string>& lines);

} // namespace fendrel
