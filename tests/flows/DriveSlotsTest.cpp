/*
 * Checks that the drive, CD and folder commands carry a dialog's answer into MachineSettings. Each
 * case builds its own settings, scripted dialogs and DriveSlots, queues an answer, calls the
 * command, then compares the stored value and the recorded dialog calls. The second test looks at
 * where the folder browser opens when the stored path does not name an existing folder.
 */
#include "flows/DriveSlots.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

namespace fendrel::test {
namespace {

using Kind = ScriptedDialogs::Kind;

// Each slot after a pick, a cancel and an emptying: what the machine holds and which dialog asked.
TEST(DriveSlots, APickFillsTheSlotACancelKeepsItAndEmptyingClearsIt)
{
    const TestFolder picked; // a folder that is there: the folder browser opens at it once it is picked
    const struct {
        const char* slot;
        void (DriveSlots::*pick)();
        // Null for the emulator folder, which has no emptying command here; the loop checks it
        // before calling.
        void (DriveSlots::*empty)();
        const std::string& (MachineSettings::*held)() const;
        // The pick's dialog, then the cancel's. For the folder they differ, since the second
        // browse opens at the path the first one stored.
        std::vector<ScriptedDialogs::Call> dialogs;
    } cases[] = {
        {"drive",
         &DriveSlots::AttachDrive,
         &DriveSlots::DisconnectDrive,
         &MachineSettings::HardDiskImage,
         {{Kind::OpenFile, "*.*|*.*"}, {Kind::OpenFile, "*.*|*.*"}}},
        {"CD",
         &DriveSlots::LoadCd,
         &DriveSlots::RemoveCd,
         &MachineSettings::CdImage,
         {{Kind::OpenFile, "iso|*.iso|*.*|*.*"}, {Kind::OpenFile, "iso|*.iso|*.*|*.*"}}},
        {"folder",
         &DriveSlots::BrowseEmulatorFolder,
         nullptr,
         &MachineSettings::EmulatorFolder,
         {{Kind::ChooseFolder, ""}, {Kind::ChooseFolder, picked.Path()}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        MachineSettings settings;
        // Blanks the folder so that the first browse is expected to open with an empty start.
        settings.SetEmulatorFolder("");
        ScriptedDialogs dialogs;
        DriveSlots slots(settings, dialogs);
        dialogs.Answer(picked.Path());
        (slots.*c.pick)();
        EXPECT_EQ((settings.*c.held)(), picked.Path());
        // An empty answer plays a cancelled dialog.
        dialogs.Answer("");
        (slots.*c.pick)();
        EXPECT_EQ((settings.*c.held)(), picked.Path());
        EXPECT_EQ(dialogs.Calls(), c.dialogs);
        if (c.empty) {
            (slots.*c.empty)();
            EXPECT_EQ((settings.*c.held)(), "");
        }
    }
}

TEST(DriveSlots, TheFolderBrowserOpensAtTheNearestFolderThatIsThere)
{
    TestFolder qemu;
    // A plain file, for the case whose stored path names a file: the browser must open at the
    // folder that holds it.
    qemu.Write("qemu-img", "");
    const struct {
        HostConventions host;
        std::string folder;
        std::string start; // nothing: where the dialog opens by itself
    } cases[] = {
        {HostConventions::Posix(), qemu.Path(), qemu.Path()},
        {HostConventions::Posix(), qemu.Path() + "/gone/deeper", qemu.Path()},
        {HostConventions::Posix(), qemu.Path() + "/qemu-img", qemu.Path()}, // a file, not a folder
        {HostConventions::Windows(), qemu.Path() + "\\gone\\deeper", qemu.Path()},
        {HostConventions::Posix(), "nowhere-at-all", ""},
        {HostConventions::Posix(), "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        MachineSettings settings(c.host);
        settings.SetEmulatorFolder(c.folder);
        ScriptedDialogs dialogs;
        DriveSlots slots(settings, dialogs, c.host);
        // A cancel is enough, as only the start folder passed to the dialog is compared.
        dialogs.Answer("");
        slots.BrowseEmulatorFolder();
        EXPECT_EQ(dialogs.Calls(), (std::vector<ScriptedDialogs::Call>{{Kind::ChooseFolder, c.start}}));
    }
}

} // namespace
} // namespace fendrel::test
