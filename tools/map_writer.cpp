/*
 * Builds the ini text of a map and writes the built files. SourceText and DescriptionText share
 * the sections for sites and regions; the source adds the title, the description the candidates.
 * The keys are those ReadSourceDraft looks up, so a key changed here must change there too.
 * WriteMap passes the description and the picture to one ReplaceFiles call.
 */
#include "tools/map_writer.h"

#include "mapdata/cp1252.h"
#include "mapdata/file_access.h"
#include "mapdata/map_file.h"
#include "model/failure.h"
#include "tools/map_picture.h"
#include "tools/number_form.h"

namespace {

void Entry(std::string& text, const std::string& key, const std::string& value)
{
  text += key + "=" + value + "\r\n";
}

// The sections "Orte" and "Gewichte", which a source and a description share.
std::string SitesText(const std::vector<TSite>& sites)
{
  const int n = int(sites.size());
  std::string text = "[Orte]\r\n";
  Entry(text, "Anzahl", std::to_string(n));
  for (int i = 1; i <= n; ++i) {
    const TSite& s = sites[i - 1];
    Entry(text, IndexedKey("A", i, "_x"), LocaleFreeNumber(s.x));
    Entry(text, IndexedKey("A", i, "_y"), LocaleFreeNumber(s.y));
    Entry(text, IndexedKey("A", i, "_gauge"), std::to_string(s.kind));
    Entry(text, IndexedKey("A", i, "_gauge_x"), LocaleFreeNumber(s.gx));
    Entry(text, IndexedKey("A", i, "_gauge_y"), LocaleFreeNumber(s.gy));
  }
  text += "\r\n[Gewichte]\r\n";
  // A second loop over the sites, because the weights stand in a section of their own.
  for (int i = 1; i <= n; ++i)
    Entry(text, IndexedKey("w", i), LocaleFreeNumber(sites[i - 1].w));
  return text;
}

// The section "Sperrgebiete", which a source and a description share; nothing without
// regions, so that such a map is written as it always was.
std::string RegionsText(const std::vector<TRegion>& regions)
{
  // The blank line before the section belongs to this text, so it disappears along with the
  // section.
  if (regions.empty())
    return "";
  std::string text = "\r\n[Sperrgebiete]\r\n";
  Entry(text, "Anzahl", std::to_string(regions.size()));
  for (int k = 1; k <= int(regions.size()); ++k) {
    std::string prefix = "B";  // appended: GCC 12 warns falsely on "B" + a temporary
    prefix += std::to_string(k);
    const std::vector<TPoint>& corners = regions[k - 1].corners;
    // Written even for a region without corners, as "B2_Anzahl=0", which ReadRegions accepts.
    Entry(text, prefix + "_Anzahl", std::to_string(corners.size()));
    for (int j = 1; j <= int(corners.size()); ++j) {
      Entry(text, prefix + "_x" + std::to_string(j), LocaleFreeNumber(corners[j - 1].x));
      Entry(text, prefix + "_y" + std::to_string(j), LocaleFreeNumber(corners[j - 1].y));
    }
  }
  return text;
}

} // namespace

std::string SourceText(const TMapSource& source)
{
  std::string text = "[Karte]\r\n";
  // The reverse of the conversion in ReadSourceDraft: UTF-8 in memory, Windows-1252 in the file.
  Entry(text, "Titel", Utf8ToCp1252(source.title));
  return text + "\r\n" + SitesText(source.sites) + RegionsText(source.regions);
}

std::string DescriptionText(const TMapSource& source, const TBuiltMap& map)
{
  std::string text = SitesText(source.sites) + "\r\n[Schnittpunkte]\r\n";
  Entry(text, "Anzahl", std::to_string(map.candidates.size()));
  for (int j = 1; j <= int(map.candidates.size()); ++j) {
    Entry(text, IndexedKey("P", j, "_x"), LocaleFreeNumber(map.candidates[j - 1].x));
    Entry(text, IndexedKey("P", j, "_y"), LocaleFreeNumber(map.candidates[j - 1].y));
  }
  return text + RegionsText(source.regions);
}

void WriteMap(const TMapSource& source, const TBuiltMap& map, std::string_view outDir)
{
  const std::string stem = std::string(outDir) + "/" + source.name;
  const std::string picture = stem + ".bmp";
  const std::string failed =
    ReplaceFiles({{stem + ".ini", DescriptionText(source, map)},
                  {picture, PictureBytes(MapPicture(source, map), picture)}});
  // ReplaceFiles returns the path that failed, or nothing on success.
  if (!failed.empty())
    throw FileCreateError(failed);
}
