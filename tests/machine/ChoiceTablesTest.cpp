/*
 * Pins the contents and order of the lists the user chooses from, by comparing each whole table
 * with a literal copy.
 */
#include "machine/ChoiceTables.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace fendrel {
namespace {

// Copies the table into a vector so that one comparison covers its length, order and entries.
std::vector<std::string_view> Entries(ChoiceTables::Table table) { return {table.begin(), table.end()}; }

// The stored profile keeps indexes into these tables, so every entry must stay where it is.
TEST(ChoiceTables, HoldTheEntriesInTheirStoredOrder)
{
    using V = std::vector<std::string_view>;
    // For example, index 1 is "athlon" and 8 is "pentium3". An entry put in front of them would
    // make a stored 8 mean "pentium2", so new entries can only go at the end.
    EXPECT_EQ(Entries(ChoiceTables::CpuModels),
              (V{"486", "athlon", "phenom", "coreduo", "core2duo", "n270", "pentium", "pentium2", "pentium3",
                 "Opteron_G1", "Opteron_G2", "Opteron_G3", "Opteron_G4", "Opteron_G5", "kvm32", "kvm64", "IvyBridge",
                 "SandyBridge", "Haswell"}));
    EXPECT_EQ(Entries(ChoiceTables::SystemMemorySizes),
              (V{"8", "16", "32", "64", "128", "256", "512", "1024", "2048", "4096"}));
    EXPECT_EQ(Entries(ChoiceTables::VideoCards), (V{"VGA", "Bochs", "Virtio vga", "Virtio GPU", "qxl VGA", "Cirrus vga",
                                                    "ATI vga", "ramfb", "no display device"}));
    EXPECT_EQ(Entries(ChoiceTables::VideoMemorySizes), (V{"16", "32", "64", "128", "256", "512", "1024", "2048"}));
    EXPECT_EQ(Entries(ChoiceTables::SoundCards), (V{"sb16", "adlib", "es1370", "ac97", "all", "none"}));
}

} // namespace
} // namespace fendrel
