/*
 * Prepares what the runners start, without starting anything: RunAppLine gives one quoted command
 * line, while QCreateCall and QConvertCall give a program path with separate arguments. All three
 * drop the last two characters of their first argument.
 */
#include "dovrak/src/Runners.h"

namespace dovrak {

std::string_view WithoutLineEnd(std::string_view text)
{
    // Texts of two characters or fewer become empty, since size - 2 would wrap around on the
    // shortest ones.
    return text.size() <= 2 ? std::string_view() : text.substr(0, text.size() - 2);
}

std::string RunAppLine(std::string_view commandWithLineEnd)
{
    std::string line = "\"";
    line += WithoutLineEnd(commandWithLineEnd);
    line += '"';
    return line;
}

namespace {

std::string QemuImgIn(std::string_view folderWithLineEnd, std::string_view qemuImg)
{
    std::string program(WithoutLineEnd(folderWithLineEnd));
    program += qemuImg;
    return program;
}

} // namespace

ProgramCall QCreateCall(std::string_view folderWithLineEnd, std::string_view imagePath, std::string_view sizeMegabytes,
                        std::string_view qemuImg)
{
    return {QemuImgIn(folderWithLineEnd, qemuImg),
            {"create", std::string(imagePath), std::string(sizeMegabytes) + "M"}};
}

std::optional<ProgramCall> QConvertCall(std::string_view folderWithLineEnd, std::string_view operands,
                                        std::string_view qemuImg)
{
    std::vector<std::string> images = SplitWords(operands);
    // Fewer or more than two words give no call at all.
    if (images.size() != 2)
        return std::nullopt;
    return ProgramCall{QemuImgIn(folderWithLineEnd, qemuImg), {"convert", std::move(images[0]), std::move(images[1])}};
}

} // namespace dovrak
