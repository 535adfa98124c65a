/*
 * Supplies the path separator, program suffix, default folder and accelerator name, with Native
 * choosing the set at compile time.
 */
#include "machine/HostConventions.h"

namespace fendrel {

HostConventions HostConventions::Windows() { return {"\\", ".exe", "C:\\Program Files\\QEMU", "whpx"}; }

HostConventions HostConventions::Posix() { return {"/", "", "/usr/bin", "kvm"}; }

HostConventions HostConventions::Native()
{
#ifdef _WIN32
    return Windows();
#else
    return Posix();
#endif
}

} // namespace fendrel
