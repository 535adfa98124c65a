#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fendrel::platform {

// A child that could not be created; what() is "Failed to execute <line> : <system error code>".
class StartProcessError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Starts the program named by the first element of commandLine and returns at once. The child
// inherits the working folder and environment, and outlives us.
void StartProcess(const std::string& commandLine);

// Blanks separate arguments; double quotes group and are removed ("" is one empty argument).
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

} // namespace fendrel::platform
