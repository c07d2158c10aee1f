#include "mapdata/catalogue.h"

#include "mapdata/cp1252.h"
#include "mapdata/file_access.h"
#include "model/failure.h"

std::vector<std::string> SplitLines(std::string_view bytes)
{
  std::vector<std::string> lines;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find_first_of("\r\n");
    lines.push_back(Cp1252ToUtf8(bytes.substr(0, end)));
    if (end == std::string_view::npos)
      break;
    bytes.remove_prefix(end + (bytes.substr(end, 2) == "\r\n" ? 2 : 1));
  }
  return lines;
}

std::vector<std::string> ReadCatalogue()
{
  const std::optional<std::string> bytes = ReadFileBytes(CataloguePath);
  if (!bytes)
    throw FileOpenError(CataloguePath);
  return SplitLines(*bytes);
}
