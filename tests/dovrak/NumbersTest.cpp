// Hex2Dec, dectoHex, dec2Bin.
#include <string>

#include "tests/dovrak/TestSupport.h"

using namespace dovrak_test;

namespace {

// Takes the result and requires its length to be that of the text, so every expected text below
// also fixes the returned length, which is 0 for the empty answers.
std::string Exact(DovrakResult r)
{
    Result t = Take(r);
    EXPECT_EQ(t.count, t.bytes.size());
    EXPECT_EQ(t.text, t.bytes); // exact length: no zero bytes inside
    EXPECT_TRUE(t.zeroAfter);
    return t.text;
}

std::string H2D(const char* s) { return Exact(Hex2Dec(s)); }
std::string D2H(const char* s) { return Exact(dectoHex(s)); }
std::string D2B(int32_t n) { return Exact(dec2Bin(n)); }

} // namespace

TEST(Hex2Dec, Examples)
{
    EXPECT_EQ(H2D("FF"), "255");
    EXPECT_EQ(H2D("ff"), "255");
    EXPECT_EQ(H2D("100000"), "1048576");
    // The x counts as a digit 0, like any character that is not a hexadecimal digit, so this reads
    // as 0, 0, 1, F.
    EXPECT_EQ(H2D("0x1F"), "31");
    // The blank is a digit 0 as well and moves the others up: 255 * 16 + 0 = 4080.
    EXPECT_EQ(H2D("FF "), "4080");
    EXPECT_EQ(H2D(""), "0");
    EXPECT_EQ(H2D(nullptr), "0");
    EXPECT_EQ(H2D("G"), "0");
    EXPECT_EQ(H2D("0"), "0");
    EXPECT_EQ(H2D("F4240"), "1000000");
    EXPECT_EQ(H2D("F4241"), "1000001");
    // The minus is one more digit 0, so the sign is lost.
    EXPECT_EQ(H2D("-1"), "1");
    EXPECT_EQ(H2D("7FFFFFFF"), "2147483647");
    EXPECT_EQ(H2D("FFFFFFFF"), "4294967295");
}

TEST(Hex2Dec, TheEdgesOfTheSupportedRange)
{
    // 2 147 483 647 999 999 is the largest value: 7A11FFFFFFFFF in hexadecimal.
    EXPECT_EQ(H2D("7A11FFFFFFFFF"), "2147483647999999");
    EXPECT_EQ(H2D("7a11fffffffff"), "2147483647999999");
    EXPECT_EQ(H2D("7A12000000000"), ""); // 2 147 483 648 000 000: out of range
    EXPECT_EQ(H2D("FFFFFFFFFFFFFFFF"), "");
    // The length is limited apart from the value: the leading zeros count, and one zero more is
    // refused although the value is still 255.
    EXPECT_EQ(H2D((std::string(124, '0') + "FF").c_str()), "255"); // 126 characters
    EXPECT_EQ(H2D((std::string(125, '0') + "FF").c_str()), "");    // 127 characters
    EXPECT_EQ(H2D(std::string(5000, 'F').c_str()), "");
}

TEST(DecToHex, Examples)
{
    EXPECT_EQ(D2H("255"), "FF");
    EXPECT_EQ(D2H("16"), "10");
    EXPECT_EQ(D2H("10"), "A");
    EXPECT_EQ(D2H("5"), "5");
    // Zero alone is shown with two digits; 5 above stays a single one.
    EXPECT_EQ(D2H("0"), "00");
    EXPECT_EQ(D2H("-26"), "-1A");
    // D marks an exponent just as E does, so this is 1 * 10^3 = 1000, hexadecimal 3E8.
    EXPECT_EQ(D2H("1D3"), "3E8");
    EXPECT_EQ(D2H("1d3"), "3E8");
    EXPECT_EQ(D2H("&HFF"), "FF");
    EXPECT_EQ(D2H("&hff"), "FF");
    EXPECT_EQ(D2H(" 4096"), "1000");
    EXPECT_EQ(D2H("abc"), "00");
    EXPECT_EQ(D2H(""), "00");
    EXPECT_EQ(D2H(nullptr), "00");
}

TEST(DecToHex, OtherBasesAndNotations)
{
    EXPECT_EQ(D2H("&O17"), "F");
    EXPECT_EQ(D2H("&B1010"), "A");
    EXPECT_EQ(D2H("&17"), "F"); // "&" and an octal digit: base 8
    EXPECT_EQ(D2H("&H"), "00");
    EXPECT_EQ(D2H("&"), "00");       // a lone "&" is no numeral
    EXPECT_EQ(D2H("&HFFxyz"), "FF"); // digits up to the first that is not one
    EXPECT_EQ(D2H("&O8"), "00");
    EXPECT_EQ(D2H("+255"), "FF");
    EXPECT_EQ(D2H("2.55E2"), "FF");
    EXPECT_EQ(D2H("1e3"), "3E8");
    EXPECT_EQ(D2H("1e"), "1"); // reading stops at the first character that does not fit
    EXPECT_EQ(D2H("12abc"), "C");
    // Unlike in Hex2Dec, reading ends at the x, and just the 0 before it counts.
    EXPECT_EQ(D2H("0x1F"), "00");
    EXPECT_EQ(D2H("\t5"), "00"); // only blanks are skipped
    EXPECT_EQ(D2H(".5e1"), "5");
    EXPECT_EQ(D2H("4294967296"), "100000000");
    EXPECT_EQ(D2H("-0"), "00");
    EXPECT_EQ(D2H("1e-400"), "00"); // below the double range: zero
}

TEST(DecToHex, FractionsAreCutTowardZero)
{
    EXPECT_EQ(D2H("5.5"), "5");
    EXPECT_EQ(D2H("15.99"), "F");
    // The fraction is cut off, not rounded down: -26.7 becomes -26 and not -27.
    EXPECT_EQ(D2H("-26.7"), "-1A");
    EXPECT_EQ(D2H("0.9"), "00");
    // What remains is zero, and zero carries no sign.
    EXPECT_EQ(D2H("-0.9"), "00");
}

TEST(DecToHex, ValuesThatAreNotFiniteGiveAnEmptyText)
{
    EXPECT_EQ(D2H("inf"), "");
    EXPECT_EQ(D2H("-Infinity"), "");
    EXPECT_EQ(D2H("nan"), "");
    EXPECT_EQ(D2H("1e400"), "");
    // 300 digits F are 1200 bits, more than a double can hold, so the value becomes infinite like
    // 1e400.
    EXPECT_EQ(D2H(("&H" + std::string(300, 'F')).c_str()), "");
}

TEST(DecToHex, LargeFiniteValuesShowAllTheirDigits)
{
    EXPECT_EQ(D2H("1e20"), "56BC75E2D63100000");
    // The largest double has 53 one bits, which are 13 digits F and an 8. With the 242 zeros that
    // makes 256 digits, or 1024 bits.
    EXPECT_EQ(D2H("1.7976931348623157e308"), std::string("F") + std::string(12, 'F') + "8" + std::string(242, '0'));
}

TEST(Dec2Bin, Examples)
{
    EXPECT_EQ(D2B(5), "00000101");
    EXPECT_EQ(D2B(255), "11111111");
    EXPECT_EQ(D2B(256), "00000000");
    // Just the low eight bits are shown: 300 - 256 = 44, which is 00101100.
    EXPECT_EQ(D2B(300), "00101100");
    // A negative number gives zeros, not the low bits of its two's complement, 11111011.
    EXPECT_EQ(D2B(-5), "00000000");
    EXPECT_EQ(D2B(0), "00000000");
    EXPECT_EQ(D2B(INT32_MAX), "11111111");
    EXPECT_EQ(D2B(INT32_MIN), "00000000");
}
