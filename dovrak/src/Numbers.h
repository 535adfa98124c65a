// Whole numbers between bases, as texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dovrak {

// Limits of HexToDecimal: texts of at most HexMaxDigits characters, values below HexValueLimit.
inline constexpr std::size_t HexMaxDigits = 126;
inline constexpr double HexValueLimit = 2147483648000000.0;

// The decimal digits of a hexadecimal numeral. Every character that is not a hexadecimal digit
// counts as a zero digit in its place. Outside the supported range (a longer text, a larger value)
// the result is empty.
std::string HexToDecimal(std::string_view hex);

// Reads a number as the conversions do: leading blanks, then "&H", "&O", "&B" or "&" with digits
// of that base, or a decimal floating-point number in which D and d stand for E and e. Nothing
// readable gives 0. A value that is not finite (inf, nan, beyond the double range) comes back as
// such.
double ReadNumber(std::string_view text);

// Upper-case hexadecimal digits of a number read with ReadNumber, "-" in front when it is negative,
// "00" for zero. A fraction is cut off (toward zero) first. A value that is not finite gives an
// empty text.
std::string DecimalToHex(std::string_view text);

// The low eight base-2 digits of a positive number; "00000000" for 0 and negative numbers.
std::string EightBinaryDigits(std::int32_t number);

} // namespace dovrak
