// TestDLL.
#include <cstdint>
#include <string>

#include "Frame.h"

DOVRAK_EXPORT(DovrakResult, TestDLL, (int32_t number)) {
    return dovrak::GuardExact([&] {
        std::string text = "Function Test Passed! ";
        text += static_cast<char>(static_cast<unsigned char>(48u + static_cast<std::uint32_t>(number)));
        text += " ball came through";
        return dovrak::ExactResult(text);
    });
}
