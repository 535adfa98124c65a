#pragma once

#include "platform/Process.h"

#include <optional>
#include <string>
#include <string_view>

namespace fendrel {

// The file name that ends a path: "qemu-img" of "/usr/bin/qemu-img" or "C:\QEMU\qemu-img".
std::string FileNameOf(std::string_view path);

// What a program wrote, as the user reads it: qemu-img's progress counts and harmless noise
// (modules that are not installed, sound drivers that are not there) left out, each line
// trimmed at its end, blank lines dropped.
std::string OutputText(std::string_view log);

// The last "(NN.NN/100%)" that qemu-img -p wrote, in whole percent; nothing before the first.
std::optional<int> LatestProgress(std::string_view log);

// "exit status 1", or "signal 9" for a program ended by a signal.
std::string EndText(const platform::ProcessEnd& end);

std::string MissingProgramText(const std::string& program, const std::string& folder);

// How one run of a program went.
struct JobOutcome {
    std::string program; // its file name, and the run's name when it has one
    platform::ProcessEnd end;
    std::string output; // OutputText of its log

    bool Succeeded() const { return end.Succeeded(); }
    // "qemu-img ended with exit status 1", followed by ": " and the output when there is some.
    std::string Summary() const;
    // What the user is shown when it failed: the program's own text, or how it ended when it
    // wrote nothing.
    std::string FailureText() const;
};

} // namespace fendrel
