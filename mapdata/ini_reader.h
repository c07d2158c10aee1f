// An INI reader with the rules of the Windows profile reader (GetPrivateProfileStringA),
// which map files and the weights text are written for. No library is used since none
// keeps those rules: the first of repeated sections alone is searched, the first of
// repeated keys wins, ";" alone starts a comment, a missing "]" still opens a section,
// quotes around a value are stripped, values are cut to 2047 bytes, and names match
// case-insensitively in Windows-1252.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

class TIniFile {
public:
  // Reads the whole file at once; a missing or unreadable file reads as empty.
  explicit TIniFile(std::string_view path);

  // The value with the outer blanks and one pair of matching quotes removed, or
  // fallback when the section or key is missing.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view fallback) const;
  std::int32_t ReadInteger(std::string_view section, std::string_view key,
                           std::int32_t fallback) const;
  // A real read with the decimal separator the program set at start.
  double ReadFloat(std::string_view section, std::string_view key, double fallback) const;

private:
  // Sections and keys by their folded names; the values as stored in the file.
  std::unordered_map<std::string, std::unordered_map<std::string, std::string>> sections_;
};
