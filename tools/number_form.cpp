#include "tools/number_form.h"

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

std::string LocaleFreeNumber(double value)
{
  char buffer[64];
  if (value == 0)
    return "0";
  if (std::trunc(value) == value && std::fabs(value) < PlainIntegerLimit) {
    const auto whole = static_cast<long long>(value);
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, whole).ptr);
  }

  // The shortest scientific form "-d.ddde-XX" that reads back exactly, rebuilt with
  // the digits as one integer mantissa.
  char* end = ShortestScientific(buffer, sizeof buffer, value);
  const std::string text(buffer, end);
  const std::size_t e = text.find('e');
  std::string mantissa;
  int fractionDigits = 0;
  bool afterPoint = false;
  for (char c : text.substr(0, e)) {
    if (c == '.') {
      afterPoint = true;
      continue;
    }
    mantissa += c;
    fractionDigits += afterPoint;
  }
  const int exponent = std::stoi(text.substr(e + 1)) - fractionDigits;
  return mantissa + "E" + std::to_string(exponent);
}
