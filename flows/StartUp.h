#pragma once

#include "flows/MachineActions.h"
#include "machine/ChoiceTables.h"
#include "machine/MachineSettings.h"
#include "settings/SettingsFiles.h"

#include <string>

namespace fendrel {

// What the start of the main window needs of it, besides its place.
class StartView : public SettingsWindow {
public:
    virtual void ShowTitle(const std::string& title) = 0;
    // Fills a list with the entries it offers.
    virtual void FillChoices(Field listField, ChoiceTables::Table entries) = 0;
    virtual void ShowField(Field field) = 0;
    // The states that follow other fields (the video memory list, the CPU label), shown whether or
    // not the restored settings changed the fields they follow.
    virtual void ShowDerivedStates() = 0;
};

// The main window's start, once its controls are made: every field shown with the model's first
// values, the window put at the top left corner and titled with the version, the lists filled,
// then the stored settings restored over all of it.
void PrepareAtStart(StartView& view, MachineActions& actions);

} // namespace fendrel
