// TestDLL, WhoAmI, apppath, the message boxes and PlayWav.
#include <cstdint>
#include <string>

#include "Frame.h"
#include "Identity.h"
#include "Os.h"

using dovrak::kIdentityResultBytes;

DOVRAK_EXPORT(DovrakResult, TestDLL, (int32_t number))
{
    return dovrak::GuardExact([&] { return dovrak::ExactResult(dovrak::TestSentence(number)); });
}

DOVRAK_EXPORT(DovrakResult, WhoAmI, (int32_t)) { return dovrak::FixedResult(dovrak::kBanner, kIdentityResultBytes); }

DOVRAK_EXPORT(DovrakResult, apppath, (void))
{
    return dovrak::Guard(kIdentityResultBytes, [] {
        return dovrak::FixedResult(dovrak::ProgramFolder(dovrak::os::ExecutablePath(), dovrak::os::kPathSeparator),
                                   kIdentityResultBytes);
    });
}

namespace {

DovrakResult Box(const char* message, const char* caption, unsigned style)
{
    return dovrak::Guard(kIdentityResultBytes, [&] {
        int button = dovrak::os::ShowMessageBox(message, caption, style);
        return dovrak::FixedResult(std::to_string(button), kIdentityResultBytes);
    });
}

} // namespace

DOVRAK_EXPORT(DovrakResult, sMessageOK, (const char* message, const char* caption)) { return Box(message, caption, 0); }

DOVRAK_EXPORT(DovrakResult, sMessageOkCancel, (const char* message, const char* caption))
{
    return Box(message, caption, 1);
}

DOVRAK_EXPORT(DovrakResult, PlayWav, (const char* soundName))
{
    return dovrak::GuardExact(
        [&] { return dovrak::ExactResult(dovrak::Outcome("OK", dovrak::os::PlaySoundAsync(soundName))); });
}
