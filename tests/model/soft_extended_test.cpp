// The software extended type against the hardware long double, bit for bit: each pair
// of operands through every operation (the arithmetic and the comparisons of a and b,
// the conversions, Trunc and Fabs of a).
#include "model/soft_extended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <initializer_list>

#include "extended_comparison.h"

namespace {

struct TPair {
  const char* name;
  long double a;
  long double b;
};

void ExpectAsHardware(std::initializer_list<TPair> pairs)
{
  for (const TPair& pair : pairs)
    EXPECT_EQ(Mismatch(pair.a, pair.b), "") << pair.name;
}

// The least value above 1 and the greatest below it, and the greatest below 2.
constexpr long double AboveOne = 0x1.0000000000000002p0L;
constexpr long double BelowOne = 0x1.fffffffffffffffep-1L;
constexpr long double BelowTwo = 0x1.fffffffffffffffep0L;

} // namespace

TEST(SoftExtended, TiesToEvenCarriesAndTheStickyBit)
{
  ExpectAsHardware({
    {"sum, a tie rounded down to even", 1, 0x1p-64L},
    {"sum, a tie rounded up to even", AboveOne, 0x1p-64L},
    {"sum, just above a tie", 1, 0x1.00000000000001p-64L},
    {"sum, carried into the next exponent", BelowTwo, 0x1p-64L},
    {"sum, an operand below every bit of the other", 1, 0x1p-200L},
    {"difference, a tie below a power of two rounded up to it", 1, 0x1p-65L},
    {"difference, the sticky bit takes it below the tie", 1, 0x1.0000000000000002p-65L},
    {"difference, cancelled to the last place", AboveOne, 1},
    {"difference, of neighbours across a power of two", 1, BelowOne},
    {"product, a tie rounded down to even", 4294967297.0L, 4294967297.0L},
    {"product, a tie rounded up to even", 4294967297.0L, 4294967299.0L},
    {"product, carried into the next exponent", AboveOne, 0x1.fffffffffffffffcp0L},
    {"quotient, of every bit", 1, 3},
    {"quotient, of full significands", BelowTwo, AboveOne},
    {"quotient, a tie among the subnormals rounded down to even", LDBL_TRUE_MIN, 2},
    {"quotient, a tie among the subnormals rounded up to even", 3 * LDBL_TRUE_MIN, 2},
  });
}

TEST(SoftExtended, OverflowAndUnderflow)
{
  ExpectAsHardware({
    {"sum beyond the largest", LDBL_MAX, LDBL_MAX},
    {"sum, a tie above the largest rounded to infinity", LDBL_MAX, 0x1p16319L},
    {"sum, just under that tie", LDBL_MAX, 0x1.fffffffffffffffep16318L},
    {"product beyond the largest, negative", LDBL_MAX, -1.5L},
    {"quotient beyond the largest", LDBL_MAX, 0.5L},
    {"product into the subnormals, exact", LDBL_MIN, 0.5L},
    {"quotient into the subnormals, rounded", -LDBL_MIN, 3},
    {"product just under the least normal, rounded up to it", LDBL_MIN, BelowOne},
    {"product, half the least subnormal rounded to zero", LDBL_MIN, 0x1p-64L},
    {"product, three quarters of the least subnormal rounded up", LDBL_TRUE_MIN, 0.75L},
    {"product far below the subnormals, negative", -LDBL_MIN, 0x1p-70L},
    {"sum of subnormals reaching the normals", LDBL_MIN - LDBL_TRUE_MIN, LDBL_TRUE_MIN},
    {"difference of normals that is subnormal", LDBL_MIN * AboveOne, LDBL_MIN},
    {"the largest doubles", DBL_MAX, DBL_MAX},
    {"the largest doubles, negative", -DBL_MAX, DBL_MAX},
    {"the least normal doubles", DBL_MIN, -DBL_MIN},
    {"the least subnormal doubles", DBL_TRUE_MIN, DBL_TRUE_MIN},
    {"the least subnormal double and the largest", -DBL_TRUE_MIN, DBL_MAX},
    {"the least normal double and the least subnormal", DBL_MIN, -DBL_TRUE_MIN},
  });
}

TEST(SoftExtended, SignedZerosInfinitiesAndNaN)
{
  ExpectAsHardware({
    {"-0 and 0", -0.0L, 0},
    {"-0 and -0", -0.0L, -0.0L},
    {"0 and -1", 0, -1},
    {"x and x", 1.5L, 1.5L},
    {"-x and -x", -1.5L, -1.5L},
    {"x and 0", 7, 0},
    {"-x and -0", -7, -0.0L},
    {"the least subnormal and 0", LDBL_TRUE_MIN, 0},
    {"infinity and infinity", INFINITY, INFINITY},
    {"infinity and -infinity", INFINITY, -INFINITY},
    {"infinity and 0", INFINITY, -0.0L},
    {"-infinity and x", -INFINITY, -2},
    {"x and infinity", 3, INFINITY},
    {"infinity and the largest", INFINITY, LDBL_MAX},
    {"NaN and x", NAN, 1},
    {"x and NaN", 1, -NAN},
    {"NaN and infinity", NAN, INFINITY},
    {"x and a negative y", 1, -2},
    {"-x and -y", -1, -2},
    {"neighbours", 1, AboveOne},
  });
}

TEST(SoftExtended, RoundingToDouble)
{
  ExpectAsHardware({
    {"a tie at 53 bits rounded down to even", 1 + 0x1p-53L, 0},
    {"a tie at 53 bits rounded up to even", 1 + 0x3p-53L, 0},
    {"just above a tie at 53 bits", 0x1.0000000000000802p0L, 0},
    {"carried into the next exponent", 0x1.fffffffffffff8p0L, 0},
    {"a tie above the largest double rounded to infinity", DBL_MAX + 0x1p970L, 0},
    {"just under that tie", DBL_MAX + 0x1.fffffffffffffffep969L, 0},
    {"beyond the doubles", -1e400L, 0},
    {"a subnormal double", 0x1.23456789abcdef12p-1060L, 0},
    {"half the least subnormal double, a tie rounded down to zero", 0x1p-1075L, 0},
    {"a tie among the subnormal doubles rounded up to even", -0x3p-1075L, 0},
    {"just above half the least subnormal double", 0x1.0000000000000002p-1075L, 0},
    {"just under half the least subnormal double", 0x1.fffffffffffffffep-1076L, 0},
    {"a subnormal double rounded up to the least normal", DBL_MIN - 0x1p-1075L, 0},
    {"an extended subnormal", -LDBL_TRUE_MIN, 0},
  });
}

TEST(SoftExtended, TruncFabsAndTheCastToIntOfEachClass)
{
  ExpectAsHardware({
    {"0", 0, 0},
    {"-0", -0.0L, 0},
    {"a subnormal", LDBL_MIN - LDBL_TRUE_MIN, 0},
    {"a negative fraction", -0.5L, 0},
    {"just under 1", BelowOne, 0},
    {"a negative number with a fraction", -1.5L, 0},
    {"the last fraction bit", 0x1.fffffffffffffffep62L, 0},
    {"whole from the last place 1 on", -0x1.fffffffffffffffep63L, 0},
    {"large", 1e4000L, 0},
    {"the largest, negative", -LDBL_MAX, 0},
    {"the greatest that truncates into int", 2147483647.75L, 0},
    {"the least int", -2147483648.0L, 0},
    {"-infinity", -INFINITY, 0},
    {"NaN, negative", -NAN, 0},
  });
}

TEST(SoftExtended, RandomPairsAsTheHardware)
{
  TOperandSource source(1);
  for (int i = 0; i < 100000; ++i) {
    const auto [a, b] = source.Pair();
    if (const std::string mismatch = Mismatch(a, b); !mismatch.empty())
      FAIL() << mismatch;
  }
}
