/*
 * Goes through the catalogue in the browser's storage line by line and carries over each map that
 * has both its files. Without a catalogue there it changes nothing.
 */
#include "app/stored_maps.h"

#include <optional>
#include <string>

#include "mapdata/catalogue.h"
#include "mapdata/cp1252.h"
#include "mapdata/file_access.h"
#include "mapdata/text_lines.h"

void AddStoredMaps()
{
  const std::string stored = std::string(BrowserStore) + "/maps/";
  const std::optional<std::string> catalogue = ReadFileBytes(stored + "index.txt");
  if (!catalogue)
    return;
  for (std::string_view line : SplitLines(*catalogue)) {
    const std::string name = Cp1252ToUtf8(line);
    const std::optional<std::string> description = ReadFileBytes(stored + name + ".ini");
    const std::optional<std::string> picture = ReadFileBytes(stored + name + ".bmp");
    // An empty line would otherwise stand for files named just ".ini" and ".bmp".
    if (name.empty() || !description || !picture)
      continue;
    // An empty result counts as success; the name enters the catalogue only after that, so it is
    // not listed for a failed copy.
    if (ReplaceFiles({{"maps/" + name + ".ini", *description},
                      {"maps/" + name + ".bmp", *picture}}).empty())
      AddToCatalogue(".", name);
  }
}
