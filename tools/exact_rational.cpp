#include "tools/exact_rational.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "model/number_text.h"
#include "tools/number_form.h"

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

// One reduction at most: most of a map's numbers are whole or have one decimal.
TRational TimesPowerOfTen(const cpp_int& value, int exponent)
{
  if (exponent == 0)
    return TRational(value);
  const cpp_int scale = pow(cpp_int(10), unsigned(std::abs(exponent)));
  return exponent > 0 ? TRational(value * scale) : TRational(value, scale);
}

} // namespace

TRational DecimalValue(double value)
{
  const TDecimal decimal = ShortestDecimal(value);
  return TimesPowerOfTen(cpp_int(decimal.mantissa), decimal.exponent);
}

double NearestDouble(const TRational& value)
{
  if (value == 0)
    return 0;
  cpp_int p = abs(numerator(value));
  cpp_int q = denominator(value);
  // Scaled so that the quotient has 54 or 55 bits: 53 for the double and at least one to
  // round by, the remainder telling whether anything lies beyond.
  const int shift = 54 - int(msb(p)) + int(msb(q));
  if (shift >= 0)
    p <<= shift;
  else
    q <<= -shift;
  cpp_int quotient, remainder;
  divide_qr(p, q, quotient, remainder);
  int extra = int(msb(quotient)) - 52;  // bits beyond the 53 kept
  const cpp_int half = cpp_int(1) << (extra - 1);
  const cpp_int dropped = quotient & ((cpp_int(1) << extra) - 1);
  quotient >>= extra;
  if (dropped > half || (dropped == half && (remainder != 0 || (quotient & 1) != 0)))
    ++quotient;
  const double magnitude = std::ldexp(quotient.convert_to<double>(), extra - shift);
  return value < 0 ? -magnitude : magnitude;
}

namespace {

bool Digits(std::string_view text)
{
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Boost reads a leading 0 as the mark of an octal number ("0.09" would be 0/100 + a throw
// for the 9), so the digits are read without their leading zeros.
cpp_int DecimalDigits(std::string_view digits)
{
  digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size() - 1));
  return cpp_int(std::string(digits));
}

// A whole number with an optional sign, in plain decimal.
std::optional<cpp_int> Integer(std::string_view text)
{
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+'))
    text.remove_prefix(1);
  if (!Digits(text))
    return {};
  const cpp_int n = DecimalDigits(text);
  return negative ? cpp_int(-n) : n;
}

// Digits with an optional separator and fraction, then an optional exponent.
std::optional<TRational> Decimal(std::string_view text)
{
  int exponent = 0;
  if (const std::size_t e = text.find_first_of("eE"); e != std::string_view::npos) {
    const std::optional<cpp_int> power = Integer(text.substr(e + 1));
    if (!power || abs(*power) > 400)
      return {};
    exponent = power->convert_to<int>();
    text = text.substr(0, e);
  }
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+'))
    text.remove_prefix(1);
  std::string digits(text);
  if (const std::size_t point = digits.find_first_of(".,"); point != std::string::npos) {
    exponent -= int(digits.size() - point - 1);
    digits.erase(point, 1);
    if (point == 0 || point == text.size() - 1)
      return {};  // ".5" and "5." are no numbers a user means
  }
  if (!Digits(digits))
    return {};
  const TRational value = TimesPowerOfTen(DecimalDigits(digits), exponent);
  return negative ? TRational(-value) : value;
}

} // namespace

std::optional<TRational> ParseRational(std::string_view text)
{
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos)
    return {};
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  if (const std::size_t slash = text.find('/'); slash != std::string_view::npos) {
    const std::optional<cpp_int> p = Integer(text.substr(0, slash));
    const std::optional<cpp_int> q = Integer(text.substr(slash + 1));
    if (!p || !q || *q <= 0 || text[slash + 1] == '+')
      return {};
    return TRational(*p, *q);
  }
  return Decimal(text);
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
  cpp_int scaled = abs(p);
  scaled *= pow(cpp_int(10), decimals);
  scaled /= q;
  std::string digits = scaled.str();
  if (int(digits.size()) <= decimals)
    digits.insert(0, decimals + 1 - digits.size(), '0');
  if (decimals > 0)
    digits.insert(digits.end() - decimals, DecimalSeparator());
  return (p < 0 ? "-" : "") + digits;
}
