#pragma once

#include <QByteArray>
#include <QTemporaryDir>

#include <string>

namespace fendrel::test {

// An empty temporary folder made the user's cache folder ($XDG_CACHE_HOME) for the object's
// lifetime, so the logs of started programs stay out of the real one.
class CacheFolder {
public:
    CacheFolder();
    ~CacheFolder();
    CacheFolder(const CacheFolder&) = delete;
    CacheFolder& operator=(const CacheFolder&) = delete;

    std::string Path() const;
    std::string LogFolder() const; // where the program logs go

private:
    QTemporaryDir folder_;
    QByteArray previous_;
    bool wasSet_;
};

} // namespace fendrel::test
