// RunApp through the command interpreter; QCreate and QConvert start qemu-img directly, so no
// image path can smuggle in a command. Each waits for its command to end.
#include "dovrak/src/Frame.h"
#include "dovrak/src/Os.h"
#include "dovrak/src/Runners.h"

using dovrak::Arg;

namespace {

DovrakResult Finished(const std::string& failure) { return dovrak::ExactResult(dovrak::Outcome("Finished", failure)); }

DovrakResult Run(const dovrak::ProgramCall& call)
{
    return Finished(dovrak::os::RunProgram(call.program, call.arguments));
}

} // namespace

DOVRAK_EXPORT(DovrakResult, RunApp, (const char* commandWithLineEnd, int32_t))
{
    return dovrak::GuardExact(
        [&] { return Finished(dovrak::os::RunCommandLine(dovrak::RunAppLine(Arg(commandWithLineEnd)))); });
}

DOVRAK_EXPORT(DovrakResult, QCreate, (const char* folderWithLineEnd, const char* imagePath, const char* sizeMegabytes))
{
    return dovrak::GuardExact([&] {
        return Run(
            dovrak::QCreateCall(Arg(folderWithLineEnd), Arg(imagePath), Arg(sizeMegabytes), dovrak::os::QemuImg));
    });
}

DOVRAK_EXPORT(DovrakResult, QConvert, (const char* folderWithLineEnd, const char* operands))
{
    return dovrak::GuardExact([&] {
        auto call = dovrak::QConvertCall(Arg(folderWithLineEnd), Arg(operands), dovrak::os::QemuImg);
        if (!call)
            return Finished("the operand must name an input and an output image");
        return Run(*call);
    });
}
