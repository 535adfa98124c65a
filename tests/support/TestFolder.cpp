#include "TestFolder.h"

#include "ProgramLogs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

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

TestFolder::TestFolder()
{
    std::random_device random;
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        path_ = base / ("fendrel-test-" + std::to_string(random()));
        std::error_code error;
        if (std::filesystem::create_directory(path_, error))
            return;
    }
    throw std::runtime_error("no temporary folder");
}

TestFolder::~TestFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

bool TestFolder::Exists(const std::string& name) const { return std::filesystem::exists(PathOf(name)); }

std::string TestFolder::Read(const std::string& name) const { return ReadWholeFile(PathOf(name)); }

void TestFolder::Write(const std::string& name, const std::string& bytes) const
{
    std::ofstream out(PathOf(name), std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out)
        ADD_FAILURE() << "cannot write " << name;
}

std::string ReadWholeFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

WorkingFolder::WorkingFolder() : previous_(std::filesystem::current_path()) { std::filesystem::current_path(Path()); }

WorkingFolder::~WorkingFolder()
{
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
}

CacheFolder::CacheFolder() : wasSet_(std::getenv(CacheVariable) != nullptr)
{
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
