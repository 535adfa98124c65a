/*
 * Reads the running program's version note through its /proc link.
 */
#include "platform/posix/ElfVersionNote.h"

namespace fendrel::platform {

std::optional<ProgramVersion> ReadOwnVersion() { return ReadVersionNote("/proc/self/exe"); }

} // namespace fendrel::platform
