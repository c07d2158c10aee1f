#include "model/number_text.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

char separator = '.';

// Digits of the exact decimal expansion of a finite double: as many fractional
// digits as the value has fractional bits.
int ExactFractionDigits(double value)
{
  if (value == 0)
    return 0;
  int exponent;
  const double mantissa = std::frexp(std::fabs(value), &exponent);
  // value = m * 2^(exponent - 53) with m a 53-bit integer, whose trailing zero bits
  // give no fractional digits.
  const auto m = static_cast<unsigned long long>(std::ldexp(mantissa, 53));
  const int shift = exponent - 53 + std::countr_zero(m);
  return shift < 0 ? -shift : 0;
}

// The magnitude with that many fixed decimals, correctly rounded from its exact value,
// into the buffer; returns the end of the digits. The libc++ of Debian's emscripten
// has no floating-point to_chars; its C library's printf converts exactly as well, and
// always with ".", as nothing sets a locale there.
char* FixedDigits(char* buffer, std::size_t size, double magnitude, int decimals)
{
#ifdef __cpp_lib_to_chars
  return std::to_chars(buffer, buffer + size, magnitude, std::chars_format::fixed, decimals).ptr;
#else
  return buffer + std::snprintf(buffer, size, "%.*f", decimals, magnitude);
#endif
}

// |value| rounded half away from zero at `decimals` places, with "." as the point.
std::string RoundedDigits(double value, int decimals)
{
  // At most 309 integer digits, the point and decimals + 1 fractional digits.
  char buffer[1500];
  const double magnitude = std::fabs(value);
  // Only a value whose exact expansion ends one digit after the kept ones can lie
  // halfway; any other is rounded to nearest on its exact value, which
  // is the same, and without writing out its expansion.
  if (ExactFractionDigits(value) > decimals + 1) {
    char* end = FixedDigits(buffer, sizeof buffer, magnitude, decimals);
    return std::string(buffer, end);
  }
  char* end = FixedDigits(buffer, sizeof buffer, magnitude, decimals + 1);
  std::string kept(buffer, end - 1);
  if (end[-1] >= '5') {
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
  return kept;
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
  std::string kept = RoundedDigits(value, decimals);
  if (decimals > 0)
    kept[kept.find('.')] = separator;
  const bool zero = kept.find_first_of("123456789") == std::string::npos;
  return (std::signbit(value) && !zero) ? "-" + kept : kept;
}
