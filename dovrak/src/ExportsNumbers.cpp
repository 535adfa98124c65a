// Hex2Dec, dectoHex, dec2Bin.
#include "dovrak/src/Frame.h"
#include "dovrak/src/Numbers.h"

// Number conversions returned as text of exact size. The two that take text pass it through Arg
// inside GuardExact; dec2Bin takes an integer and runs without a guard.
DOVRAK_EXPORT(DovrakResult, Hex2Dec, (const char* hexText))
{
    return dovrak::GuardExact([&] { return dovrak::ExactResult(dovrak::HexToDecimal(dovrak::Arg(hexText))); });
}

DOVRAK_EXPORT(DovrakResult, dectoHex, (const char* numberText))
{
    return dovrak::GuardExact([&] { return dovrak::ExactResult(dovrak::DecimalToHex(dovrak::Arg(numberText))); });
}

DOVRAK_EXPORT(DovrakResult, dec2Bin, (int32_t number))
{
    return dovrak::ExactResult(dovrak::EightBinaryDigits(number));
}
