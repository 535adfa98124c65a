#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace fendrel {

// What config.ini keeps.
enum class ConfigValue {
    Top,
    Left,
    Use64Bit,
    EmulatorFolder,
    FormerUsbPlace,
    UsbMouse,
    EndMarker,
};

struct ConfigLine {
    ConfigValue value;
    int position; // its line, from 1: where the writer puts it and the reader finds it
    // What it reads as while there is no config.ini, and what the writer puts on a line that holds
    // no setting; nothing where the field keeps what it has.
    std::optional<std::string_view> initial;
};

// The lines of config.ini, in their order. The writer puts all seven; the six-line form of older
// versions lacks the empty line 5, so that its USB flag sits on line 5 and its end marker on line 6.
inline constexpr std::array<ConfigLine, 7> ConfigLines{{
    {ConfigValue::Top, 1, std::nullopt},            // the main window's top in pixels, read by its digits
    {ConfigValue::Left, 2, std::nullopt},           // its left, likewise
    {ConfigValue::Use64Bit, 3, "0"},                // "1" when the 64-bit emulator is used
    {ConfigValue::EmulatorFolder, 4, std::nullopt}, // the QEMU base folder as shown
    {ConfigValue::FormerUsbPlace, 5, ""},           // empty; the six-line form's USB flag
    {ConfigValue::UsbMouse, 6, "0"},                // "1" when the USB mouse is on
    {ConfigValue::EndMarker, 7, "EOF"},             // never read but to tell the six-line form
}};

constexpr const ConfigLine& ConfigLineOf(ConfigValue value) { return ConfigLines[static_cast<std::size_t>(value)]; }

static_assert(
    [] {
        for (std::size_t position = 0; position < ConfigLines.size(); ++position)
            if (static_cast<std::size_t>(ConfigLines[position].value) != position ||
                ConfigLines[position].position != static_cast<int>(position) + 1)
                return false;
        return true;
    }(),
    "config.ini's lines are listed in the order of ConfigValue and of the file");

} // namespace fendrel
