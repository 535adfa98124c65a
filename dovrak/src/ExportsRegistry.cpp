// ReadReg, WriteRegistry.
#include "dovrak/src/Frame.h"
#include "dovrak/src/Registry.h"

// Registry values read and written as text. Each export hands the same size constant to Guard and
// FixedResult, so change both together.
DOVRAK_EXPORT(DovrakResult, ReadReg, (const char* root, const char* subKey, const char* valueName))
{
    return dovrak::Guard(dovrak::RegistryBufferBytes, [&] {
        return dovrak::FixedResult(dovrak::ReadRegistryText(root, subKey, valueName), dovrak::RegistryBufferBytes);
    });
}

DOVRAK_EXPORT(DovrakResult, WriteRegistry,
              (const char* root, const char* subKey, const char* valueName, const char* kind, const char* data))
{
    return dovrak::Guard(dovrak::WriteResultBytes, [&] {
        // The text from WriteRegistryText reaches the caller through Outcome, cast into a result
        // of WriteResultBytes.
        return dovrak::FixedResult(
            dovrak::Outcome("Success", dovrak::WriteRegistryText(root, subKey, valueName, kind, data)),
            dovrak::WriteResultBytes);
    });
}
