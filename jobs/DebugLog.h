#pragma once

#include <string>

namespace fendrel {

// The debug window as the flows write to it.
class DebugLog {
public:
    virtual ~DebugLog() = default;
    // Shows the window when hidden and appends a line. The debug window's own published name for
    // it, kept as it is (lower case).
    virtual void print(const std::string& text) = 0;
    // Appends a line as print does but leaves a hidden window hidden: news that all went well
    // should not bring back a window the user closed.
    virtual void Note(const std::string& text) = 0;
};

} // namespace fendrel
