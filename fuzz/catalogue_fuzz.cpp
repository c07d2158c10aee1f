// The catalogue reader: the input is "maps\index.txt". Every entry must be the
// UTF-8 form of one line of the file, so that encoding it again gives the line's
// bytes, and there must be one entry per line end (plus an unended last line).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "mapdata/catalogue.h"
#include "mapdata/cp1252.h"

namespace {

// Shortest forms only, no surrogates, nothing beyond U+10FFFF.
bool IsUtf8(std::string_view text)
{
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2
                     : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (length == 0 || i + length > text.size())
      return false;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80)
        return false;
      c = (c << 6) | (next & 0x3F);
    }
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < least[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
      return false;
    i += length;
  }
  return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  EnterPrivateFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  std::string_view bytes = WriteInput(CataloguePath, data, size);
  const std::vector<std::string> entries = ReadCatalogue();

  for (const std::string& entry : entries) {
    const std::size_t end = bytes.find_first_of("\r\n");
    Require(Utf8ToCp1252(entry) == bytes.substr(0, end), "an entry differs from its line");
    Require(IsUtf8(entry), "an entry is no well-formed UTF-8");
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size()
                        : end + (bytes.substr(end, 2) == "\r\n" ? 2 : 1));
  }
  Require(bytes.empty(), "lines of the catalogue are missing");
  return 0;
}
