#include "tools/number_form.h"

#include <charconv>
#include <cmath>

namespace {

// Below this every double with no fraction is an integer written without an exponent
// in at most 15 digits.
constexpr double PlainIntegerLimit = 1e15;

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
  const auto end =
    std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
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
