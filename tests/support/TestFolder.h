#pragma once

#include <filesystem>
#include <string>

namespace fendrel::test {

// A path as UTF-8 text, and back.
std::string TextOfPath(const std::filesystem::path& path);
std::filesystem::path PathOfText(const std::string& text);

// A fresh empty folder under the system's temporary folder, removed with everything in it, even
// after a test took its own rights to it away. The one temporary folder of every tier, Dovrak's
// too; WorkingFolder and CacheFolder give it its two other uses. Names and paths are UTF-8, as the
// program's texts are, on Windows too.
class TestFolder {
public:
    TestFolder();
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    std::string Path() const { return TextOfPath(path_); }
    std::string PathOf(const std::string& name) const { return TextOfPath(path_ / PathOfText(name)); }
    std::string operator/(const std::string& name) const { return PathOf(name); }

    bool Exists(const std::string& name) const;
    std::string Read(const std::string& name) const; // the raw bytes; empty when missing
    void Write(const std::string& name, const std::string& bytes) const;

private:
    std::filesystem::path path_;
};

// The whole file's bytes; empty when it is missing.
std::string ReadWholeFile(const std::string& path);

// A test folder made the current working folder for the object's lifetime, since the settings
// files are read and written there.
class WorkingFolder : public TestFolder {
public:
    WorkingFolder();
    ~WorkingFolder();

private:
    std::filesystem::path previous_;
};

} // namespace fendrel::test
