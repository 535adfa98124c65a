// Prints the version text of its own file.
#include "platform/ProgramInfo.h"

#include <cstdio>

int main()
{
    std::puts(fendrel::platform::VersionText().c_str());
    return 0;
}
