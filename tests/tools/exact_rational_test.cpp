#include "tools/exact_rational.h"

#include <gtest/gtest.h>

#include "decimal_separator.h"

TEST(RationalText, ShortDecimalsElseTheFraction)
{
  const struct { TRational value; const char* point; const char* comma; } cases[] = {
    {3, "3", "3"},
    {0, "0", "0"},
    {TRational(-5, 4), "-1.25", "-1,25"},
    {TRational(1, 20), "0.05", "0,05"},
    {TRational(-1, 64), "-0.015625", "-0,015625"},  // 6 decimals
    {TRational(1, 128), "1/128", "1/128"},          // 7 decimals
    {TRational(-1, 3), "-1/3", "-1/3"},
    {TRational(7, 6), "7/6", "7/6"},
    {TRational(1234567, 1000), "1234.567", "1234,567"},
  };
  for (const auto& c : cases) {
    {
      const TSeparator point('.');
      EXPECT_EQ(RationalText(c.value), c.point);
    }
    const TSeparator comma(',');
    EXPECT_EQ(RationalText(c.value), c.comma);
  }
}

TEST(ExactValue, IsTheDoublesBinaryExpansion)
{
  EXPECT_EQ(ExactValue(2.5), TRational(5, 2));
  EXPECT_EQ(ExactValue(-0.75), TRational(-3, 4));
  EXPECT_EQ(ExactValue(0.1), TRational(3602879701896397, 36028797018963968));
  // Boost's own conversion, slower, is exact too.
  for (double v : {0.0, -0x1p-1074, 0x1p-1022, 0x1.fffffffffffffp1023, -3 * 0x1p60, 1.0 / 3})
    EXPECT_EQ(ExactValue(v), TRational(v)) << v;
}
