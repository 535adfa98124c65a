// The number readers and base conversions on any text: results keep their form, and agree with
// the C library where both apply.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "dovrak/src/Numbers.h"

namespace {

bool AllOf(std::string_view s, std::string_view allowed)
{
    return s.find_first_not_of(allowed) == std::string_view::npos;
}

void Check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    text = text.substr(0, text.find('\0')); // texts arrive zero-terminated

    // Hex2Dec: decimal digits without leading zeros, or empty outside the range.
    std::string dec = dovrak::HexToDecimal(text);
    if (text.size() > dovrak::HexMaxDigits)
        Check(dec.empty());
    if (!dec.empty()) {
        Check(AllOf(dec, "0123456789"));
        Check(dec == "0" || dec[0] != '0');
        Check(dec.size() <= 16);
    }
    if (text.size() <= 12 && AllOf(text, "0123456789abcdefABCDEF")) {
        unsigned long long expected = text.empty() ? 0 : std::strtoull(text.c_str(), nullptr, 16);
        Check(dec == std::to_string(expected));
    }

    // dectoHex: "-"? and upper-case digits, "00" for zero, or empty for a value that is not finite.
    std::string hex = dovrak::DecimalToHex(text);
    double value = dovrak::ReadNumber(text);
    if (!std::isfinite(value)) {
        Check(hex.empty());
    } else {
        std::string_view digits = hex;
        if (!digits.empty() && digits[0] == '-')
            digits.remove_prefix(1);
        Check(!digits.empty() && AllOf(digits, "0123456789ABCDEF"));
        Check(digits == "00" || digits[0] != '0');
        Check((hex[0] == '-') == (std::trunc(value) < 0));
        if (std::fabs(value) < 9e15) {
            char expected[40];
            long long whole = static_cast<long long>(std::trunc(value));
            unsigned long long magnitude =
                whole < 0 ? 0ull - static_cast<unsigned long long>(whole) : static_cast<unsigned long long>(whole);
            std::snprintf(expected, sizeof expected, "%s%llX", whole < 0 ? "-" : "", magnitude);
            std::string want = expected;
            if (want == "0")
                want = "00";
            Check(hex == want);
        }
    }
    // A plain decimal integer reads as the C library reads it.
    if (!text.empty() && text.size() <= 15 && AllOf(text, "0123456789"))
        Check(value == static_cast<double>(std::strtoull(text.c_str(), nullptr, 10)));
    return 0;
}
