/*
 * Moves the process into a fresh temporary folder and back again, and reads and writes files there
 * as raw bytes. The current folder belongs to the whole process, so relative paths in the code
 * under test land here while the object lives.
 */
#include "WorkingFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fendrel::test {

WorkingFolder::WorkingFolder() : previous_(std::filesystem::current_path().string())
{
    // Checked before the move, so a failure leaves the current folder as it was.
    if (!folder_.isValid())
        throw std::runtime_error("cannot create a temporary working folder");
    std::filesystem::current_path(Path());
}

WorkingFolder::~WorkingFolder()
{
    // The body runs before folder_ is destroyed, so the process has left the folder when
    // QTemporaryDir removes it.
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
}

std::string WorkingFolder::Path() const { return folder_.path().toStdString(); }

std::string WorkingFolder::PathOf(const std::string& fileName) const { return Path() + "/" + fileName; }

bool WorkingFolder::Exists(const std::string& fileName) const
{
    return std::filesystem::exists(PathOf(fileName));
}

std::string WorkingFolder::Read(const std::string& fileName) const
{
    std::ifstream in(PathOf(fileName), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WorkingFolder::Write(const std::string& fileName, const std::string& bytes) const
{
    std::ofstream out(PathOf(fileName), std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out)
        ADD_FAILURE() << "cannot write " << fileName;
}

} // namespace fendrel::test
