#include "CacheFolder.h"

#include <stdexcept>

namespace fendrel::test {

CacheFolder::CacheFolder()
    : previous_(qgetenv("XDG_CACHE_HOME")), wasSet_(qEnvironmentVariableIsSet("XDG_CACHE_HOME"))
{
    if (!folder_.isValid())
        throw std::runtime_error("cannot create a temporary cache folder");
    qputenv("XDG_CACHE_HOME", folder_.path().toUtf8());
}

CacheFolder::~CacheFolder()
{
    if (wasSet_)
        qputenv("XDG_CACHE_HOME", previous_);
    else
        qunsetenv("XDG_CACHE_HOME");
}

std::string CacheFolder::Path() const { return folder_.path().toStdString(); }

std::string CacheFolder::LogFolder() const { return Path() + "/fendrel/logs"; }

} // namespace fendrel::test
