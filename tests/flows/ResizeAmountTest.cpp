/*
 * Checks that ResizeAmountFrom turns typed text into a number from 1 to 999, over a table of
 * inputs and results.
 */
#include "flows/ResizeAmount.h"

#include <gtest/gtest.h>

namespace fendrel::test {
namespace {

TEST(ResizeAmount, ATypedAmountIsKeptToOneTo999)
{
    const struct {
        std::string typed;
        // Too many digits give 999; empty, negative or not purely digits gives 1.
        int kept;
    } cases[] = {
        {"1", 1},
        {"12", 12},
        {"999", 999},
        {"007", 7},
        {"0", 1},
        {"000", 1},
        {"", 1},
        {"1000", 999},
        {"99999999999999999999", 999},
        {"-5", 1},
        {"-99999999999999999999", 1},
        {"12a", 1},
        {" 5", 1},
        {"+5", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResizeAmountFrom(c.typed), c.kept) << '"' << c.typed << '"';
}

} // namespace
} // namespace fendrel::test
