/*
 * Converts between Windows-1252 bytes and UTF-8 by way of single code points. One table serves
 * both directions: CodePoint indexes it by byte, ToByte searches it by code point. Each byte has a
 * code point of its own, so any byte string comes back unchanged after a trip through UTF-8.
 */
#include "mapdata/cp1252.h"

namespace {

// Code points of 0x80..0x9F; 0 marks the five bytes that Windows-1252 leaves undefined,
// which Windows maps to the control character of the same number.
constexpr char32_t High[32] = {
  0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
  0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char32_t CodePoint(unsigned char byte)
{
  if (byte >= 0x80 && byte <= 0x9F && High[byte - 0x80] != 0)
    return High[byte - 0x80];
  return byte;
}

// Three bytes are enough, since the largest code point in the table is 0x2122. The euro sign
// 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c)
{
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

char ToByte(char32_t c)
{
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
    return char(c);
  for (int i = 0; i < 32; ++i)
    if (High[i] == c || (High[i] == 0 && c == char32_t(0x80 + i)))
      return char(0x80 + i);
  return '?';
}

} // namespace

std::string Cp1252ToUtf8(std::string_view bytes)
{
  std::string out;
  out.reserve(bytes.size());
  for (unsigned char byte : bytes)
    AppendUtf8(out, CodePoint(byte));
  return out;
}

std::string Utf8ToCp1252(std::string_view text)
{
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3
                     : lead >> 3 == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) {
      out += '?';
      ++i;
      continue;
    }
    // The mask keeps the payload bits of the lead byte: 0x7F >> 2 is 0x1F, the five bits of a
    // two-byte form.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      valid = valid && (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    // An overlong form is malformed too: "\xC0\x8D" must not pass as a CR.
    constexpr char32_t Least[5] = {0, 0, 0x80, 0x800, 0x10000};
    valid = valid && c >= Least[length];
    out += valid ? ToByte(c) : '?';
    // After a malformed sequence only its lead byte is skipped, so a character right behind it is
    // not swallowed: the bytes C3 41 give "?A".
    i += valid ? length : 1;
  }
  return out;
}
