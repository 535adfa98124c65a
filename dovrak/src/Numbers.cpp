/*
 * Converts numbers between texts in different bases, with a double as the working value.
 * DecimalToHex goes through ReadNumber, which skips blanks and looks at the prefix: after '&'
 * ReadBased takes the digits, otherwise ReadDecimal parses a floating-point numeral. HexToDecimal
 * reads its digits itself, because it counts a bad character as a zero digit where ReadBased stops
 * at it. The functions keep no state between calls.
 */
#include "dovrak/src/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace dovrak {

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The word must be given in lower case, as only the text is folded: "INF" and "Infinity" both
// match "inf".
bool StartsWithNoCase(std::string_view text, std::string_view word)
{
    if (text.size() < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (Lower(text[i]) != word[i])
            return false;
    return true;
}

double ReadBased(std::string_view digits, int base)
{
    double value = 0;
    for (char c : digits) {
        int d = HexDigit(c);
        // Stops at the first character that is no digit of the base and keeps what was read: "12G"
        // in base 16 gives 18, "9" in base 8 gives 0.
        if (d < 0 || d >= base)
            break;
        value = value * base + d;
    }
    return value;
}

// A decimal floating-point number at the start of text (D/d already read as E/e).
double ReadDecimal(std::string_view text)
{
    std::size_t i = 0;
    bool negative = false;
    // The sign is taken off here because std::from_chars accepts no leading plus; it is put back
    // on the result.
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    std::string_view rest = text.substr(i);
    if (StartsWithNoCase(rest, "inf"))
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    if (StartsWithNoCase(rest, "nan"))
        return std::numeric_limits<double>::quiet_NaN();

    const std::size_t start = i;
    std::size_t intDigits = 0, leadingZeros = 0, fracZeros = 0;
    bool significant = false;
    while (i < text.size() && IsDigit(text[i])) {
        if (!significant && text[i] == '0')
            ++leadingZeros;
        else
            significant = true;
        ++intDigits;
        ++i;
    }
    std::size_t fracDigits = 0;
    if (i < text.size() && text[i] == '.') {
        std::size_t j = i + 1;
        while (j < text.size() && IsDigit(text[j])) {
            if (!significant && text[j] == '0')
                ++fracZeros;
            else
                significant = true;
            ++fracDigits;
            ++j;
        }
        if (intDigits + fracDigits > 0)
            i = j;
    }
    if (intDigits + fracDigits == 0)
        return 0; // nothing readable
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            expNegative = text[j++] == '-';
        // An 'e' belongs to the numeral only with a digit behind it, so "5e+" reads as 5.
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j])) {
                // Stops growing after ten digits at most, so a very long exponent cannot overflow.
                if (exponent < 1000000000)
                    exponent = exponent * 10 + (text[j] - '0');
                ++j;
            }
            if (expNegative)
                exponent = -exponent;
            i = j;
        }
    }
    if (!significant)
        return negative ? -0.0 : 0.0;

    double value = 0;
    auto [end, ec] = std::from_chars(text.data() + start, text.data() + i, value);
    (void)end;
    if (ec == std::errc::result_out_of_range) {
        // Decide between overflow and underflow by the decimal magnitude of the numeral.
        long long magnitude = intDigits > leadingZeros ? static_cast<long long>(intDigits - leadingZeros)
                                                       : -static_cast<long long>(fracZeros);
        // For "12e400" the magnitude is 2 and the sum 402, so infinity; for "0.001e-400" it is -2
        // and the sum -402, so 0.
        value = magnitude + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (ec != std::errc()) {
        value = 0;
    }
    return negative ? -value : value;
}

} // namespace

std::string HexToDecimal(std::string_view hex)
{
    const std::size_t n = hex.size();
    if (n > HexMaxDigits)
        return {};
    double value = 0;
    for (std::size_t i = 0; i < n; ++i) {
        int d = HexDigit(hex[i]);
        // A character that is no digit adds nothing but still holds its place: "1G" gives 16. The
        // top digit of the longest text weighs 16^125, well within a double.
        if (d > 0)
            value += std::ldexp(static_cast<double>(d), static_cast<int>(4 * (n - 1 - i)));
    }
    // Below the limit a double holds whole numbers exactly, so the cast loses nothing.
    if (!(value < HexValueLimit))
        return {};
    return std::to_string(static_cast<std::uint64_t>(value));
}

double ReadNumber(std::string_view text)
{
    std::size_t blanks = 0;
    while (blanks < text.size() && text[blanks] == ' ')
        ++blanks;
    text.remove_prefix(blanks);
    if (text.size() > 1 && text[0] == '&') {
        switch (text[1]) {
        case 'H':
        case 'h': return ReadBased(text.substr(2), 16);
        case 'O':
        case 'o': return ReadBased(text.substr(2), 8);
        case 'B':
        case 'b': return ReadBased(text.substr(2), 2);
        // A bare '&' means octal: "&17" gives 15.
        default: return ReadBased(text.substr(1), 8);
        }
    }
    std::string decimal(text);
    for (char& c : decimal) {
        if (c == 'D')
            c = 'E';
        else if (c == 'd')
            c = 'e';
    }
    return ReadDecimal(decimal);
}

std::string DecimalToHex(std::string_view text)
{
    double value = ReadNumber(text);
    if (!std::isfinite(value))
        return {};
    value = std::trunc(value);
    // Tested after truncation: "-0.5" has become -0.0 by now, which is not below zero, and gives
    // "00".
    const bool negative = value < 0;
    double x = std::fabs(value);
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string reversed;
    while (x >= 16) {
        // Dividing by 16 changes only the double's exponent, so quotient and remainder are exact.
        // 26 yields 'A', then '1', turned round below to "1A".
        double q = std::trunc(x / 16);
        double r = x - 16 * q;
        reversed += Digits[static_cast<int>(r)];
        x = q;
    }
    reversed += Digits[static_cast<int>(x)];
    std::string digits(reversed.rbegin(), reversed.rend());
    if (digits == "0")
        digits = "00";
    return negative ? "-" + digits : digits;
}

std::string EightBinaryDigits(std::int32_t number)
{
    std::string digits(8, '0');
    // 5 gives "00000101"; bits above the eighth are dropped, so 256 gives eight zeros.
    if (number > 0)
        for (int bit = 0; bit < 8; ++bit)
            if (number & (1 << bit))
                digits[7 - bit] = '1';
    return digits;
}

} // namespace dovrak
