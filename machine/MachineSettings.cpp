/*
 * Holds the settings and reports their changes. Setters end in Update, which stores a differing
 * value before the callbacks run, so a listener already reads the new one. List fields go through
 * Pick or Type first, which pair a table index with its text, and Assign then finds their slot in
 * lists_.
 */
#include "machine/MachineSettings.h"

#include <algorithm>

namespace fendrel {

namespace {

std::array<ListChoice, ListFields.size()> InitialChoices()
{
    std::array<ListChoice, ListFields.size()> choices;
    // No table lookup happens here: the index is -1 even if the table holds the same text.
    for (std::size_t position = 0; position < ListFields.size(); ++position)
        choices[position] = {-1, std::string(ListFields[position].initialText)};
    return choices;
}

} // namespace

MachineSettings::MachineSettings(const HostConventions& host)
    : lists_(InitialChoices()),
      emulatorFolder_(host.defaultEmulatorFolder)
{
}

void MachineSettings::Pick(Field listField, std::int32_t index)
{
    const ChoiceTables::Table table = ListFieldOf(listField).table;
    // The cast keeps the comparison signed; against an unsigned size, -1 would turn into a huge
    // number and be refused.
    if (index < -1 || index >= static_cast<std::int32_t>(table.size()))
        return;
    Assign(listField, index == -1 ? ListChoice{-1, ""} : ListChoice{index, std::string(table[index])});
}

void MachineSettings::Type(Field listField, const std::string& text)
{
    const ChoiceTables::Table table = ListFieldOf(listField).table;
    // The match is exact, letter case included, and the first of equal entries gives the index.
    const auto found = std::find(table.begin(), table.end(), text);
    const std::int32_t index = found == table.end() ? -1 : static_cast<std::int32_t>(found - table.begin());
    Assign(listField, ListChoice{index, text});
}

void MachineSettings::Assign(Field listField, const ListChoice& value)
{
    Update(listField, lists_[ListPosition(listField)], value);
}

void MachineSettings::SetUse64Bit(bool on) { Update(Field::Use64Bit, use64Bit_, on); }
void MachineSettings::SetUsbMouse(bool on) { Update(Field::UsbMouse, usbMouse_, on); }
void MachineSettings::SetFullScreen(bool on) { Update(Field::FullScreen, fullScreen_, on); }
void MachineSettings::SetHardDiskImage(const std::string& path) { Update(Field::HardDiskImage, hardDiskImage_, path); }
void MachineSettings::SetCdImage(const std::string& path) { Update(Field::CdImage, cdImage_, path); }
void MachineSettings::SetBoot(BootDevice device) { Update(Field::Boot, boot_, device); }
void MachineSettings::SetExtraOptions(const std::string& text) { Update(Field::ExtraOptions, extraOptions_, text); }
void MachineSettings::SetEmulatorFolder(const std::string& folder)
{
    Update(Field::EmulatorFolder, emulatorFolder_, folder);
}
void MachineSettings::SetAccelerate(bool on) { Update(Field::Accelerate, accelerate_, on); }

template <typename T>
void MachineSettings::Update(Field field, T& member, const T& value)
{
    // A listener that sets the same value again stops here, so callbacks cannot loop on it. A
    // ListChoice is equal only when both index and text are.
    if (member == value)
        return;
    member = value;
    Notify(field);
}

void MachineSettings::Notify(Field field)
{
    // Calling an empty std::function throws, and a launch's copy of the settings has both
    // callbacks emptied.
    if (SettingsChanged)
        SettingsChanged();
    if (FieldChanged)
        FieldChanged(field);
}

// Compares the text, picked or typed, just as the launch line does: the initial "VGA std" gives
// false.
bool IsVideoMemoryEnabled(const MachineSettings& settings) { return settings.VideoCard().text == "VGA"; }

std::string CpuLabelText(const MachineSettings& settings)
{
    return settings.Use64Bit() ? "32/64 bit CPU" : "32 bit CPU";
}

} // namespace fendrel
