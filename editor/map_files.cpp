/*
 * Opens a map in either form and saves a source; OpenMap asks for readability, then the sites'
 * count, then the candidates' count, and the last decides which reader is used.
 */
#include "editor/map_files.h"

#include <filesystem>

#include "mapdata/file_access.h"
#include "mapdata/ini_reader.h"
#include "mapdata/map_file.h"
#include "model/failure.h"
#include "tools/map_writer.h"

TOpenedMap OpenMap(const std::string& path)
{
  if (!ReadFileBytes(path))
    throw FileOpenError(path);
  const TIniFile ini(path);
  if (ini.ReadString("Orte", "Anzahl", "").empty())
    throw TFailure("Datei " + path + " ist keine Karte: ihr fehlt der Abschnitt [Orte] mit der "
                   "Anzahl der Orte");
  if (ini.ReadString("Schnittpunkte", "Anzahl", "").empty())
    return {ReadSourceDraft(path), true};
  // Taken as UTF-8 whatever the platform's own path encoding; "maps/NAME.ini" gives "NAME".
  const std::u8string stem = NativePath(path).stem().u8string();
  const std::string name(stem.begin(), stem.end());
  TProblem problem;
  ReadMapDescription(problem, path);
  return {TMapSource{name, name, SitesOf(problem), ReadRegions(path)}, false};
}

void SaveSource(const TMapSource& source, const std::string& path)
{
  if (!ReplaceFileBytes(path, SourceText(source)))
    throw FileCreateError(path);
}
