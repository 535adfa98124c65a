#pragma once

namespace fendrel::platform {

// The variable's value when it is an absolute path; nothing when it is unset, empty or relative.
const char* AbsolutePathIn(const char* variable);

} // namespace fendrel::platform
