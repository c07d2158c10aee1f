/*
 * Reads the map list into UTF-8 names and adds names to it. Adding works on the raw Windows-1252
 * bytes: the new name is encoded and compared with the stored lines, so what is already listed is
 * never decoded and re-encoded. The new text is built whole in memory before ReplaceFileBytes
 * swaps it in.
 */
#include "mapdata/catalogue.h"

#include <filesystem>
#include <system_error>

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

std::string CatalogueWithName(const std::string& catalogue, const std::string& name)
{
  const std::string line = Utf8ToCp1252(name);
  for (std::string_view listed : SplitLines(catalogue))
    if (listed == line)
      return catalogue;
  std::string text = catalogue;
  if (!text.empty() && text.back() != '\n' && text.back() != '\r')
    text += "\r\n";
  return text + line + "\r\n";
}

void AddToCatalogue(const std::string& folder, const std::string& name)
{
  const std::string path = folder + "/maps/index.txt";
  std::string catalogue;
  std::error_code failed;
  // A missing file leaves the text empty, but an existing one that cannot be read must raise:
  // going on would replace the listed names by the new one alone.
  if (std::filesystem::exists(NativePath(path), failed)) {
    const std::optional<std::string> bytes = ReadFileBytes(path);
    if (!bytes)
      throw FileOpenError(path);
    catalogue = *bytes;
  }
  const std::string written = CatalogueWithName(catalogue, name);
  if (written != catalogue && !ReplaceFileBytes(path, written))
    throw FileCreateError(path);
}
