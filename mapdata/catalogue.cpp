#include "mapdata/catalogue.h"

#include "mapdata/cp1252.h"
#include "mapdata/file_access.h"
#include "mapdata/text_lines.h"
#include "model/failure.h"

std::vector<std::string> ReadCatalogue()
{
  const std::optional<std::string> bytes = ReadFileBytes(CataloguePath);
  if (!bytes)
    throw FileOpenError(CataloguePath);
  std::vector<std::string> names;
  for (std::string_view line : SplitLines(*bytes))
    names.push_back(Cp1252ToUtf8(line));
  return names;
}
