#include "mapdata/map_file.h"

#include "mapdata/ini_reader.h"
#include "model/problem.h"

std::string MapPath(std::string_view name, std::string_view ext)
{
  return "maps/" + std::string(name) + std::string(ext);
}

std::string IndexedKey(std::string_view prefix, int i, std::string_view suffix)
{
  std::string key(prefix);
  key += std::to_string(i);
  key += suffix;
  return key;
}

void ReadMapFile(std::string_view name)
{
  ReadMapDescription(MapPath(name, ".ini"));
}

void ReadMapDescription(std::string_view path)
{
  const TIniFile ini(path);
  SiteCount = static_cast<std::uint8_t>(ini.ReadInteger("Orte", "Anzahl", 0));
  CandidateCount = static_cast<std::uint8_t>(ini.ReadInteger("Schnittpunkte", "Anzahl", 0));
  for (int i = 1; i <= SiteCount; ++i) {
    TSite& site = Sites[i];
    site.w = ini.ReadFloat("Gewichte", IndexedKey("w", i), 0);
    site.x = ini.ReadFloat("Orte", IndexedKey("A", i, "_x"), 0);
    site.y = ini.ReadFloat("Orte", IndexedKey("A", i, "_y"), 0);
    site.kind = ini.ReadInteger("Orte", IndexedKey("A", i, "_gauge"), 0);
    site.gx = ini.ReadFloat("Orte", IndexedKey("A", i, "_gauge_x"), 0);
    site.gy = ini.ReadFloat("Orte", IndexedKey("A", i, "_gauge_y"), 0);
  }
  for (int j = 1; j <= CandidateCount; ++j) {
    Candidates[j].x = ini.ReadFloat("Schnittpunkte", IndexedKey("P", j, "_x"), 0);
    Candidates[j].y = ini.ReadFloat("Schnittpunkte", IndexedKey("P", j, "_y"), 0);
  }
}
