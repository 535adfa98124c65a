#pragma once

#include <QTemporaryDir>

#include <string>

namespace fendrel::test {

// An empty temporary folder made the current working folder for the object's lifetime, since the
// settings files are read and written there.
class WorkingFolder {
public:
    WorkingFolder();
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    std::string Path() const;
    std::string PathOf(const std::string& fileName) const;

    bool Exists(const std::string& fileName) const;
    std::string Read(const std::string& fileName) const; // the raw bytes; empty when missing
    void Write(const std::string& fileName, const std::string& bytes) const;

private:
    QTemporaryDir folder_;
    std::string previous_;
};

} // namespace fendrel::test
