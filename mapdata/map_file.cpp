#include "mapdata/map_file.h"

#include "mapdata/ini_reader.h"
#include "model/problem.h"

std::string MapPath(std::string_view name, std::string_view ext)
{
  return "maps/" + std::string(name) + std::string(ext);
}

void ReadMapFile(std::string_view name)
{
  const TIniFile ini(MapPath(name, ".ini"));
  SiteCount = static_cast<std::uint8_t>(ini.ReadInteger("Orte", "Anzahl", 0));
  CandidateCount = static_cast<std::uint8_t>(ini.ReadInteger("Schnittpunkte", "Anzahl", 0));
  for (int i = 1; i <= SiteCount; ++i) {
    const std::string a = "A" + std::to_string(i);
    TSite& site = Sites[i];
    site.w = ini.ReadFloat("Gewichte", std::string("w").append(std::to_string(i)), 0);
    site.x = ini.ReadFloat("Orte", a + "_x", 0);
    site.y = ini.ReadFloat("Orte", a + "_y", 0);
    site.kind = ini.ReadInteger("Orte", a + "_gauge", 0);
    site.gx = ini.ReadFloat("Orte", a + "_gauge_x", 0);
    site.gy = ini.ReadFloat("Orte", a + "_gauge_y", 0);
  }
  for (int j = 1; j <= CandidateCount; ++j) {
    const std::string p = "P" + std::to_string(j);
    Candidates[j].x = ini.ReadFloat("Schnittpunkte", p + "_x", 0);
    Candidates[j].y = ini.ReadFloat("Schnittpunkte", p + "_y", 0);
  }
}
