#include "tools/exact_rational.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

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

namespace {

// The double's decimal expansion, which is finite and which FormatFixed writes in full
// at the 1074 places of the smallest double, read as the fraction it is.
TRational FullDecimal(double v)
{
  const TSeparator point('.');
  std::string digits = FormatFixed(v, 1074);
  digits.erase(digits.find('.'), 1);
  const bool negative = digits[0] == '-';
  // Boost reads digits after a leading 0 as octal.
  digits.erase(0, std::min(digits.find_first_not_of("-0"), digits.size() - 1));
  const boost::multiprecision::cpp_int magnitude(digits);
  return TRational(negative ? -magnitude : magnitude, pow(boost::multiprecision::cpp_int(10), 1074));
}

} // namespace

TEST(ExactValue, IsTheDoublesBinaryExpansion)
{
  EXPECT_EQ(ExactValue(2.5), TRational(5, 2));
  EXPECT_EQ(ExactValue(-0.75), TRational(-3, 4));
  EXPECT_EQ(ExactValue(0.1), TRational(3602879701896397, 36028797018963968));
  // The decimals agree, at the ends of the doubles' range too. (Boost's own conversion
  // would be an exact one as well, but GCC 14 warns wrongly of its shifts.)
  for (double v : {0.0, -0x1p-1074, 0x1p-1022, 0x1.fffffffffffffp1023, -3 * 0x1p60, 1.0 / 3})
    EXPECT_EQ(ExactValue(v), FullDecimal(v)) << v;
}

TEST(ParseRational, ReadsWhatAUserTypesAsDecimals)
{
  const struct { const char* text; std::optional<TRational> value; } cases[] = {
    {"2.25", TRational(9, 4)},
    {"2,25", TRational(9, 4)},
    {"225E-2", TRational(9, 4)},
    {"9/4", TRational(9, 4)},
    {" -3 ", TRational(-3)},
    // Leading zeros are decimal, not the mark of an octal number.
    {"0.09", TRational(9, 100)},
    {"0,12", TRational(3, 25)},
    {"007", TRational(7)},
    {"010/08", TRational(5, 4)},
    {"-0.5", TRational(-1, 2)},
    {"0", TRational(0)},
    {"0x10", std::nullopt},
    {".5", std::nullopt},
    {"5.", std::nullopt},
    {"1/0", std::nullopt},
    {"", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ParseRational(c.text), c.value) << c.text;
}
