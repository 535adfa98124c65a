#include "platform/HypervisorPlatform.h"

namespace fendrel::platform {

// Windows' hypervisor has no library here.
HypervisorPlatform AskHypervisorPlatform() { return HypervisorPlatform::NotTurnedOn; }

} // namespace fendrel::platform
