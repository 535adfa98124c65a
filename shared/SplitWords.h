#pragma once

#include <string>
#include <string_view>
#include <vector>

// Compiled into both Fendrel and Dovrak, which read command-line text by the same rule.
namespace cmdline {

// The words of a text in command-line form: blanks and tabs separate, double quotes group and are
// removed ("" is one empty word), an unclosed quote runs to the end.
std::vector<std::string> SplitWords(std::string_view text);

} // namespace cmdline
