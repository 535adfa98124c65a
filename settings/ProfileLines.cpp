#include "ProfileLines.h"

#include "CommandLine.h"

#include <algorithm>
#include <string_view>

namespace fendrel {

namespace {

constexpr std::string_view AccelerateKey = "Accelerate";

} // namespace

std::string BuildProfileLines(const MachineSettings& settings)
{
    std::string lines;
    for (const ListField& list : ListFields) {
        const ListChoice& choice = settings.Choice(list.field);
        // A line break typed into a list would end the value early; the command line drops them too.
        const std::string text = WithoutLineBreaks(choice.Text);
        if (choice.Index == -1 && !text.empty())
            lines += "\r\n" + std::string(list.profileKey) + "=" + text;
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
        const auto list = std::find_if(ListFields.begin(), ListFields.end(),
                                       [&](const ListField& entry) { return entry.profileKey == key; });
        if (list != ListFields.end())
            parsed.TypedTexts.emplace_back(list->field, value);
        else if (key == AccelerateKey)
            parsed.Accelerate = value.starts_with('1');
    }
    return parsed;
}

} // namespace fendrel
