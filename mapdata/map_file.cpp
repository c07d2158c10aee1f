/*
 * Fills a problem from a map description by building the key of each slot from its number. The two
 * counts are read first because they bound the loops over sites and candidates; slots beyond them
 * are not touched. ReadMapFile does the same for the program's store.
 */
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
  ReadMapDescription(Store, MapPath(name, ".ini"));
}

void ReadMapDescription(TProblem& problem, std::string_view path)
{
  const TIniFile ini(path);
  // The cast keeps the low 8 bits, so 256 reads as 0.
  problem.siteCount = static_cast<std::uint8_t>(ini.ReadInteger("Orte", "Anzahl", 0));
  problem.candidateCount =
    static_cast<std::uint8_t>(ini.ReadInteger("Schnittpunkte", "Anzahl", 0));
  // Slots are numbered from 1 like the keys: "A1_x" goes to sites[1]. The weight comes from a
  // section of its own.
  for (int i = 1; i <= problem.siteCount; ++i) {
    TSite& site = problem.sites[i];
    site.w = ini.ReadFloat("Gewichte", IndexedKey("w", i), 0);
    site.x = ini.ReadFloat("Orte", IndexedKey("A", i, "_x"), 0);
    site.y = ini.ReadFloat("Orte", IndexedKey("A", i, "_y"), 0);
    site.kind = ini.ReadInteger("Orte", IndexedKey("A", i, "_gauge"), 0);
    site.gx = ini.ReadFloat("Orte", IndexedKey("A", i, "_gauge_x"), 0);
    site.gy = ini.ReadFloat("Orte", IndexedKey("A", i, "_gauge_y"), 0);
  }
  for (int j = 1; j <= problem.candidateCount; ++j) {
    TCandidate& c = problem.candidates[j];
    c.x = ini.ReadFloat("Schnittpunkte", IndexedKey("P", j, "_x"), 0);
    c.y = ini.ReadFloat("Schnittpunkte", IndexedKey("P", j, "_y"), 0);
  }
}
