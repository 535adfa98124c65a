#pragma once

#include "machine/HypervisorPlatform.h"

namespace fendrel::platform {

// Asks the platform's library, loaded for the question and let go after it.
HypervisorPlatform AskHypervisorPlatform();

} // namespace fendrel::platform
