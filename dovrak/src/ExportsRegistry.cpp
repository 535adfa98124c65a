// ReadReg, WriteRegistry.
#include "Frame.h"
#include "Registry.h"

DOVRAK_EXPORT(DovrakResult, ReadReg, (const char* root, const char* subKey, const char* valueName))
{
    return dovrak::Guard(dovrak::kRegistryBufferBytes, [&] {
        return dovrak::FixedResult(dovrak::ReadRegistryText(root, subKey, valueName), dovrak::kRegistryBufferBytes);
    });
}

DOVRAK_EXPORT(DovrakResult, WriteRegistry,
              (const char* root, const char* subKey, const char* valueName, const char* kind, const char* data))
{
    return dovrak::Guard(dovrak::kWriteResultBytes, [&] {
        return dovrak::FixedResult(
            dovrak::Outcome("Success", dovrak::WriteRegistryText(root, subKey, valueName, kind, data)),
            dovrak::kWriteResultBytes);
    });
}
