// RunApp, QCreate, QConvert: a command line through the command interpreter, waited for.
#include "Frame.h"
#include "Os.h"
#include "Runners.h"

using dovrak::Arg;

namespace {

DovrakResult Run(const std::string& line) {
    dovrak::os::RunCommandLine(line);
    return dovrak::ExactResult("Finished");
}

DovrakResult Finished() noexcept { return dovrak::ExactResult("Finished"); }

} // namespace

DOVRAK_EXPORT(DovrakResult, RunApp, (const char* commandWithLineEnd, int32_t)) {
    try {
        return Run(dovrak::RunAppLine(Arg(commandWithLineEnd)));
    } catch (...) {
        return Finished();
    }
}

DOVRAK_EXPORT(DovrakResult, QCreate,
              (const char* folderWithLineEnd, const char* imagePath, const char* sizeMegabytes)) {
    try {
        return Run(dovrak::QCreateLine(Arg(folderWithLineEnd), Arg(imagePath), Arg(sizeMegabytes),
                                       dovrak::os::kQemuImgCreate));
    } catch (...) {
        return Finished();
    }
}

DOVRAK_EXPORT(DovrakResult, QConvert, (const char* folderWithLineEnd, const char* operands)) {
    try {
        return Run(dovrak::QConvertLine(Arg(folderWithLineEnd), Arg(operands),
                                        dovrak::os::kQemuImgConvert));
    } catch (...) {
        return Finished();
    }
}
