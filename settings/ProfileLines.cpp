/*
 * Turns the machine settings into the profile's "key=value" lines and back. Writing goes through
 * ProfileKeys in order, asks StoredValue for each field's value and lets KeyLines cut it into
 * lines the store can return whole. Reading first joins the pieces of each key and only then hands
 * the value to Restore, so unescaping sees the complete text. Both directions must agree on the
 * escapes, the "1" of a flag and the boot word, and a key added to ProfileKeys needs a case in
 * both switches.
 */
#include "settings/ProfileLines.h"

#include "machine/CommandLine.h"
#include "settings/LineStore.h"

#include <algorithm>
#include <optional>

namespace fendrel {

namespace {

constexpr char Escape = '\\';
constexpr std::string_view CdRomBoot = "CdRom";

// The result holds no CR or LF, so a text of several lines cannot break up the profile's own
// lines. The backslash is doubled so that a typed backslash followed by n comes back as those two
// characters and not as a line feed.
std::string Escaped(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        if (c == '\r')
            escaped += "\\r";
        else if (c == '\n')
            escaped += "\\n";
        else if (c == Escape)
            escaped += "\\\\";
        else
            escaped += c;
    }
    return escaped;
}

// A backslash before anything else, or at the end, stands for itself.
std::string Unescaped(std::string_view text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] != Escape || (next != 'r' && next != 'n' && next != Escape)) {
            plain += text[i];
            continue;
        }
        plain += next == 'r' ? '\r' : next == 'n' ? '\n' : Escape;
        // Steps over the second character of the pair, so that in two backslashes followed by n
        // the second backslash does not start a new escape: the result is one backslash and n.
        ++i;
    }
    return plain;
}

// The value a field's line holds; nothing while the field has its initial value.
std::optional<std::string> StoredValue(const MachineSettings& settings, Field field)
{
    switch (field) {
    case Field::VideoCard:
    case Field::VideoMemory:
    case Field::SoundCard:
    case Field::SystemMemory:
    case Field::CpuModel: {
        const ListChoice& choice = settings.Choice(field);
        // A line break typed into a list would end the value early; the command line drops them too.
        std::string text = WithoutLineBreaks(choice.text);
        // An index other than -1 is a picked entry, which the selection code already records.
        if (choice.index != -1 || text.empty())
            return std::nullopt;
        return text;
    }
    case Field::Accelerate: return settings.Accelerate() ? std::optional<std::string>("1") : std::nullopt;
    case Field::FullScreen: return settings.FullScreen() ? std::optional<std::string>("1") : std::nullopt;
    case Field::Boot:
        return settings.Boot() == BootDevice::CdRom ? std::optional<std::string>(CdRomBoot) : std::nullopt;
    case Field::ExtraOptions:
        return settings.ExtraOptions().empty() ? std::nullopt : std::optional(Escaped(settings.ExtraOptions()));
    case Field::Use64Bit:
    case Field::UsbMouse:
    case Field::HardDiskImage:
    case Field::CdImage:
    case Field::EmulatorFolder: break; // kept elsewhere
    }
    return std::nullopt;
}

// Typed texts are only collected here; SettingsFiles::LoadMachine applies them once the selection
// code's indexes are known.
void Restore(ProfileLines& profile, Field field, const std::string& value)
{
    switch (field) {
    case Field::VideoCard:
    case Field::VideoMemory:
    case Field::SoundCard:
    case Field::SystemMemory:
    case Field::CpuModel: profile.typedTexts.emplace_back(field, value); break;
    case Field::Accelerate: profile.accelerate = value.starts_with('1'); break;
    case Field::FullScreen: profile.fullScreen = value.starts_with('1'); break;
    case Field::Boot: profile.boot = value == CdRomBoot ? BootDevice::CdRom : BootDevice::HardDisk; break;
    case Field::ExtraOptions: profile.extraOptions = Unescaped(value); break;
    case Field::Use64Bit:
    case Field::UsbMouse:
    case Field::HardDiskImage:
    case Field::CdImage:
    case Field::EmulatorFolder: break;
    }
}

// As many "key=piece" lines as the value needs for the store to read each back whole; an escape
// stays together with the character it stands for.
std::string KeyLines(std::string_view key, std::string_view value)
{
    // LongestLine leaves out the CR LF but not the key and its equals sign: for "ExtraOptions" 998
    // - 12 - 1 leaves 985 bytes a line.
    const std::size_t room = LineStore::LongestLine - key.size() - 1;
    std::string lines;
    std::size_t start = 0;
    do {
        std::size_t end = start;
        while (end < value.size()) {
            // With 984 of 985 bytes taken, an escape of two no longer fits and moves whole to the
            // next line.
            const std::size_t step = value[end] == Escape && end + 1 < value.size() ? 2 : 1;
            if (end + step - start > room)
                break;
            end += step;
        }
        lines += "\r\n" + std::string(key) + "=" + std::string(value.substr(start, end - start));
        start = end;
    } while (start < value.size());
    return lines;
}

} // namespace

std::string BuildProfileLines(const MachineSettings& settings)
{
    std::string lines;
    for (const ProfileKey& key : ProfileKeys)
        if (const auto value = StoredValue(settings, key.field))
            lines += KeyLines(key.name, *value);
    return lines;
}

ProfileLines ParseProfileLines(const std::vector<std::string>& lines)
{
    std::array<std::optional<std::string>, ProfileKeys.size()> values; // in the order of ProfileKeys
    for (const std::string& line : lines) {
        // Only the first equals sign separates, so a value may contain more of them.
        const auto equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string_view name = std::string_view(line).substr(0, equals);
        const auto key = std::find_if(ProfileKeys.begin(), ProfileKeys.end(),
                                      [&](const ProfileKey& entry) { return entry.name == name; });
        // Pieces are joined with nothing between them, as KeyLines cut them; the first one starts
        // from an empty string.
        if (key != ProfileKeys.end())
            values[key - ProfileKeys.begin()] =
                values[key - ProfileKeys.begin()].value_or("") + line.substr(equals + 1);
    }
    ProfileLines parsed;
    for (std::size_t position = 0; position < ProfileKeys.size(); ++position)
        if (values[position])
            Restore(parsed, ProfileKeys[position].field, *values[position]);
    return parsed;
}

} // namespace fendrel
