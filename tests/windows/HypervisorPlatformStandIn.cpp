// A stand-in for Windows' hypervisor platform library, built as WinHvPlatform.dll: its
// WHvGetCapability says whether a hypervisor is present as the file "WinHvPlatform.answer" beside
// it says, "present" or "absent"; any other answer is a failed call.
#include <windows.h>

#include <winhvplatformdefs.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::string Answer()
{
    HMODULE self = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&Answer), &self);
    char path[MAX_PATH] = {};
    GetModuleFileNameA(self, path, MAX_PATH);
    std::ifstream file(std::filesystem::path(path).replace_extension(".answer"));
    std::string answer;
    file >> answer;
    return answer;
}

} // namespace

extern "C" __declspec(dllexport) HRESULT WINAPI
    WHvGetCapability(WHV_CAPABILITY_CODE code, void* buffer, UINT32 size, UINT32* written)
{
    const std::string answer = Answer();
    if (code != WHvCapabilityCodeHypervisorPresent || size < sizeof(BOOL) ||
        (answer != "present" && answer != "absent"))
        return E_FAIL;
    *static_cast<BOOL*>(buffer) = answer == "present";
    if (written)
        *written = sizeof(BOOL);
    return S_OK;
}
