#pragma once

#include "machine/CommandLine.h"
#include "machine/HostConventions.h"

#include <string>

namespace fendrel {

// qemu-img command lines: the tool in the emulator folder, image paths quoted.

// The format follows the extension of the path; one that names no format leaves it to the type.
CommandLine CreateImageCommand(const std::string& emulatorFolder, const std::string& imagePath,
                               const std::string& sizeMegabytes, const std::string& imageType,
                               const HostConventions& host = HostConventions::Native());

// The output format follows the output file's extension; qemu-img counts its progress (-p).
CommandLine ConvertImageCommand(const std::string& emulatorFolder, const std::string& inputPath,
                                const std::string& outputPath, const HostConventions& host = HostConventions::Native());

// The unit is the first letter of unitCaption ("MB" gives M, "GB" gives G).
CommandLine ResizeImageCommand(const std::string& emulatorFolder, const std::string& imagePath,
                               const std::string& amount, const std::string& unitCaption,
                               const HostConventions& host = HostConventions::Native());

} // namespace fendrel
