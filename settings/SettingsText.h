#pragma once

#include <string>
#include <string_view>

// The settings files hold the program's texts as UTF-8. Files written by earlier versions on
// Windows hold the system's legacy code page instead, and keep their letters when read.
namespace fendrel {

// Whether the bytes are well-formed UTF-8: no stray or missing continuation byte, no overlong
// form, no surrogate, nothing beyond U+10FFFF.
bool IsUtf8(std::string_view bytes);

// Makes text in the system's legacy code page UTF-8.
using LegacyDecoder = std::string (*)(std::string_view legacyText);

// A line of a settings file as the program's text. The whole file decides: UTF-8 throughout, its
// lines are taken as they are; otherwise they are legacy text, taken through fromLegacy.
std::string SettingsLineText(std::string_view line, std::string_view wholeFile, LegacyDecoder fromLegacy);

} // namespace fendrel
