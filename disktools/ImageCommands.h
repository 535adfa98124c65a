#pragma once

#include "HostConventions.h"

#include <string>

namespace fendrel {

// qemu-img command lines: the quoted tool path in the emulator folder first, image paths quoted
// too, every CR and LF removed (restored folders and paths may still carry their line end).

// The format follows the extension of the path; one that names no format leaves it to the type.
std::string CreateImageCommand(const std::string& emulatorFolder, const std::string& imagePath,
                               const std::string& sizeMegabytes, const std::string& imageType,
                               const HostConventions& host = HostConventions::Native());

// The output format follows the output file's extension; qemu-img counts its progress (-p).
std::string ConvertImageCommand(const std::string& emulatorFolder, const std::string& inputPath,
                                const std::string& outputPath,
                                const HostConventions& host = HostConventions::Native());

// The unit is the first letter of unitCaption ("MB" gives M, "GB" gives G).
std::string ResizeImageCommand(const std::string& emulatorFolder, const std::string& imagePath,
                               const std::string& amount, const std::string& unitCaption,
                               const HostConventions& host = HostConventions::Native());

} // namespace fendrel
