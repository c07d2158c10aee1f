#include "model/number_text.h"

#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>

#include "decimal_separator.h"

TEST(FormatFixed, RoundsHalfAwayFromZeroOnTheExactBinaryValue)
{
  const struct { double value; int decimals; const char* text; } cases[] = {
    {2, 2, "2.00"},
    {3.5, 2, "3.50"},
    {12.25, 2, "12.25"},
    {0.125, 2, "0.13"},     // an exact tie goes away from zero
    {-0.125, 2, "-0.13"},
    {2.675, 2, "2.67"},     // the double nearest 2.675 lies below it
    {1.005, 2, "1.00"},     // likewise
    {0.0625, 3, "0.063"},
    {2.5, 3, "2.500"},
    {9.995, 2, "9.99"},
    {9.9951, 2, "10.00"},   // the carry runs through every digit
    {-99.999, 2, "-100.00"},
    {1e20, 2, "100000000000000000000.00"},
    {5e-324, 2, "0.00"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value;
}

TEST(FormatFixed, ValuesRoundingToZeroHaveNoMinusSign)
{
  EXPECT_EQ(FormatFixed(-0.0, 2), "0.00");
  EXPECT_EQ(FormatFixed(-0.004, 2), "0.00");
  EXPECT_EQ(FormatFixed(-0.0004, 3), "0.000");
  EXPECT_EQ(FormatFixed(-0.005, 2), "-0.01");
}

TEST(FormatFixed, LargestDoubleIsWrittenInFull)
{
  const std::string text = FormatFixed(DBL_MAX, 2);
  EXPECT_EQ(text.size(), 309u + 3u);
  EXPECT_EQ(text.substr(0, 6), "179769");
  EXPECT_EQ(text.substr(text.size() - 3), ".00");
}

TEST(FormatFixed, UsesTheDecimalSeparator)
{
  const TSeparator comma(',');
  EXPECT_EQ(FormatFixed(-1.5, 2), "-1,50");
  EXPECT_EQ(FormatFixed(2.5, 3), "2,500");
}
