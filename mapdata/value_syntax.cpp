#include "mapdata/value_syntax.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// The double nearest the plain decimal text, or false where it lies beyond a double's
// range or rounds to 0 from a nonzero value. The libc++ of Debian's emscripten has
// no floating-point from_chars; its C library's strtod rounds as exactly, reads only
// ".", as nothing sets a locale there, and says ERANGE for those cases, but also for a
// subnormal result, which is kept.
bool ReadPlainReal(const std::string& plain, double& value)
{
#ifdef __cpp_lib_to_chars
  const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  return ec == std::errc() && end == plain.data() + plain.size();
#else
  errno = 0;
  char* end = nullptr;
  const double read = std::strtod(plain.c_str(), &end);
  if (end != plain.c_str() + plain.size() || (errno == ERANGE && (read == 0 || std::isinf(read))))
    return false;
  value = read;
  return true;
#endif
}

bool IsDigit(char c)
{
  return c >= '0' && c <= '9';
}

int HexDigit(char c)
{
  if (IsDigit(c))
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

void SkipBlanks(std::string_view& text)
{
  while (!text.empty() && text.front() == ' ')
    text.remove_prefix(1);
}

bool TakeSign(std::string_view& text)
{
  if (text.empty() || (text.front() != '+' && text.front() != '-'))
    return false;
  const bool negative = text.front() == '-';
  text.remove_prefix(1);
  return negative;
}

} // namespace

std::int32_t ParseInteger(std::string_view text, std::int32_t fallback)
{
  SkipBlanks(text);
  const bool negative = TakeSign(text);
  bool hex = false;
  if (text.starts_with('$')) {
    hex = true;
    text.remove_prefix(1);
  } else if (text.starts_with("0x") || text.starts_with("0X")) {
    hex = true;
    text.remove_prefix(2);
  }
  if (text.empty())
    return fallback;

  std::uint64_t magnitude = 0;
  for (char c : text) {
    const int digit = hex ? HexDigit(c) : (IsDigit(c) ? c - '0' : -1);
    if (digit < 0)
      return fallback;
    magnitude = magnitude * (hex ? 16 : 10) + digit;
    if (magnitude > 0xFFFFFFFFu)
      return fallback;
  }
  if (hex) {
    // Eight hexadecimal digits give the 32 bits of the integer, so $FFFFFFFF is -1.
    const auto bits = static_cast<std::uint32_t>(negative ? 0u - magnitude : magnitude);
    return static_cast<std::int32_t>(bits);
  }
  if (magnitude > (negative ? 0x80000000u : 0x7FFFFFFFu))
    return fallback;
  return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude)
                                            : static_cast<std::int64_t>(magnitude));
}

double ParseReal(std::string_view text, double fallback, char separator)
{
  SkipBlanks(text);
  while (!text.empty() && text.back() == ' ')
    text.remove_suffix(1);
  const bool negative = TakeSign(text);

  // Rebuilt with "." as the separator for a reader that never looks at a locale.
  std::string plain;
  std::size_t i = 0;
  int mantissaDigits = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i, ++mantissaDigits)
    plain += text[i];
  if (i < text.size() && text[i] == separator) {
    plain += '.';
    for (++i; i < text.size() && IsDigit(text[i]); ++i, ++mantissaDigits)
      plain += text[i];
  }
  if (mantissaDigits == 0)
    return fallback;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    plain += 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
      plain += text[i++];
    int exponentDigits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++exponentDigits)
      plain += text[i];
    if (exponentDigits == 0)
      return fallback;
  }
  if (i != text.size())
    return fallback;

  double value = 0;
  if (!ReadPlainReal(plain, value) || std::isinf(value))
    return fallback;
  return negative ? -value : value;
}
