#include "qt/app/ApplicationStart.h"

#include <fontconfig/fontconfig.h>

#include <thread>

namespace fendrel {

std::unique_ptr<QApplication> StartApplication(int& argc, char* argv[])
{
    // Qt's font database loads the same configuration on first use; once this has, that is
    // immediate. Were Qt first, fontconfig keeps one of the two loads.
    std::thread fontConfiguration([] { FcInit(); });
    auto application = std::make_unique<QApplication>(argc, argv);
    fontConfiguration.join();
    return application;
}

} // namespace fendrel
