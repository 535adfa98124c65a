#include "ImageCommands.h"

#include "ImageFormats.h"

namespace fendrel {

namespace {

CommandLine ToolCommand(const std::string& emulatorFolder, const HostConventions& host, const char* verb)
{
    CommandLine line(emulatorFolder + host.ImageTool());
    line.Add(verb);
    return line;
}

// "<option> <format>" when the type names a format qemu-img knows, nothing otherwise.
void AddFormat(CommandLine& line, const char* option, std::string_view typeOrExtension)
{
    const std::string format = ImageFormatOf(WithoutLineBreaks(typeOrExtension));
    if (!format.empty())
        line.Add(option).Add(format);
}

} // namespace

CommandLine CreateImageCommand(const std::string& emulatorFolder, const std::string& imagePath,
                               const std::string& sizeMegabytes, const std::string& imageType,
                               const HostConventions& host)
{
    const std::string path = WithoutLineBreaks(imagePath);
    const std::string_view extension = ExtensionOf(path);
    CommandLine line = ToolCommand(emulatorFolder, host, "create");
    AddFormat(line, "-f", ImageFormatOf(extension).empty() ? std::string_view(imageType) : extension);
    line.AddQuoted(path).Add(sizeMegabytes + "M");
    return line;
}

CommandLine ConvertImageCommand(const std::string& emulatorFolder, const std::string& inputPath,
                                const std::string& outputPath, const HostConventions& host)
{
    CommandLine line = ToolCommand(emulatorFolder, host, "convert");
    line.Add("-p");
    AddFormat(line, "-O", ExtensionOf(outputPath));
    line.AddQuoted(inputPath).AddQuoted(outputPath);
    return line;
}

CommandLine ResizeImageCommand(const std::string& emulatorFolder, const std::string& imagePath,
                               const std::string& amount, const std::string& unitCaption,
                               const HostConventions& host)
{
    CommandLine line = ToolCommand(emulatorFolder, host, "resize");
    line.AddQuoted(imagePath).Add("+" + amount + unitCaption.substr(0, 1));
    return line;
}

} // namespace fendrel
