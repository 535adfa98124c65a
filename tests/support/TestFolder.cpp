#include "TestFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace fendrel::test {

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
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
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

} // namespace fendrel::test
