/*
 * Turns the store's weights into INI lines, saves edited lines and reads weights back under the
 * same keys.
 */
#include "mapdata/weights_text.h"

#include "mapdata/cp1252.h"
#include "mapdata/file_access.h"
#include "mapdata/ini_reader.h"
#include "mapdata/map_file.h"
#include "model/failure.h"
#include "model/number_text.h"
#include "model/problem.h"

std::vector<std::string> WeightsText()
{
  std::vector<std::string> lines = {"[Gewichte]", ""};
  // TIniFile trims the blanks around the key, so " w3 = " is found as "w3".
  for (int i = 1; i <= SiteCount; ++i)
    lines.push_back(IndexedKey(" w", i, " = ") + FormatFixed(Sites[i].w, 3));
  return lines;
}

void SaveWeightsText(const std::vector<std::string>& lines)
{
  std::string bytes;
  for (const std::string& line : lines)
    bytes += Utf8ToCp1252(line) + "\r\n";
  if (!WriteFileBytes(ScratchPath, bytes))
    throw FileCreateError(ScratchPath);
}

void ReadWeights(std::string_view path)
{
  const TIniFile ini(path);
  // The store's site count sets the range, so it must be in place before this call.
  for (int i = 1; i <= SiteCount; ++i)
    Sites[i].w = ini.ReadFloat("Gewichte", IndexedKey("w", i), 0);
}
