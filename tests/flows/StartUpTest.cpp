/*
 * Checks the order in which PrepareAtStart brings up the main window. The view is a recorder that
 * turns the calls it cares about into lines of text, and it also hears of changed settings through
 * FieldChanged. Stored files are written first, then settings, files and actions are wired to that
 * one view, and a single call yields the whole list of steps. The front of the list is compared
 * exactly, the restored part only for a few landmarks.
 */
#include "flows/StartUp.h"
#include "machine/ListFields.h"
#include "platform/ProgramInfo.h"
#include "tests/support/RecordingLog.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/ScriptedPrograms.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace fendrel::test {
namespace {

// The main window at its start, as a list of what it was told, in order.
class RecordingStartView : public StartView, public MachineView {
public:
    explicit RecordingStartView(const MachineSettings& settings) : settings_(settings) {}

    std::vector<std::string> steps;

    int Top() const override { return top_; }
    int Left() const override { return left_; }
    // The assignment inside the text stores the value as well as recording it, so a later Top()
    // answers with what was last set.
    void SetTop(int top) override { steps.push_back("top " + std::to_string(top_ = top)); }
    void SetLeft(int left) override { steps.push_back("left " + std::to_string(left_ = left)); }
    bool TitleBarInReachAt(int, int) const override { return true; }
    void StopIndicatorTimer() override {}
    void SwitchIndicatorOff() override {}

    void ShowTitle(const std::string& title) override { steps.push_back("title " + title); }
    void FillChoices(Field listField, ChoiceTables::Table entries) override
    {
        steps.push_back("fill " + std::to_string(static_cast<int>(listField)) + " with " +
                        std::string(entries.front()) + ".." + std::string(entries.back()));
    }
    void ShowField(Field field) override
    {
        std::string shown = "show " + std::to_string(static_cast<int>(field));
        // Only this field is recorded with its value, which tells the empty first showing from the
        // later one with the restored path.
        if (field == Field::CdImage)
            shown += " " + settings_.CdImage();
        steps.push_back(shown);
    }
    void ShowDerivedStates() override { steps.push_back("derived"); }

    bool LogsCommands() const override { return false; }
    DebugLog& Log() override { return log_; }
    void ShowAccelerateHint(const std::string&) override {}
    void Close() override {}

private:
    // Held by reference, so the settings must outlive the view and ShowField sees their current
    // value.
    const MachineSettings& settings_;
    RecordingLog log_;
    int top_ = 0;
    int left_ = 0;
};

std::string Shown(Field field) { return "show " + std::to_string(static_cast<int>(field)); }

TEST(StartUp, ShowsTheFirstValuesPlacesAndTitlesTheWindowFillsTheListsThenRestoresTheStoredSettings)
{
    WorkingFolder folder;
    // The leading 5 comes back below as "top 5", distinct from the first value 1.
    folder.Write("config.ini", "5\r\n6\r\n1\r\n/opt/qemu\r\n\r\n0\r\nEOF\r\n");
    folder.Write("machine0.ini", "0315151\r\n");
    folder.Write("CDROM.ini", "/iso/rescue.iso\r\n");
    MachineSettings settings{HostConventions::Posix()};
    RecordingStartView view(settings);
    // Has to be connected before the start is run, or changes made while restoring would leave no
    // steps.
    settings.FieldChanged = [&view](Field field) { view.ShowField(field); }; // as the windows show changes
    SettingsFiles files{settings, view, HostConventions::Posix()};
    ScriptedDialogs dialogs;
    ScriptedPrograms programs;
    MachineActions actions{view, settings, files, dialogs, programs.Jobs(), HostConventions::Posix()};

    PrepareAtStart(view, actions);

    std::vector<std::string> expected{Shown(Field::Use64Bit),
                                      Shown(Field::UsbMouse),
                                      Shown(Field::FullScreen),
                                      Shown(Field::HardDiskImage),
                                      Shown(Field::CdImage) + " ",
                                      Shown(Field::Boot),
                                      Shown(Field::ExtraOptions),
                                      Shown(Field::EmulatorFolder),
                                      Shown(Field::Accelerate),
                                      "top 1",
                                      "left 1",
                                      "title Fendrel v" + platform::VersionText()};
    // A list is filled before its field is shown, and one list is finished before the next begins.
    for (const ListField& list : ListFields) {
        expected.push_back("fill " + std::to_string(static_cast<int>(list.field)) + " with " +
                           std::string(list.table.front()) + ".." + std::string(list.table.back()));
        expected.push_back(Shown(list.field));
    }
    // Guards the iterators below: a shorter list would put them past the end. Being strictly
    // longer also means restored is not empty, so back() is valid.
    ASSERT_GT(view.steps.size(), expected.size());
    EXPECT_EQ(std::vector(view.steps.begin(), view.steps.begin() + static_cast<long>(expected.size())), expected);

    // The stored settings come over the first values, and the derived states follow them last.
    const std::vector restored(view.steps.begin() + static_cast<long>(expected.size()), view.steps.end());
    // Searched for anywhere, so the order among the restored values is left open.
    EXPECT_NE(std::ranges::find(restored, "top 5"), restored.end());
    EXPECT_NE(std::ranges::find(restored, Shown(Field::CdImage) + " /iso/rescue.iso"), restored.end());
    EXPECT_EQ(restored.back(), "derived");
}

} // namespace
} // namespace fendrel::test
