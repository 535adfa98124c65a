#include "ProfileLines.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace fendrel {

namespace {

struct ListKey {
    Field list;
    std::string_view key;
};

// In the order of the selection code.
constexpr std::array<ListKey, 5> ListKeys{{
    {Field::VideoCard, "VideoCard"},
    {Field::VideoMemory, "VideoMemory"},
    {Field::SoundCard, "SoundCard"},
    {Field::SystemMemory, "SystemMemory"},
    {Field::CpuModel, "CpuModel"},
}};

constexpr std::string_view AccelerateKey = "Accelerate";

// A line break would end the value early; the command line drops them anyway.
std::string OnOneLine(std::string text)
{
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

} // namespace

std::string BuildProfileLines(const MachineSettings& settings)
{
    std::string lines;
    for (const ListKey& entry : ListKeys) {
        const ListChoice& choice = settings.Choice(entry.list);
        const std::string text = OnOneLine(choice.Text);
        if (choice.Index == -1 && !text.empty())
            lines += "\r\n" + std::string(entry.key) + "=" + text;
    }
    // Only when on, so that the file of a machine without it is what it always was.
    if (settings.Accelerate())
        lines += "\r\n" + std::string(AccelerateKey) + "=1";
    return lines;
}

ProfileLines ParseProfileLines(const std::vector<std::string>& lines)
{
    ProfileLines parsed;
    for (const std::string& line : lines) {
        const auto equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string_view key = std::string_view(line).substr(0, equals);
        const std::string value = line.substr(equals + 1);
        const auto list = std::find_if(ListKeys.begin(), ListKeys.end(),
                                       [&](const ListKey& entry) { return entry.key == key; });
        if (list != ListKeys.end())
            parsed.TypedTexts.emplace_back(list->list, value);
        else if (key == AccelerateKey)
            parsed.Accelerate = value.starts_with('1');
    }
    return parsed;
}

} // namespace fendrel
