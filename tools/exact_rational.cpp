#include "tools/exact_rational.h"

#include <algorithm>

#include "model/number_text.h"

using boost::multiprecision::cpp_int;

TRational ExactValue(double value)
{
  // Boost converts a double by its binary expansion, exactly.
  return TRational(value);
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
