#pragma once

#include "machine/HostConventions.h"

#include <array>
#include <string>
#include <string_view>

namespace fendrel {

// The types offered by the Create Disk dialog, in list order; the first is the default type.
inline constexpr std::array<std::string_view, 9> ImageTypes{"qcow2", "qcow", "qed",  "vdi", "vdx",
                                                            "vmdk",  "vhd",  "vhdx", "luks"};

// The qemu-img format named by an image type or file extension (any letter case), or an empty
// text when it names none and qemu-img is left to its own default.
std::string ImageFormatOf(std::string_view typeOrExtension);

// The extension of the file name that ends the path (after its last dot), or an empty text.
std::string_view ExtensionOf(std::string_view path);

// The chosen name up to the first dot of its file name (after the host's last path separator),
// followed by "." and the type; empty without a chosen name. Dots in folder names stay.
std::string WithImageType(std::string_view chosenName, std::string_view type,
                          const HostConventions& host = HostConventions::Native());

} // namespace fendrel
