/*
 * Parses an INI file once, in the constructor, into a map of sections that the read methods then
 * search without touching the file again. Names pass through Fold both when stored and when looked
 * up, which makes them match in any case. Values are stored trimmed but otherwise raw; quotes,
 * NULs and the length limit are dealt with on each read. The number readers ask ReadString for an
 * empty fallback, which the parsers reject, so missing and malformed numbers both end in the
 * caller's fallback.
 */
#include "mapdata/ini_reader.h"

#include "mapdata/file_access.h"
#include "mapdata/text_lines.h"
#include "mapdata/value_syntax.h"
#include "model/number_text.h"

namespace {

constexpr std::size_t MaxValueLength = 2047;

bool IsBlank(char c)
{
  return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text)
{
  while (!text.empty() && IsBlank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back()))
    text.remove_suffix(1);
  return text;
}

// Upper case in Windows-1252: ASCII, the accented letters of 0xE0..0xFE except the
// division sign, and the four letters whose capitals lie in 0x80..0x9F.
std::string Fold(std::string_view name)
{
  std::string folded(name);
  for (char& c : folded) {
    const auto b = static_cast<unsigned char>(c);
    // The capital usually lies 0x20 lower, 0xE4 becoming 0xC4. 0xFF needs its own case, as the
    // same step would give 0xDF, a different letter.
    if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7))
      c = char(b - 0x20);
    else if (b == 0x9A || b == 0x9C || b == 0x9E)
      c = char(b - 0x10);
    else if (b == 0xFF)
      c = char(0x9F);
  }
  return folded;
}

std::string_view StripQuotes(std::string_view value)
{
  // The size test keeps a lone quote from counting as both ends of a pair.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

} // namespace

TIniFile::TIniFile(std::string_view path)
{
  const std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes)
    return;

  // Points into sections_, whose elements keep their addresses when the map grows. While it is
  // null, before the first header or under a repeated one, keys are dropped.
  std::unordered_map<std::string, std::string>* section = nullptr;
  for (std::string_view line : SplitLines(*bytes)) {
    line = Trim(line);
    if (line.starts_with('[')) {
      line.remove_prefix(1);
      const std::string name = Fold(Trim(line.substr(0, line.find(']'))));
      // A repeated section is not merged: its later occurrences are never searched.
      const auto [it, isNew] = sections_.try_emplace(name);
      section = isNew ? &it->second : nullptr;
      continue;
    }
    // The first "=" divides the line, so "a = b=c" stores "b=c" under "A".
    const std::size_t equals = line.find('=');
    if (section == nullptr || line.starts_with(';') || equals == std::string_view::npos)
      continue;
    // The first of repeated keys wins.
    section->try_emplace(Fold(Trim(line.substr(0, equals))),
                         std::string(Trim(line.substr(equals + 1))));
  }
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view fallback) const
{
  const auto s = sections_.find(Fold(section));
  if (s == sections_.end())
    return std::string(fallback);
  const auto k = s->second.find(Fold(key));
  if (k == s->second.end())
    return std::string(fallback);
  std::string_view value = StripQuotes(k->second);
  // The value is read through a C string buffer of 2048 bytes.
  value = value.substr(0, value.find('\0'));
  return std::string(value.substr(0, MaxValueLength));
}

std::int32_t TIniFile::ReadInteger(std::string_view section, std::string_view key,
                                   std::int32_t fallback) const
{
  return ParseInteger(ReadString(section, key, ""), fallback);
}

double TIniFile::ReadFloat(std::string_view section, std::string_view key,
                           double fallback) const
{
  return ParseReal(ReadString(section, key, ""), fallback, DecimalSeparator());
}
