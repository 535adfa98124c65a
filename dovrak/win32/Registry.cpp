// Windows: the registry itself.
#include <windows.h>

#include "dovrak/src/Os.h"
#include "dovrak/win32/SystemError.h"

namespace dovrak::os {

namespace {

// RootKey::None, or a value outside the enum, gives a null handle.
HKEY RootHandle(RootKey root)
{
    switch (root) {
    case RootKey::ClassesRoot: return HKEY_CLASSES_ROOT;
    case RootKey::LocalMachine: return HKEY_LOCAL_MACHINE;
    case RootKey::CurrentUser: return HKEY_CURRENT_USER;
    case RootKey::CurrentConfig: return HKEY_CURRENT_CONFIG;
    case RootKey::None: break;
    }
    return nullptr;
}

} // namespace

// False covers a missing key, a missing value and data longer than capacity alike; type and size
// are written only on success.
bool RegistryQuery(RootKey root, const char* subKey, const char* valueName, std::uint32_t& type, unsigned char* data,
                   std::uint32_t capacity, std::uint32_t& size)
{
    HKEY key = nullptr;
    RegOpenKeyA(RootHandle(root), subKey, &key); // on failure the key stays null
    // The call reads bytes as the room in data and overwrites it with the value's length, so
    // capacity itself stays unchanged.
    DWORD kind = 0, bytes = capacity;
    // With a null key this call fails too, so a key that did not open needs no check of its own.
    LONG status = RegQueryValueExA(key, valueName, nullptr, &kind, data, &bytes);
    if (key)
        RegCloseKey(key);
    if (status != ERROR_SUCCESS)
        return false;
    type = kind;
    size = bytes;
    return true;
}

std::string RegistrySet(RootKey root, const char* subKey, const char* valueName, std::uint32_t type,
                        const unsigned char* data, std::uint32_t size)
{
    HKEY key = nullptr;
    LONG status = RegCreateKeyA(RootHandle(root), subKey, &key);
    if (status != ERROR_SUCCESS)
        return "the key could not be created: " + SystemErrorText(status);
    // Neither the flush nor the close touches status, so the check after them still judges this
    // write.
    status = RegSetValueExA(key, valueName, 0, type, data, size);
    RegFlushKey(key);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS)
        return "the value could not be written: " + SystemErrorText(status);
    return {};
}

} // namespace dovrak::os
