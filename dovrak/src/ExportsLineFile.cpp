// The line-file store's exports.
#include "Frame.h"
#include "LineFile.h"

namespace {

// The status text of the three writers.
constexpr std::string_view kWritten = "0";

} // namespace

using dovrak::Arg;

DOVRAK_EXPORT(DovrakResult, OpenConfigGet, (const char* path, int32_t lineNumber)) {
    return dovrak::Guard(dovrak::kLineResultBytes, [&] {
        return dovrak::FixedResult(dovrak::ReadLine(path, lineNumber), dovrak::kLineResultBytes);
    });
}

DOVRAK_EXPORT(DovrakResult, OpenConfigPut,
              (const char* path, const char* v1, const char* v2, const char* v3, const char* v4,
               const char* v5, const char* v6)) {
    return dovrak::GuardExact([&] {
        dovrak::WriteLineFile(path, {Arg(v1), Arg(v2), Arg(v3), Arg(v4), Arg(v5), Arg(v6)});
        return dovrak::ExactResult(kWritten);
    });
}

DOVRAK_EXPORT(DovrakResult, MachineSave,
              (const char* path, const char* v1, const char* v2, const char* v3, const char* v4,
               int32_t, int32_t, int32_t)) {
    return dovrak::GuardExact([&] {
        dovrak::WriteLineFile(path, {Arg(v1), Arg(v2), Arg(v3), Arg(v4)});
        return dovrak::ExactResult(kWritten);
    });
}

DOVRAK_EXPORT(DovrakResult, SaveM,
              (const char* path, const char* code, const char* hdd, const char* cdrom, const char*)) {
    return dovrak::GuardExact([&] {
        // Each file is replaced as one step, so the profile is never left half written or gone.
        dovrak::WriteLineFile(path, {Arg(code)});
        dovrak::WriteLineFile("HDD.ini", {Arg(hdd)});
        dovrak::WriteLineFile("CDROM.ini", {Arg(cdrom)});
        return dovrak::ExactResult(kWritten);
    });
}
