/*
 * Brings the main window from its bare controls to the restored settings in a fixed order.
 */
#include "flows/StartUp.h"

#include "machine/ListFields.h"
#include "platform/ProgramInfo.h"

namespace fendrel {

void PrepareAtStart(StartView& view, MachineActions& actions)
{
    for (Field field : {Field::Use64Bit, Field::UsbMouse, Field::FullScreen, Field::HardDiskImage, Field::CdImage,
                        Field::Boot, Field::ExtraOptions, Field::EmulatorFolder, Field::Accelerate})
        view.ShowField(field);
    view.SetTop(1);
    view.SetLeft(1);
    view.ShowTitle("Fendrel v" + platform::VersionText());
    for (const ListField& list : ListFields) {
        view.FillChoices(list.field, list.table);
        view.ShowField(list.field);
    }
    // A std::exception in the restore is shown in a dialog and ends there, so the derived states
    // are still shown afterwards.
    actions.RestoreSettings();
    view.ShowDerivedStates();
}

} // namespace fendrel
