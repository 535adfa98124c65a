#pragma once

#include "machine/MachineSettings.h"

#include <string>
#include <string_view>
#include <vector>

namespace fendrel {

// The emulator takes "--name" for "-name".
std::string_view OptionName(std::string_view argument);

// The extra options as the emulator gets them: split into their arguments as the line started is.
std::vector<std::string> ExtraArguments(const MachineSettings& settings);

// Whether the arguments hold the option ("-hda", in either spelling) as a whole argument.
bool NamesOption(const std::vector<std::string>& arguments, std::string_view option);

// Whether the arguments name something to boot without the drive slots: a kernel, a drive,
// firmware, or the network through "-boot". Only whole arguments count, so a kernel command line
// that mentions "-kernel" inside "-append" names nothing.
bool NamesSomethingToBoot(const std::vector<std::string>& arguments);

} // namespace fendrel
