/*
 * Assembles command lines as text and runs nothing. Each one is the quoted tool with its verb, an
 * optional format and the operands; line breaks are removed from the finished line, so one in any
 * part is caught.
 */
#include "ImageCommands.h"

#include "ImageFormats.h"

#include <algorithm>

namespace fendrel {

namespace {

std::string Quoted(const std::string& text) { return '"' + text + '"'; }

std::string WithoutLineBreaks(std::string command)
{
    std::erase_if(command, [](char c) { return c == '\r' || c == '\n'; });
    return command;
}

// No separator is added between folder and tool name, so one of them must bring it. The closing
// blank lets the next part follow directly.
std::string ToolCommand(const std::string& emulatorFolder, const HostConventions& host, const std::string& verb)
{
    return Quoted(emulatorFolder + host.ImageTool()) + " " + verb + " ";
}

// "<option> <format> " when the type names a format qemu-img knows, nothing otherwise.
std::string FormatOption(const std::string& option, std::string_view typeOrExtension)
{
    // Cleaned before the lookup, since a line end would be part of the name: "qcow2\r\n" is looked
    // up as "qcow2".
    const std::string format = ImageFormatOf(WithoutLineBreaks(std::string(typeOrExtension)));
    return format.empty() ? std::string() : option + " " + format + " ";
}

} // namespace

std::string CreateImageCommand(const std::string& emulatorFolder, const std::string& imagePath,
                               const std::string& sizeMegabytes, const std::string& imageType,
                               const HostConventions& host)
{
    // A named local, because extension is a view and needs text that outlives it.
    const std::string path = WithoutLineBreaks(imagePath);
    const std::string_view extension = ExtensionOf(path);
    const std::string_view formatFrom = ImageFormatOf(extension).empty() ? std::string_view(imageType) : extension;
    return WithoutLineBreaks(ToolCommand(emulatorFolder, host, "create") + FormatOption("-f", formatFrom) +
                             Quoted(imagePath) + " " + sizeMegabytes + "M");
}

std::string ConvertImageCommand(const std::string& emulatorFolder, const std::string& inputPath,
                                const std::string& outputPath, const HostConventions& host)
{
    return WithoutLineBreaks(ToolCommand(emulatorFolder, host, "convert") + "-p " +
                             FormatOption("-O", ExtensionOf(outputPath)) + Quoted(inputPath) + " " +
                             Quoted(outputPath));
}

std::string ResizeImageCommand(const std::string& emulatorFolder, const std::string& imagePath,
                               const std::string& amount, const std::string& unitCaption,
                               const HostConventions& host)
{
    // The plus sign makes qemu-img grow the image by the amount: "10" with "GB" gives +10G.
    return WithoutLineBreaks(ToolCommand(emulatorFolder, host, "resize") + Quoted(imagePath) + " +" + amount +
                             unitCaption.substr(0, 1));
}

} // namespace fendrel
