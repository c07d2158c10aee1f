#include "tools/exact_rational.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "model/number_text.h"

using boost::multiprecision::cpp_int;

// value = mantissa * 2^exponent with an odd integer mantissa of at most 53 bits, so the
// fraction is reduced as built.
TRational ExactValue(double value)
{
  if (value == 0)
    return 0;
  int exponent = 0;
  std::int64_t mantissa = std::int64_t(std::ldexp(std::frexp(value, &exponent), 53));
  exponent -= 53;
  const int zeros = std::countr_zero(std::uint64_t(mantissa));
  mantissa >>= zeros;
  exponent += zeros;
  if (exponent >= 0)
    return TRational(cpp_int(mantissa) << exponent);
  return TRational(cpp_int(mantissa), cpp_int(1) << -exponent);
}

namespace {

int Factors(cpp_int& n, int prime)
{
  int count = 0;
  while (n % prime == 0) {
    n /= prime;
    ++count;
  }
  return count;
}

} // namespace

// A fraction has a finite decimal expansion exactly when its reduced denominator has no
// prime factors but 2 and 5; the larger of their powers is the number of decimals.
std::string RationalText(const TRational& value)
{
  const cpp_int p = numerator(value);
  const cpp_int q = denominator(value);
  cpp_int rest = q;
  const int decimals = std::max(Factors(rest, 2), Factors(rest, 5));
  if (rest != 1 || decimals > 6)
    return p.str() + "/" + q.str();
  const cpp_int scaled = abs(p) * pow(cpp_int(10), decimals) / q;
  std::string digits = scaled.str();
  if (int(digits.size()) <= decimals)
    digits.insert(0, decimals + 1 - digits.size(), '0');
  if (decimals > 0)
    digits.insert(digits.end() - decimals, DecimalSeparator());
  return (p < 0 ? "-" : "") + digits;
}
