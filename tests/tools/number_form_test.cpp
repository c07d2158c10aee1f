/*
 * Checks that doubles are written with no decimal separator, 2.5 as 25E-1, so that ParseReal reads
 * the same value back whether given point or comma.
 */
#include "tools/number_form.h"

#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>

#include "mapdata/value_syntax.h"

TEST(LocaleFreeNumber, IntegersPlainOtherValuesAsMantissaAndExponent)
{
  // Negative zero loses its sign, and 1e20 takes an exponent although it is whole.
  const struct { double value; const char* text; } cases[] = {
    {0, "0"}, {-0.0, "0"}, {7, "7"}, {-3, "-3"}, {2.5, "25E-1"}, {-0.125, "-125E-3"},
    {0.1, "1E-1"}, {123456.75, "12345675E-2"}, {1e20, "1E20"},
    {1.0 / 3, "3333333333333333E-16"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LocaleFreeNumber(c.value), c.text) << c.value;
}

TEST(LocaleFreeNumber, ReadsBackAsTheSameDoubleUnderEitherSeparator)
{
  const double values[] = {
    2.5, -7, 0.1, 1.0 / 3, -9.999999999999998, 1e-300, DBL_MAX, 1e15, 999999999999999,
  };
  // NAN equals nothing, so if ParseReal hands it back the comparison fails.
  for (char separator : {'.', ','})
    for (double value : values)
      EXPECT_EQ(ParseReal(LocaleFreeNumber(value), NAN, separator), value)
        << LocaleFreeNumber(value) << " with " << separator;
}
