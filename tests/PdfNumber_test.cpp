#include "printing/output/PdfFile.h"

#include <gtest/gtest.h>

// Numbers as a content stream holds them: no exponent, at most three decimals, no
// trailing zeros, a half thousandth away from zero, and no "-0".
TEST(PdfNumber, WritesAtMostThreeDecimalsWithoutTrailingZeros)
{
    const struct {
        double value;
        const char *written;
    } cases[] = {
        {0, "0"},           {1, "1"},          {-1.5, "-1.5"},         {0.0004, "0"},        {-0.0004, "0"},
        {0.0005, "0.001"},  {2.34567, "2.346"}, {-0.25, "-0.25"},     {0.05, "0.05"},       {1234567.1, "1234567.1"},
        {841.89, "841.89"}, {-2e6, "-2000000"}, {0.999999, "1"},      {12.3004, "12.3"},   {10.5, "10.5"},       {100, "100"},
        {-9.05, "-9.05"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PdfFile::number(c.value), QByteArray(c.written)) << c.value;
}
