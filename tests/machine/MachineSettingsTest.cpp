/*
 * Checks the settings object as a store that reports its own changes: initial values, picking list
 * entries by index, typing free text, and the two callbacks raised on a change. A list choice is
 * an index with a text, where index -1 means that no table entry is selected. Setters store the
 * value first, then call SettingsChanged, then FieldChanged with the field, and stay silent when
 * nothing changed. Two helper functions derive the state of the video memory control and the CPU
 * label from the stored values.
 */
#include "machine/MachineSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace fendrel {
namespace {

// Records every notification as text, in the order they arrive.
struct Recorder {
    // Holds one entry per call, so a missing, doubled or swapped notification shows up as a
    // different list.
    std::vector<std::string> events;

    // Both callbacks capture this recorder's address, so it must stay where it is and live as long
    // as the settings can still notify. Attaching it replaces callbacks set earlier.
    explicit Recorder(MachineSettings& settings)
    {
        settings.SettingsChanged = [this] { events.push_back("SettingsChanged"); };
        // The field is kept as its number, and tests that compare events must build the text the
        // same way: "Field " and then the integer value.
        settings.FieldChanged = [this](Field field) { events.push_back("Field " + std::to_string(int(field))); };
    }
};

TEST(MachineSettings, StartsWithTheInitialMachine)
{
    const MachineSettings settings(HostConventions::Windows());
    // The initial texts come with index -1: there is a text to launch with although no entry is
    // selected. That differs from picking -1, which empties the text as well.
    EXPECT_EQ(settings.CpuModel(), (ListChoice{-1, "486"}));
    EXPECT_EQ(settings.SystemMemory(), (ListChoice{-1, "16"}));
    EXPECT_EQ(settings.VideoCard(), (ListChoice{-1, "VGA std"}));
    EXPECT_EQ(settings.VideoMemory(), (ListChoice{-1, "16"}));
    EXPECT_EQ(settings.SoundCard(), (ListChoice{-1, "sb16"}));
    EXPECT_TRUE(settings.Use64Bit());
    EXPECT_FALSE(settings.UsbMouse());
    EXPECT_FALSE(settings.FullScreen());
    EXPECT_EQ(settings.HardDiskImage(), "");
    EXPECT_EQ(settings.CdImage(), "");
    EXPECT_EQ(settings.Boot(), BootDevice::HardDisk);
    EXPECT_EQ(settings.ExtraOptions(), "");
    EXPECT_EQ(settings.EmulatorFolder(), "C:\\Program Files\\QEMU");
    EXPECT_FALSE(settings.Accelerate()) << "so that the launch line is the usual one until asked for";
    EXPECT_FALSE(IsVideoMemoryEnabled(settings));
    EXPECT_EQ(CpuLabelText(settings), "32/64 bit CPU");
}

TEST(MachineSettings, PickingTakesTheEntryAndIgnoresIndexesOutsideTheTable)
{
    for (const ListField& list : ListFields) {
        const Field field = list.field;
        SCOPED_TRACE(int(field));
        MachineSettings settings;
        const auto table = list.table;
        // Converted to a signed type before subtracting, because Pick takes signed indexes and the
        // values below zero are tested too.
        const auto last = static_cast<std::int32_t>(table.size()) - 1;

        settings.Pick(field, last);
        const ListChoice picked{last, std::string(table.back())};
        EXPECT_EQ(settings.Choice(field), picked);

        // Attached only after the first pick, so that the valid change is not in the list and the
        // two rejected picks must leave it empty.
        Recorder recorder(settings);
        settings.Pick(field, last + 1);
        settings.Pick(field, -2);
        EXPECT_EQ(settings.Choice(field), picked);
        EXPECT_TRUE(recorder.events.empty());

        // -1 is the one negative index with a meaning: it deselects and clears the text. -2 above
        // was ignored and left the earlier choice in place.
        settings.Pick(field, -1);
        EXPECT_EQ(settings.Choice(field), (ListChoice{-1, ""}));
    }
}

TEST(MachineSettings, PickingNamedEntries)
{
    MachineSettings settings;
    // Written with literal positions on purpose: the loop over the tables reads the last index
    // from the table itself and would follow an added or removed entry without complaint. Here
    // "none" must be entry 5 and the last one, so picking 6 changes nothing; the same goes for
    // "Haswell" at 18.
    settings.Pick(Field::SoundCard, 5);
    EXPECT_EQ(settings.SoundCard().text, "none");
    settings.Pick(Field::SoundCard, 6);
    EXPECT_EQ(settings.SoundCard(), (ListChoice{5, "none"}));
    settings.Pick(Field::CpuModel, 18);
    EXPECT_EQ(settings.CpuModel().text, "Haswell");
    settings.Pick(Field::CpuModel, 19);
    EXPECT_EQ(settings.CpuModel(), (ListChoice{18, "Haswell"}));
}

// A typed text is kept byte for byte; one that equals an entry exactly takes that entry's index.
TEST(MachineSettings, TypedTextIsKeptVerbatim)
{
    MachineSettings settings;
    settings.Type(Field::SystemMemory, "768");
    EXPECT_EQ(settings.SystemMemory(), (ListChoice{-1, "768"}));
    settings.Type(Field::CpuModel, "Skylake-Client");
    EXPECT_EQ(settings.CpuModel(), (ListChoice{-1, "Skylake-Client"}));
    // Case and blanks count in the match: "vga" and " ac97" keep index -1 and are neither
    // corrected nor trimmed. Further down "512" equals an entry exactly and gets its index, 6.
    settings.Type(Field::VideoCard, "vga");
    EXPECT_EQ(settings.VideoCard(), (ListChoice{-1, "vga"}));
    settings.Type(Field::SoundCard, " ac97");
    EXPECT_EQ(settings.SoundCard(), (ListChoice{-1, " ac97"}));

    settings.Type(Field::SystemMemory, "512");
    EXPECT_EQ(settings.SystemMemory(), (ListChoice{6, "512"}));
}

// One row for the notification test: a label for the trace, the field expected in the event, and
// the setter call that changes it.
struct Change {
    const char* name;
    Field field;
    std::function<void(MachineSettings&)> apply;
};

// Each call must set something other than the initial value, or the first application would raise
// no event; Use64Bit starts as true, so its row sets false. The calls must also give the same
// value when repeated. A field without a row here is not covered by the test below.
const std::vector<Change> Changes{
    {"CpuModel", Field::CpuModel, [](MachineSettings& s) { s.Pick(Field::CpuModel, 3); }},
    {"SystemMemory", Field::SystemMemory, [](MachineSettings& s) { s.Type(Field::SystemMemory, "96"); }},
    {"VideoCard", Field::VideoCard, [](MachineSettings& s) { s.Pick(Field::VideoCard, 0); }},
    {"VideoMemory", Field::VideoMemory, [](MachineSettings& s) { s.Pick(Field::VideoMemory, 2); }},
    {"SoundCard", Field::SoundCard, [](MachineSettings& s) { s.Pick(Field::SoundCard, 5); }},
    {"Use64Bit", Field::Use64Bit, [](MachineSettings& s) { s.SetUse64Bit(false); }},
    {"UsbMouse", Field::UsbMouse, [](MachineSettings& s) { s.SetUsbMouse(true); }},
    {"FullScreen", Field::FullScreen, [](MachineSettings& s) { s.SetFullScreen(true); }},
    {"HardDiskImage", Field::HardDiskImage, [](MachineSettings& s) { s.SetHardDiskImage("disk.qcow2"); }},
    {"CdImage", Field::CdImage, [](MachineSettings& s) { s.SetCdImage("cd.iso\r\n"); }},
    {"Boot", Field::Boot, [](MachineSettings& s) { s.SetBoot(BootDevice::CdRom); }},
    {"ExtraOptions", Field::ExtraOptions, [](MachineSettings& s) { s.SetExtraOptions("-no-reboot"); }},
    {"EmulatorFolder", Field::EmulatorFolder, [](MachineSettings& s) { s.SetEmulatorFolder("D:\\QEMU"); }},
    {"Accelerate", Field::Accelerate, [](MachineSettings& s) { s.SetAccelerate(true); }},
};

// Full Screen, the boot drive and the extra options too, now that the profile keeps them.
TEST(MachineSettings, OnlyARealChangeRaisesSettingsChangedAndEveryFieldDoes)
{
    for (const Change& change : Changes) {
        SCOPED_TRACE(change.name);
        // Fresh settings for each row, so that a change made by one row cannot hide that of the
        // next.
        MachineSettings settings;
        Recorder recorder(settings);
        change.apply(settings);
        const std::string fieldEvent = "Field " + std::to_string(int(change.field));
        // The whole list is compared, so one change has to give exactly one SettingsChanged,
        // followed by exactly one event for the field.
        EXPECT_EQ(recorder.events, (std::vector<std::string>{"SettingsChanged", fieldEvent}));

        recorder.events.clear();
        change.apply(settings); // the value the field already has
        EXPECT_TRUE(recorder.events.empty());
    }
}

// The window refreshes the video memory control and the CPU label when told of the field, which
// comes after SettingsChanged and sees the new value.
TEST(MachineSettings, DependentsFollowSettingsChanged)
{
    MachineSettings settings;
    std::vector<std::string> reactions;
    settings.SettingsChanged = [&] { reactions.push_back("SettingsChanged"); };
    // Reads the settings from inside the callback. The expected texts only come out right if the
    // new value is stored before the notification: picking card 0 must already answer "video
    // memory on".
    settings.FieldChanged = [&](Field field) {
        if (field == Field::VideoCard)
            reactions.push_back(IsVideoMemoryEnabled(settings) ? "video memory on" : "video memory off");
        if (field == Field::Use64Bit)
            reactions.push_back(CpuLabelText(settings));
    };
    settings.Pick(Field::VideoCard, 0);
    settings.SetUse64Bit(false);
    settings.Pick(Field::VideoCard, 1);
    settings.SetUse64Bit(true);
    // Four changes give eight entries, in pairs. Each pair starts with SettingsChanged, so a
    // reaction that ran ahead of it would break the order.
    EXPECT_EQ(reactions,
              (std::vector<std::string>{"SettingsChanged", "video memory on", "SettingsChanged", "32 bit CPU",
                                        "SettingsChanged", "video memory off", "SettingsChanged", "32/64 bit CPU"}));
}

TEST(MachineSettings, OnlyTheVgaCardEnablesTheVideoMemory)
{
    MachineSettings settings;
    // Picked before the card changes, so the last check can show that disabling the control leaves
    // the stored choice alone.
    settings.Pick(Field::VideoMemory, 3);
    for (const char* card : {"VGA", "vga", "VGA std", "Bochs", "VGA "}) {
        settings.Type(Field::VideoCard, card);
        // True for just one of the five texts. "VGA " with a trailing blank and "vga" must both
        // disable the control, so the card's text is compared exactly.
        EXPECT_EQ(IsVideoMemoryEnabled(settings), std::string(card) == "VGA") << card;
    }
    EXPECT_EQ(settings.VideoMemory(), (ListChoice{3, "128"})); // kept while disabled
}

} // namespace
} // namespace fendrel
