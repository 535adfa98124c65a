/*
 * Redirects the user's cache folder by changing an environment variable of the whole process,
 * which programs started meanwhile inherit. Objects whose lifetimes overlap must end in reverse
 * order, or an older value comes back too early.
 */
#include "tests/support/CacheFolder.h"

#include "platform/ProgramLogs.h"

#include <cstdlib>

namespace fendrel::test {

namespace {

#ifdef _WIN32
constexpr const char* CacheVariable = "LOCALAPPDATA";
void SetVariable(const char* name, const std::string& value) { _putenv_s(name, value.c_str()); }
void UnsetVariable(const char* name) { _putenv_s(name, ""); }
#else
constexpr const char* CacheVariable = "XDG_CACHE_HOME";
void SetVariable(const char* name, const std::string& value) { setenv(name, value.c_str(), 1); }
void UnsetVariable(const char* name) { unsetenv(name); }
#endif

} // namespace

CacheFolder::CacheFolder() : wasSet_(std::getenv(CacheVariable) != nullptr)
{
    // Copied before the change, since setting a variable may invalidate the pointer getenv gave.
    if (wasSet_)
        previous_ = std::getenv(CacheVariable);
    SetVariable(CacheVariable, Path());
}

CacheFolder::~CacheFolder()
{
    if (wasSet_)
        SetVariable(CacheVariable, previous_);
    else
        UnsetVariable(CacheVariable);
}

std::string CacheFolder::LogFolder() const { return platform::LogFolder().string(); }

} // namespace fendrel::test
