/*
 * Runs the given work at once and turns a std::exception into an error dialog.
 */
#include "flows/ReportErrors.h"

#include <exception>

namespace fendrel {

void ReportErrors(UserDialogs& dialogs, const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::exception& error) {
        dialogs.Error(error.what());
    }
}

} // namespace fendrel
