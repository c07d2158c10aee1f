// The INI reader and the value syntax: the input is the file, and every section and
// key named in it is read as a string, an integer and a real under both decimal
// separators. The number readings are checked against the C library's.

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "mapdata/ini_reader.h"
#include "mapdata/value_syntax.h"
#include "model/number_text.h"

namespace {

// Caps each list, presets included, so one input costs at most 12 * 12 = 144 lookups of section
// and key.
constexpr std::size_t MaxNames = 12;
constexpr const char* Missing = "\x01missing";

std::string_view Trim(std::string_view text)
{
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
    text.remove_suffix(1);
  return text;
}

// Changes ASCII letters only; bytes from 0x80 up stay, so nothing is demanded of the reader about
// the case of umlauts.
std::string Upper(std::string_view name)
{
  std::string upper(name);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z')
      c = char(c - 'a' + 'A');
  return upper;
}

bool IsDigit(char c)
{
  return c >= '0' && c <= '9';
}

// Counts the digits from i on; an i at the end gives 0, so a caller may step past a final
// separator.
std::size_t Digits(std::string_view text, std::size_t i)
{
  std::size_t n = 0;
  while (i + n < text.size() && IsDigit(text[i + n]))
    ++n;
  return n;
}

// The text without leading and trailing ' ', as both parsers allow them.
std::string_view Unpadded(std::string_view text)
{
  while (!text.empty() && text.front() == ' ')
    text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ')
    text.remove_suffix(1);
  return text;
}

// sign? digits (separator digits?)? | sign? separator digits, then (E sign? digits)?
bool LooksLikeReal(std::string_view text, char separator)
{
  // With ',' the text "-,5e+3" goes: sign, i = 1; no digits before the separator, one after, i =
  // 3; then 'e' and '+', i = 5; one exponent digit, i = 6, the text's size, so it is accepted.
  text = Unpadded(text);
  std::size_t i = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
  std::size_t mantissa = Digits(text, i);
  i += mantissa;
  if (i < text.size() && text[i] == separator) {
    const std::size_t fraction = Digits(text, i + 1);
    mantissa += fraction;
    i += 1 + fraction;
  }
  // The digits of both sides count together, so "5." and ".5" pass while a lone separator or sign
  // does not.
  if (mantissa == 0)
    return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
      ++i;
    const std::size_t exponent = Digits(text, i);
    if (exponent == 0)
      return false;
    i += exponent;
  }
  return i == text.size();
}

void CheckReal(std::string_view text, char separator)
{
  // NAN as the fallback tells a refusal from every number the text could hold.
  const double value = ParseReal(text, NAN, separator);
  std::string c(Unpadded(text));
  for (char& ch : c)
    if (ch == separator)
      ch = '.';
  char* end = nullptr;
  errno = 0;
  const double expected = std::strtod(c.c_str(), &end);
  const bool whole = end == c.c_str() + c.size();
  if (!std::isnan(value)) {
    Require(std::isfinite(value), "a real reads as infinite");
    // Agreement with strtod is not enough: it also takes "inf", hexadecimal forms and, when the
    // separator is ',', a plain "1.5".
    Require(LooksLikeReal(text, separator), "a real reads from text outside its syntax");
    Require(whole && value == expected, "a real differs from strtod's reading");
  } else if (LooksLikeReal(text, separator) && errno == 0) {
    // Refusing is wrong only where strtod reads the whole text without a range error; overflow and
    // underflow set errno and leave the parser free to refuse.
    Require(!whole || !std::isfinite(expected), "a real in range reads as the fallback");
  }
}

void CheckInteger(std::string_view text)
{
  // Two different fallbacks expose a refusal: the text "7" gives 7 both times, an unreadable one
  // gives 7 and -7.
  const std::int32_t a = ParseInteger(text, 7);
  const std::int32_t b = ParseInteger(text, -7);
  const bool read = a == b;
  Require(read || (a == 7 && b == -7), "an integer depends on its fallback");

  // Text of blanks only gives npos, which substr would throw on, so it is clamped to the size.
  // Trailing blanks stay and fail the digit test below.
  std::string_view rest = text.substr(std::min(text.find_first_not_of(' '), text.size()));
  const bool negative = rest.starts_with('-');
  if (negative || rest.starts_with('+'))
    rest.remove_prefix(1);
  const bool hex = rest.starts_with('$') || rest.starts_with("0x") || rest.starts_with("0X");
  if (hex)
    rest.remove_prefix(rest[0] == '$' ? 1 : 2);
  // all_of holds for an empty range, so a bare sign or "$" needs the separate emptiness test.
  const bool digits = !rest.empty() && std::all_of(rest.begin(), rest.end(), [hex](char c) {
    return hex ? std::isxdigit(static_cast<unsigned char>(c)) != 0 : IsDigit(c);
  });
  if (!digits) {
    Require(!read, "an integer reads from text outside its syntax");
    return;
  }
  errno = 0;
  const unsigned long long magnitude = std::strtoull(std::string(rest).c_str(), nullptr, hex ? 16 : 10);
  // Hexadecimal may fill all 32 bits whatever its sign; decimal must fit the signed range, which
  // reaches one further below zero.
  const bool fits = errno == 0 && (hex ? magnitude <= 0xFFFFFFFFull
                                       : magnitude <= (negative ? 0x80000000ull : 0x7FFFFFFFull));
  if (!fits) {
    Require(!read, "an integer beyond 32 bits reads");
    return;
  }
  // Negation wraps modulo 2^64 and the cast keeps the low 32 bits: "$FFFFFFFF" reads as -1,
  // "-2147483648" as the least integer.
  const auto bits = static_cast<std::uint32_t>(negative ? 0ull - magnitude : magnitude);
  Require(read && a == static_cast<std::int32_t>(bits), "an integer reads wrongly");
}

// Names of the sections and keys that the input mentions, and one it does not.
void CollectNames(std::string_view bytes, std::vector<std::string>& sections,
                  std::vector<std::string>& keys)
{
  // The presets ensure that even an empty input leads to one lookup.
  sections = {"Gewichte"};
  keys = {"w1"};
  while (!bytes.empty()) {
    const std::size_t end = bytes.find_first_of("\r\n");
    const std::string_view line = Trim(bytes.substr(0, end));
    // Drops one line-end byte at a time; the empty line this makes between CR and LF matches
    // neither branch.
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    if (line.starts_with('[') && sections.size() < MaxNames)
      sections.emplace_back(Trim(line.substr(1, line.find(']') - 1)));
    else if (line.find('=') != std::string_view::npos && keys.size() < MaxNames)
      keys.emplace_back(Trim(line.substr(0, line.find('='))));
  }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  EnterPrivateFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  const std::string_view bytes = WriteInput("f.ini", data, size);
  const TIniFile ini("f.ini");

  std::vector<std::string> sections, keys;
  CollectNames(bytes, sections, keys);
  for (const std::string& section : sections) {
    for (const std::string& key : keys) {
      const std::string value = ini.ReadString(section, key, Missing);
      // Run before the skip below, so a name absent in one case must be absent in the other too.
      Require(ini.ReadString(Upper(section), Upper(key), Missing) == value,
              "names match case-sensitively");
      if (value == Missing)
        continue;
      Require(value.size() <= 2047, "a value is longer than the reader's buffer");
      Require(value.find('\0') == std::string::npos, "a value holds a NUL byte");
      CheckInteger(value);
      Require(ini.ReadInteger(section, key, 7) == ParseInteger(value, 7),
              "ReadInteger differs from the value's reading");
      // ReadFloat takes no separator argument, so its reading is compared while each separator is
      // the one in force.
      ForEachSeparator([&](char separator) {
        CheckReal(value, separator);
        const double real = ini.ReadFloat(section, key, 7);
        Require(real == ParseReal(value, 7, separator), "ReadFloat differs from the value's reading");
      });
    }
  }
  return 0;
}
