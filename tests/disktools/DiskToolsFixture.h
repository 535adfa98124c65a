#pragma once

#include "Launch.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace fendrel::test {

// Stands in for the process start: keeps each command, or fails like a start with no program.
class RecordingStarter {
public:
    ProcessStarter Starter()
    {
        return [this](const std::string& command) {
            if (failAll)
                throw std::runtime_error("Failed to execute " + command + " : 2");
            commands.push_back(command);
        };
    }
    std::vector<std::string> commands;
    bool failAll = false;
};

} // namespace fendrel::test
