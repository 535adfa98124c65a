/*
 * Holds the choices for the virtual PC's list fields as compile-time texts, with Table as one view
 * type over arrays of different lengths.
 */
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace fendrel::ChoiceTables {

// The order of every table is part of the stored machine profile: never reorder.
inline constexpr std::array<std::string_view, 19> CpuModels{
    "486",      "athlon",   "phenom",     "coreduo",     "core2duo",   "n270",       "pentium",
    "pentium2", "pentium3", "Opteron_G1", "Opteron_G2",  "Opteron_G3", "Opteron_G4", "Opteron_G5",
    "kvm32",    "kvm64",    "IvyBridge",  "SandyBridge", "Haswell"};

// The count is part of the type: a list longer than it does not compile, but a shorter one does
// and ends in empty texts, so change both together.
inline constexpr std::array<std::string_view, 10> SystemMemorySizes{"8",   "16",  "32",   "64",   "128",
                                                                    "256", "512", "1024", "2048", "4096"};

inline constexpr std::array<std::string_view, 9> VideoCards{
    "VGA", "Bochs", "Virtio vga", "Virtio GPU", "qxl VGA", "Cirrus vga", "ATI vga", "ramfb", "no display device"};

inline constexpr std::array<std::string_view, 8> VideoMemorySizes{"16",  "32",  "64",   "128",
                                                                  "256", "512", "1024", "2048"};

// "none" is an entry like the others, at index 5, so having no sound card is a stored choice too.
inline constexpr std::array<std::string_view, 6> SoundCards{"sb16", "adlib", "es1370", "ac97", "all", "none"};

using Table = std::span<const std::string_view>;

} // namespace fendrel::ChoiceTables
