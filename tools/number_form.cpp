#include "tools/number_form.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Below this every double with no fraction is an integer written without an exponent
// in at most 15 digits.
constexpr double PlainIntegerLimit = 1e15;

// The shortest scientific form "-d.ddde-XX" that reads back exactly, into the buffer;
// returns the end. The libc++ of Debian's emscripten has no floating-point to_chars;
// there the first precision whose correctly rounded form reads back is taken, which is
// the shortest, and of those digits the nearest, as to_chars's.
char* ShortestScientific(char* buffer, std::size_t size, double value)
{
#ifdef __cpp_lib_to_chars
  return std::to_chars(buffer, buffer + size, value, std::chars_format::scientific).ptr;
#else
  for (int digits = 0;; ++digits) {
    const int length = std::snprintf(buffer, size, "%.*e", digits, value);
    if (std::strtod(buffer, nullptr) == value || digits == 16)
      return buffer + length;
  }
#endif
}

} // namespace

TDecimal ShortestDecimal(double value)
{
  if (std::trunc(value) == value && std::fabs(value) < PlainIntegerLimit)
    return {static_cast<std::int64_t>(value), 0};

  // The shortest scientific form "-d.ddde-XX" that reads back exactly, its digits taken
  // as one integer mantissa.
  char buffer[64];
  const char* end = ShortestScientific(buffer, sizeof buffer, value);
  const char* e = std::find(static_cast<const char*>(buffer), end, 'e');
  std::int64_t mantissa = 0;
  int fractionDigits = 0;
  bool afterPoint = false;
  for (const char* c = buffer; c != e; ++c) {
    if (*c == '.')
      afterPoint = true;
    else if (*c != '-') {
      mantissa = mantissa * 10 + (*c - '0');
      fractionDigits += afterPoint;
    }
  }
  // The form ends at `end`, with no terminating zero; from_chars takes no '+'.
  int exponent = 0;
  std::from_chars(e + 1 + (e[1] == '+'), end, exponent);
  return {buffer[0] == '-' ? -mantissa : mantissa, exponent - fractionDigits};
}

std::string LocaleFreeNumber(double value)
{
  const TDecimal decimal = ShortestDecimal(value);
  if (decimal.exponent == 0 && std::fabs(value) < PlainIntegerLimit)
    return std::to_string(decimal.mantissa);
  return std::to_string(decimal.mantissa) + "E" + std::to_string(decimal.exponent);
}
