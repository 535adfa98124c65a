// TestDLL, WhoAmI, apppath, the message boxes and PlayWav.
#include <cstdint>
#include <string>

#include "dovrak/src/Frame.h"
#include "dovrak/src/Identity.h"
#include "dovrak/src/Os.h"

using dovrak::IdentityResultBytes;

// Exports that answer with text about the library, the program's folder, a pressed button or a
// started sound. Answers of fixed size pass IdentityResultBytes to FixedResult, and to Guard where
// one is used; TestDLL and PlayWav pair GuardExact with ExactResult instead.
DOVRAK_EXPORT(DovrakResult, TestDLL, (int32_t number))
{
    return dovrak::GuardExact([&] { return dovrak::ExactResult(dovrak::TestSentence(number)); });
}

DOVRAK_EXPORT(DovrakResult, WhoAmI, (int32_t)) { return dovrak::FixedResult(dovrak::Banner, IdentityResultBytes); }

DOVRAK_EXPORT(DovrakResult, apppath, (void))
{
    return dovrak::Guard(IdentityResultBytes, [] {
        return dovrak::FixedResult(dovrak::ProgramFolder(dovrak::os::ExecutablePath(), dovrak::os::PathSeparator),
                                   IdentityResultBytes);
    });
}

namespace {

// Returns the button number as decimal text. On POSIX "1" is OK, "2" is Cancel or a closed
// OK/Cancel box, and "0" means no dialog gave an answer, as without a desktop.
DovrakResult Box(const char* message, const char* caption, unsigned style)
{
    return dovrak::Guard(IdentityResultBytes, [&] {
        int button = dovrak::os::ShowMessageBox(message, caption, style);
        return dovrak::FixedResult(std::to_string(button), IdentityResultBytes);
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
    // On POSIX this returns once the player has started, not when the sound ends; a null name
    // plays nothing and gives no failure text.
    return dovrak::GuardExact(
        [&] { return dovrak::ExactResult(dovrak::Outcome("OK", dovrak::os::PlaySoundAsync(soundName))); });
}
