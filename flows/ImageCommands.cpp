/*
 * Assembles qemu-img command lines without running them. Each builder starts from ToolCommand,
 * which supplies the program and its verb, then adds options and finally the image paths. Formats
 * pass through FormatOf, and a name it does not know adds no option, which leaves the choice to
 * qemu-img.
 */
#include "flows/ImageCommands.h"

#include "flows/ImageFormats.h"

namespace fendrel {

namespace {

CommandLine ToolCommand(const std::string& emulatorFolder, const HostConventions& host, const char* verb)
{
    // Folder and tool name are joined as they stand, with no separator added here.
    CommandLine line(emulatorFolder + host.ImageTool());
    line.Add(verb);
    return line;
}

// A type is typed by the user, and a line break in it counts for nothing, as on the command line.
std::string FormatOf(std::string_view typeOrExtension) { return ImageFormatOf(WithoutLineBreaks(typeOrExtension)); }

// "<option> <format>" when there is a format, nothing otherwise.
void AddFormat(CommandLine& line, const char* option, const std::string& format)
{
    if (!format.empty())
        line.Add(option).Add(format);
}

} // namespace

CommandLine CreateImageCommand(const std::string& emulatorFolder, const std::string& imagePath,
                               const std::string& sizeMegabytes, const std::string& imageType,
                               const HostConventions& host)
{
    const std::string byExtension = FormatOf(ExtensionOf(imagePath));
    CommandLine line = ToolCommand(emulatorFolder, host, "create");
    // The extension wins over the type: "disk.vhd" with type "qcow2" gives "-f vpc", while
    // "disk.img" with the same type gives "-f qcow2".
    AddFormat(line, "-f", byExtension.empty() ? FormatOf(imageType) : byExtension);
    line.AddQuoted(imagePath).Add(sizeMegabytes + "M");
    return line;
}

CommandLine ConvertImageCommand(const std::string& emulatorFolder, const std::string& inputPath,
                                const std::string& outputPath, const HostConventions& host)
{
    CommandLine line = ToolCommand(emulatorFolder, host, "convert");
    line.Add("-p");
    // Only the output format is named; that of the input is left for qemu-img to detect.
    AddFormat(line, "-O", FormatOf(ExtensionOf(outputPath)));
    line.AddQuoted(inputPath).AddQuoted(outputPath);
    return line;
}

CommandLine ResizeImageCommand(const std::string& emulatorFolder, const std::string& imagePath,
                               const std::string& amount, const std::string& unitCaption, const HostConventions& host)
{
    CommandLine line = ToolCommand(emulatorFolder, host, "resize");
    // The plus sign makes qemu-img grow the image by the amount instead of setting its total size:
    // "5" with "GB" gives "+5G".
    line.AddQuoted(imagePath).Add("+" + amount + unitCaption.substr(0, 1));
    return line;
}

} // namespace fendrel
