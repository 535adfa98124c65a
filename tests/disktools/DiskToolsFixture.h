#pragma once

#include "DebugLog.h"
#include "Launch.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace fendrel::test {

// Keeps the lines the tools print to the debug window.
class RecordingLog : public DebugLog {
public:
    void print(const std::string& text) override { lines.push_back(text); }
    std::vector<std::string> lines;
};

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
