// What the runners start: RunApp's command line for the command interpreter, and the image tool's
// program path and argument list for QCreate and QConvert.
#pragma once

#include "shared/SplitWords.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dovrak {

// The first argument of a runner less its last two characters (its line end, unexamined).
std::string_view WithoutLineEnd(std::string_view text);

// A double quote, the command, a double quote.
std::string RunAppLine(std::string_view commandWithLineEnd);

// Words of a text in command-line form, read as Fendrel reads them.
using cmdline::SplitWords;

struct ProgramCall {
    std::string program;
    std::vector<std::string> arguments;
};

// <folder><qemuImg> create <image> <size>M
ProgramCall QCreateCall(std::string_view folderWithLineEnd, std::string_view imagePath, std::string_view sizeMegabytes,
                        std::string_view qemuImg);

// <folder><qemuImg> convert <input> <output>, the two image paths taken from `operands`; nothing
// when `operands` does not hold exactly two paths.
std::optional<ProgramCall> QConvertCall(std::string_view folderWithLineEnd, std::string_view operands,
                                        std::string_view qemuImg);

} // namespace dovrak
