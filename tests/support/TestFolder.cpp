/*
 * Gives tests a private folder on disk, with helpers that read and write raw bytes in it by UTF-8
 * name. WorkingFolder builds on it by also making that folder the process's current one, and goes
 * back to the previous one before the base class removes it.
 */
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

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
        // False for a name already taken as well as for an error, so an existing folder is never
        // adopted; either way another random number is tried, up to 100 times.
        if (std::filesystem::create_directory(path_, error))
            return;
    }
    throw std::runtime_error("no temporary folder");
}

TestFolder::~TestFolder()
{
    std::error_code ignored;
    // Gives the owner's rights back first, since remove_all could not empty the folder without
    // them. Errors are dropped because a destructor must not throw.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::string TextOfPath(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::filesystem::path PathOfText(const std::string& text) { return std::u8string(text.begin(), text.end()); }

bool TestFolder::Exists(const std::string& name) const { return std::filesystem::exists(PathOfText(PathOf(name))); }

std::string TestFolder::Read(const std::string& name) const { return ReadWholeFile(PathOf(name)); }

void TestFolder::Write(const std::string& name, const std::string& bytes) const
{
    std::ofstream out(PathOfText(PathOf(name)), std::ios::binary | std::ios::trunc);
    out << bytes;
    // A failed open also leaves the stream in a failed state, so this check covers it.
    if (!out)
        ADD_FAILURE() << "cannot write " << name;
}

std::string ReadWholeFile(const std::string& path)
{
#ifdef _WIN32
    // On Windows with every kind of access shared: a file just renamed into place is still open, for
    // deleting, in the program that renamed it, and a reader that shared less could not open it.
    HANDLE file =
        CreateFileW(PathOfText(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return {};
    std::string bytes;
    char buffer[4096];
    DWORD got = 0;
    // At the end of the file ReadFile succeeds with 0 bytes, which ends the loop: 10000 bytes
    // arrive as 4096, 4096 and 1808.
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0)
        bytes.append(buffer, got);
    CloseHandle(file);
    return bytes;
#else
    std::ifstream file(PathOfText(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
#endif
}

WorkingFolder::WorkingFolder() : previous_(std::filesystem::current_path())
{
    std::filesystem::current_path(PathOfText(Path()));
}

WorkingFolder::~WorkingFolder()
{
    // Runs before the base destructor; Windows does not delete a folder that is still a process's
    // current one.
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
}

} // namespace fendrel::test
