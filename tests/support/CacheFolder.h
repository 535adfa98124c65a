#pragma once

#include "tests/support/TestFolder.h"

#include <string>

namespace fendrel::test {

// A test folder made the user's cache folder for the object's lifetime, so the logs of started
// programs stay out of the real one.
class CacheFolder : public TestFolder {
public:
    CacheFolder();
    ~CacheFolder();

    std::string LogFolder() const; // where the program logs go

private:
    std::string previous_;
    bool wasSet_;
};

} // namespace fendrel::test
