/*
 * Turns a std::runtime_error from the starter into an error dialog and false; other exceptions
 * pass through to the caller.
 */
#include "StartTool.h"

#include <stdexcept>

namespace fendrel {

bool StartTool(const ProcessStarter& start, UserDialogs& dialogs, const std::string& command)
{
    try {
        start(command);
        return true;
    } catch (const std::runtime_error& failure) {
        dialogs.Error(failure.what());
        return false;
    }
}

} // namespace fendrel
