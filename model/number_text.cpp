#include "model/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

char separator = '.';

// Digits of the exact decimal expansion of a finite double: as many fractional
// digits as the value has fractional bits, so that nothing is rounded yet.
int ExactFractionDigits(double value)
{
  if (value == 0)
    return 0;
  int exponent;
  double mantissa = std::frexp(std::fabs(value), &exponent);
  // value = m * 2^(exponent - 53) with m a 53-bit integer; strip its trailing zero bits.
  auto m = static_cast<unsigned long long>(std::ldexp(mantissa, 53));
  int shift = exponent - 53;
  while ((m & 1) == 0) {
    m >>= 1;
    ++shift;
  }
  return shift < 0 ? -shift : 0;
}

} // namespace

char DecimalSeparator()
{
  return separator;
}

void SetDecimalSeparator(char newSeparator)
{
  separator = newSeparator;
}

std::string FormatFixed(double value, int decimals)
{
  // Up to 309 integer digits and 1074 fractional ones, for the smallest subnormal.
  char buffer[1500];
  const int digits = std::max(ExactFractionDigits(value), decimals + 1);
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                 std::chars_format::fixed, digits);
  (void)ec;
  std::string exact(buffer, end);

  // Round the exact digits at `decimals` places, half away from zero.
  const std::size_t point = exact.find('.');
  std::string kept = exact.substr(0, point + 1 + decimals);
  if (exact[point + 1 + decimals] >= '5') {
    int i = int(kept.size()) - 1;
    for (; i >= 0; --i) {
      if (kept[i] == '.')
        continue;
      if (kept[i] != '9') {
        ++kept[i];
        break;
      }
      kept[i] = '0';
    }
    if (i < 0)
      kept.insert(kept.begin(), '1');
  }
  if (decimals == 0)
    kept.pop_back();
  else
    kept[kept.find('.')] = separator;

  const bool zero = kept.find_first_of("123456789") == std::string::npos;
  return (std::signbit(value) && !zero) ? "-" + kept : kept;
}
