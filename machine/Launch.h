#pragma once

#include "machine/CommandLine.h"
#include "machine/HostConventions.h"
#include "machine/MachineSettings.h"

#include <functional>
#include <string>

namespace fendrel {

// What a launch decided: refused with a text for the user, or the line to start.
struct LaunchDecision {
    std::string refusal; // the launch goes on only when this is empty
    CommandLine line{""};
    std::string bootImage; // the slot image the line boots; empty when it boots none of the slots

    bool Refused() const { return !refusal.empty(); }
};

// Whether a file is at the path.
using FileCheck = std::function<bool(const std::string& path)>;

// A control socket, when given, lets us ask the running emulator what it really got.
std::string BuildLaunchOptions(const MachineSettings& settings, const HostConventions& host = HostConventions::Native(),
                               const std::string& controlSocket = {});
CommandLine BuildCommandLine(const MachineSettings& settings, const HostConventions& host = HostConventions::Native(),
                             const std::string& controlSocket = {});

// The launch up to the start: the drive check, then the line to start. A disk or CD path with a
// wildcard that names no file is an empty slot here, such as the first start's "*.qcow2".
LaunchDecision LaunchMachine(const MachineSettings& settings, const FileCheck& fileExists,
                             const HostConventions& host = HostConventions::Native(),
                             const std::string& controlSocket = {});

} // namespace fendrel
