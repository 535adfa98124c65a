#include "flows/DriveSlots.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace fendrel::test {
namespace {

using Kind = ScriptedDialogs::Kind;

// Each slot after a pick, a cancel and an emptying: what the machine holds and which dialog asked.
TEST(DriveSlots, APickFillsTheSlotACancelKeepsItAndEmptyingClearsIt)
{
    const struct {
        const char* slot;
        void (DriveSlots::*pick)();
        void (DriveSlots::*empty)();
        const std::string& (MachineSettings::*held)() const;
        ScriptedDialogs::Call dialog;
    } cases[] = {
        {"drive",
         &DriveSlots::AttachDrive,
         &DriveSlots::DisconnectDrive,
         &MachineSettings::HardDiskImage,
         {Kind::OpenFile, "*.*|*.*"}},
        {"CD",
         &DriveSlots::LoadCd,
         &DriveSlots::RemoveCd,
         &MachineSettings::CdImage,
         {Kind::OpenFile, "iso|*.iso|*.*|*.*"}},
        {"folder",
         &DriveSlots::BrowseEmulatorFolder,
         nullptr,
         &MachineSettings::EmulatorFolder,
         {Kind::ChooseFolder, ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        MachineSettings settings(HostConventions::Posix());
        ScriptedDialogs dialogs;
        DriveSlots slots(settings, dialogs);
        dialogs.Answer("/vm/picked");
        (slots.*c.pick)();
        EXPECT_EQ((settings.*c.held)(), "/vm/picked");
        dialogs.Answer("");
        (slots.*c.pick)();
        EXPECT_EQ((settings.*c.held)(), "/vm/picked");
        EXPECT_EQ(dialogs.Calls(), (std::vector<ScriptedDialogs::Call>{c.dialog, c.dialog}));
        if (c.empty) {
            (slots.*c.empty)();
            EXPECT_EQ((settings.*c.held)(), "");
        }
    }
}

} // namespace
} // namespace fendrel::test
