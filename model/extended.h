// TExtended, the model's extended precision: the x87 80-bit format, whose rounding the
// results depend on. It is the hardware long double where that is the 80-bit format,
// else the software type of the same format; Fabs and Trunc are spelt alike for both.
#pragma once

#include <cfloat>

#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384

#include <cmath>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64 &&
              std::numeric_limits<long double>::max_exponent == 16384 &&
              std::numeric_limits<long double>::is_iec559);

using TExtended = long double;

inline long double Fabs(long double x)
{
  return std::fabs(x);
}

inline long double Trunc(long double x)
{
  return std::trunc(x);
}

#else

#include "model/soft_extended.h"

using TExtended = TSoftExtended;

#endif
