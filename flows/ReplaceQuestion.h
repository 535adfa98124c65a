#pragma once

#include "flows/UserDialogs.h"

#include <string>

namespace fendrel {

// Before a tool writes an image: true when nothing is at the path, or when the user says Yes to
// replacing what is there (No being the default).
bool MayReplace(UserDialogs& dialogs, const std::string& path);

} // namespace fendrel
