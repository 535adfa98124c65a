#pragma once

#include "CommandLine.h"
#include "HostConventions.h"
#include "MachineSettings.h"

#include <functional>
#include <string>

namespace fendrel {

// What LaunchMachine needs of its caller's user interface.
struct LaunchHooks {
    std::function<void(const std::string& text)> Refuse;      // shows the text, returns when acknowledged
    std::function<void()> Accepted;                           // the launch passed its drive check
    std::function<void(const std::string& commandLine)> Echo; // optional
};

// Starts a program; throws on a failed start.
using ProcessStarter = std::function<void(const CommandLine& commandLine)>;

// A control socket, when given, lets us ask the running emulator what it really got.
std::string BuildLaunchOptions(const MachineSettings& settings, const HostConventions& host = HostConventions::Native(),
                               const std::string& controlSocket = {});
CommandLine BuildCommandLine(const MachineSettings& settings, const HostConventions& host = HostConventions::Native(),
                             const std::string& controlSocket = {});
void LaunchMachine(const MachineSettings& settings, const LaunchHooks& hooks, const ProcessStarter& start,
                   const HostConventions& host = HostConventions::Native(), const std::string& controlSocket = {});

} // namespace fendrel
