#include "flows/ReplaceQuestion.h"

#include "platform/ProgramInfo.h"

namespace fendrel {

// qemu-img create and convert truncate whatever is there without a word.
bool MayReplace(UserDialogs& dialogs, const std::string& path)
{
    return !platform::FileExists(path) || dialogs.Ask(path + " already exists. Replace it?");
}

} // namespace fendrel
