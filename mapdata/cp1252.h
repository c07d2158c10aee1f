// Windows-1252, the 8-bit code page of the map files, the catalogue and "temp.ini",
// to and from UTF-8, the program's text inside and the file system's encoding.
#pragma once

#include <string>
#include <string_view>

std::string Cp1252ToUtf8(std::string_view bytes);
// Characters that Windows-1252 lacks, and malformed UTF-8, become '?'.
std::string Utf8ToCp1252(std::string_view text);
