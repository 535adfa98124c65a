/*
 * Translates between image types, file extensions and qemu-img format names by plain text work,
 * without touching the disk.
 */
#include "flows/ImageFormats.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace fendrel {

namespace {

// The image types that name a qemu-img format, with qemu-img's name for it.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> KnownFormats{{
    {"qcow2", "qcow2"},
    {"qcow", "qcow"},
    {"qed", "qed"},
    {"vdi", "vdi"},
    {"vmdk", "vmdk"},
    {"vhd", "vpc"},
    {"vhdx", "vhdx"},
}};

std::string LowerCase(std::string_view text)
{
    std::string lower(text);
    // The character goes in as unsigned because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

} // namespace

std::string ImageFormatOf(std::string_view typeOrExtension)
{
    const std::string key = LowerCase(typeOrExtension);
    // Whole names are compared, so "qcow" never matches "qcow2"; "VHD" gives "vpc".
    for (const auto& [type, format] : KnownFormats)
        if (key == type)
            return std::string(format);
    return {};
}

// The result points into the caller's text and is valid only as long as that text is.
std::string_view ExtensionOf(std::string_view path)
{
    const auto nameStart = path.find_last_of("/\\");
    const auto dot = path.rfind('.');
    // A dot before the last separator belongs to a folder: "/vm.old/disk" has no extension.
    if (dot == std::string_view::npos || (nameStart != std::string_view::npos && dot < nameStart))
        return {};
    return path.substr(dot + 1);
}

std::string WithImageType(std::string_view chosenName, std::string_view type, const HostConventions& host)
{
    if (chosenName.empty())
        return {};
    const auto separator = chosenName.rfind(host.separator);
    const auto nameStart = separator == std::string_view::npos ? 0 : separator + host.separator.size();
    // The search starts at the file name: "/vm.old/disk.tar.gz" with type "vdi" gives
    // "/vm.old/disk.vdi". Without a dot the whole name is kept.
    const std::string_view stem = chosenName.substr(0, chosenName.find('.', nameStart));
    std::string result(stem);
    result += '.';
    result += type;
    return result;
}

} // namespace fendrel
