#include "platform/HypervisorPlatform.h"

#include <windows.h>

#include <winhvplatformdefs.h>

namespace fendrel::platform {

HypervisorPlatform AskHypervisorPlatform()
{
#ifdef _WIN64
    // A system library, looked for only where Windows keeps its own and beside the program: never in
    // the working folder or along PATH, where anybody's file of the name could answer for it.
    HMODULE library = LoadLibraryExW(L"WinHvPlatform.dll", nullptr,
                                     LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!library)
        return GetLastError() == ERROR_MOD_NOT_FOUND ? HypervisorPlatform::NotTurnedOn
                                                     : HypervisorPlatform::NotAnswered;
    using GetCapability = HRESULT(WINAPI*)(WHV_CAPABILITY_CODE, void*, UINT32, UINT32*);
    const auto getCapability =
        reinterpret_cast<GetCapability>(reinterpret_cast<void*>(GetProcAddress(library, "WHvGetCapability")));
    WHV_CAPABILITY capability{};
    UINT32 written = 0;
    HypervisorPlatform answer = HypervisorPlatform::NotAnswered;
    if (getCapability &&
        SUCCEEDED(getCapability(WHvCapabilityCodeHypervisorPresent, &capability, sizeof capability, &written)))
        answer = capability.HypervisorPresent ? HypervisorPlatform::Usable : HypervisorPlatform::NoVirtualisation;
    FreeLibrary(library);
    return answer;
#else
    // The platform's library is 64-bit only: a 32-bit program cannot load it, even where Windows
    // offers it to a 64-bit emulator.
    return HypervisorPlatform::NotAnswered;
#endif
}

} // namespace fendrel::platform
