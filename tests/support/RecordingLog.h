#pragma once

#include "jobs/DebugLog.h"

#include <string>
#include <vector>

namespace fendrel::test {

// A debug log that writes down what it was given; quiet notes are marked as such.
class RecordingLog : public DebugLog {
public:
    void print(const std::string& text) override { lines.push_back(text); }
    void Note(const std::string& text) override { lines.push_back("(quiet) " + text); }
    std::vector<std::string> lines;
};

} // namespace fendrel::test
