// The line-file store's exports.
#include <string>

#include "dovrak/src/Frame.h"
#include "dovrak/src/LineFile.h"

namespace {

// The writers' status text: "0" when every file was written, otherwise the system's error number
// (errno, GetLastError) of the first file that could not be written, in decimal.
DovrakResult Status(int error) { return dovrak::ExactResult(std::to_string(error)); }

} // namespace

using dovrak::Arg;

DOVRAK_EXPORT(DovrakResult, OpenConfigGet, (const char* path, int32_t lineNumber))
{
    return dovrak::Guard(dovrak::LineResultBytes, [&] {
        return dovrak::FixedResult(dovrak::ReadLine(path, lineNumber), dovrak::LineResultBytes);
    });
}

DOVRAK_EXPORT(DovrakResult, OpenConfigPut,
              (const char* path, const char* v1, const char* v2, const char* v3, const char* v4, const char* v5,
               const char* v6))
{
    return dovrak::GuardExact([&] {
        return Status(dovrak::WriteLineFile(path, {Arg(v1), Arg(v2), Arg(v3), Arg(v4), Arg(v5), Arg(v6)}));
    });
}

DOVRAK_EXPORT(DovrakResult, MachineSave,
              (const char* path, const char* v1, const char* v2, const char* v3, const char* v4, int32_t, int32_t,
               int32_t))
{
    return dovrak::GuardExact([&] {
        return Status(dovrak::WriteLineFile(path, {Arg(v1), Arg(v2), Arg(v3), Arg(v4)}));
    });
}

DOVRAK_EXPORT(DovrakResult, SaveM,
              (const char* path, const char* code, const char* hdd, const char* cdrom, const char*))
{
    return dovrak::GuardExact([&] {
        // Each file is replaced as one step, so the profile is never left half written or gone; a
        // file that cannot be written does not stop the next one.
        int errors[3] = {dovrak::WriteLineFile(path, {Arg(code)}), dovrak::WriteLineFile("HDD.ini", {Arg(hdd)}),
                         dovrak::WriteLineFile("CDROM.ini", {Arg(cdrom)})};
        for (int error : errors)
            if (error != 0)
                return Status(error);
        return Status(0);
    });
}
