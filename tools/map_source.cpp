/*
 * Reads a map source from an ini file and turns each fault into a German message. ReadSourceDraft
 * does the reading, and ReadMapSource runs it first and then adds the checks a finished map needs.
 * The fault functions return a text, empty when there is nothing to report; RequireNoFault raises
 * it, so reading stops at the first fault, whereas SiteFaults collects them for a caller that
 * wants the full list. Each number passes through Required, so a missing entry is reported before
 * a malformed one.
 */
#include "tools/map_source.h"

#include <cmath>
#include <filesystem>
#include <limits>

#include "mapdata/cp1252.h"
#include "mapdata/file_access.h"
#include "mapdata/ini_reader.h"
#include "mapdata/map_file.h"
#include "mapdata/value_syntax.h"
#include "model/failure.h"

namespace {

// Values come from the file as Windows-1252 and messages are UTF-8, so the text is converted
// before it is joined to one.
std::string Quoted(std::string_view text)
{
  return "„" + Cp1252ToUtf8(text) + "“";
}

std::string MissingEntry(std::string_view section, std::string_view key)
{
  return "Der Eintrag " + std::string(key) + " in [" + std::string(section) + "] fehlt";
}

// An entry with an empty value counts as missing, since both come back as the empty default.
std::string Required(const TIniFile& ini, std::string_view section, std::string_view key)
{
  const std::string text = ini.ReadString(section, key, "");
  if (text.empty())
    throw TFailure(MissingEntry(section, key));
  return text;
}

std::int32_t RequiredInteger(const TIniFile& ini, std::string_view section,
                             std::string_view key)
{
  const std::string text = Required(ini, section, key);
  // Two fallbacks tell a failed parse from a value that happens to equal one of them.
  const std::int32_t value = ParseInteger(text, 0);
  // "abc" comes back as 0 and then as 1 and is refused; "0" comes back as 0 both times and is
  // accepted.
  if (value != ParseInteger(text, 1))
    throw TFailure("Der Wert " + Quoted(text) + " von " + std::string(key) +
                   " ist keine ganze Zahl");
  return value;
}

double RequiredReal(const TIniFile& ini, std::string_view section, std::string_view key)
{
  return LocaleFreeReal(Required(ini, section, key), key);
}

void RequireNoFault(const std::string& fault)
{
  if (!fault.empty())
    throw TFailure(fault);
}

double RequiredExtent(const TIniFile& ini, const std::string& key)
{
  const double extent = RequiredReal(ini, "Orte", key);
  RequireNoFault(GaugeExtentFault(key, extent));
  return extent;
}

// Characters, not bytes, as the chooser counts them.
std::size_t Utf8Length(std::string_view text)
{
  // Counts the bytes that do not have the form 10xxxxxx, which in UTF-8 continue a character.
  // "Grün" has 5 bytes and length 4, as the second byte of the ü is skipped.
  std::size_t n = 0;
  for (unsigned char c : text)
    n += (c & 0xC0) != 0x80;
  return n;
}

// The order of the reads decides which fault is named first. Kind, then gx, then gy is also the
// order in SiteFaults, so both report the same one first.
TSite ReadSite(const TIniFile& ini, int i)
{
  TSite site{};
  site.x = RequiredReal(ini, "Orte", IndexedKey("A", i, "_x"));
  site.y = RequiredReal(ini, "Orte", IndexedKey("A", i, "_y"));
  site.w = RequiredReal(ini, "Gewichte", IndexedKey("w", i));
  site.kind = RequiredInteger(ini, "Orte", IndexedKey("A", i, "_gauge"));
  RequireNoFault(GaugeKindFault(i, site.kind));
  site.gx = RequiredExtent(ini, IndexedKey("A", i, "_gauge_x"));
  site.gy = RequiredExtent(ini, IndexedKey("A", i, "_gauge_y"));
  return site;
}

// A count of the section's entries, which must lie in the range for the reader to go on.
std::int32_t RequiredCount(const TIniFile& ini, std::string_view section, std::string_view key,
                           std::int32_t low, std::int32_t high, const std::string& what)
{
  const std::int32_t count = RequiredInteger(ini, section, key);
  // Both bounds are allowed. The check comes before the caller's loop, so a wrong count cannot
  // send it looking for entries.
  if (count < low || count > high)
    throw TFailure("Die Zahl " + what + " " + std::string(key) + " = " + std::to_string(count) +
                   " liegt nicht zwischen " + std::to_string(low) + " und " + std::to_string(high));
  return count;
}

// Checks what is needed to read on, not the shape of the polygons: a region of 2 corners is
// returned here and refused later by RegionFaults in ReadMapSource. That lets a draft hold an
// unfinished region.
std::vector<TRegion> ReadRegions(const TIniFile& ini)
{
  const std::string section = "Sperrgebiete";
  std::vector<TRegion> regions;
  // Asked with ReadString because RequiredInteger would raise a failure for a source without
  // regions.
  if (ini.ReadString(section, "Anzahl", "").empty())
    return regions;
  const std::int32_t count = RequiredInteger(ini, section, "Anzahl");
  RequireNoFault(RegionCountFault(count));
  for (int k = 1; k <= count; ++k) {
    std::string prefix = "B";  // appended: GCC 12 warns falsely on "B" + a temporary
    prefix += std::to_string(k);
    TRegion region;
    const std::int32_t corners =
      RequiredCount(ini, section, prefix + "_Anzahl", 0, MaxSlots, "der Ecken");
    // The braces fix the order of evaluation: x is read before y, so a corner lacking both is
    // reported by its x.
    for (int j = 1; j <= corners; ++j)
      region.corners.push_back({RequiredReal(ini, section, prefix + "_x" + std::to_string(j)),
                                RequiredReal(ini, section, prefix + "_y" + std::to_string(j))});
    regions.push_back(region);
  }
  return regions;
}

} // namespace

std::vector<TRegion> ReadRegions(std::string_view path)
{
  // The explicit TIniFile selects the overload above; passing the path itself would call this
  // function again.
  return ReadRegions(TIniFile(path));
}

// Takes 64 bits so that the size of a vector fits as well as a count read from a file. No sites at
// all is not a fault.
std::string SiteCountFault(std::int64_t count)
{
  if (count >= 0 && count <= MaxSlots)
    return "";
  return "Die Zahl der Orte " + std::to_string(count) + " liegt nicht zwischen 0 und " +
         std::to_string(MaxSlots);
}

std::string GaugeKindFault(int i, std::int32_t kind)
{
  if (kind == GaugeBox || kind == GaugeDiamond)
    return "";
  return "Die Gauge-Art " + IndexedKey("A", i, "_gauge") + " = " + std::to_string(kind) +
         " ist weder 1 (Kasten) noch 2 (Raute)";
}

// A zero extent makes the objective fail everywhere; a negative one turns the gauge into
// no gauge at all, whose construction lines are not these.
std::string GaugeExtentFault(const std::string& key, double extent)
{
  // Written as a test for above 0, so that NaN, which fails every comparison, is refused too.
  if (extent > 0)
    return "";
  return "Die Ausdehnung " + key + " muss größer als 0 sein";
}

// The reader strips the blanks around a value, so a title of blanks is none.
std::string TitleFault(const std::string& title)
{
  return title.find_first_not_of(" \t") == std::string::npos ? "Der Titel fehlt" : "";
}

// Parsed once with each separator: a text with neither reads the same under both.
double LocaleFreeReal(std::string_view text, std::string_view name)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // "25E-1" gives 2.5 both times. "2.5" is a number only with the point and "2,5" only with the
  // comma, so one of the two results is NaN and the text is refused.
  const double withPoint = ParseReal(text, nan, '.');
  const double withComma = ParseReal(text, nan, ',');
  if (std::isnan(withPoint) || std::isnan(withComma))
    throw TFailure("Der Wert " + Quoted(text) + " von " + std::string(name) +
                   " ist weder eine ganze Zahl noch eine Zahl der Form 25E-1");
  return withPoint;
}

std::vector<std::string> SiteFaults(const std::vector<TSite>& sites)
{
  // A wrong count does not end the search: each site is still checked and can add up to three
  // faults.
  std::vector<std::string> faults;
  const auto add = [&faults](const std::string& fault) {
    if (!fault.empty())
      faults.push_back(fault);
  };
  add(SiteCountFault(std::int64_t(sites.size())));
  for (int i = 1; i <= int(sites.size()); ++i) {
    const TSite& s = sites[i - 1];
    add(GaugeKindFault(i, s.kind));
    add(GaugeExtentFault(IndexedKey("A", i, "_gauge_x"), s.gx));
    add(GaugeExtentFault(IndexedKey("A", i, "_gauge_y"), s.gy));
  }
  return faults;
}

TMapSource ReadMapSource(std::string_view path)
{
  // Faults in sites and numbers are raised in here, before the name, the title and the regions are
  // looked at.
  TMapSource source = ReadSourceDraft(path);
  // The built files are named after the map, which the program's chooser must take.
  const std::size_t length = Utf8Length(source.name);
  if (length == 0 || length > MaxMapNameLength)
    throw TFailure("Der Kartenname „" + source.name + "“ muss 1 bis " +
                   std::to_string(MaxMapNameLength) + " Zeichen lang sein");
  RequireNoFault(TitleFault(source.title));
  const std::vector<std::string> faults = RegionFaults(source.regions);
  // RegionFaults returns a list, but a failure carries one message, so the first is taken.
  if (!faults.empty())
    throw TFailure(faults.front());
  return source;
}

TMapSource ReadSourceDraft(std::string_view path)
{
  // The bytes are not kept: this read is a test, so that an unreadable file is reported before any
  // entry is looked up.
  if (!ReadFileBytes(path))
    throw FileOpenError(path);
  TMapSource source;
  // u8string gives UTF-8 whatever the system's code page is. Its char8_t units do not convert to
  // std::string, hence the copy by iterators. "maps/a.b.ini" gives "a.b", as the last suffix alone
  // is cut off.
  const std::u8string stem = NativePath(path).stem().u8string();
  source.name.assign(stem.begin(), stem.end());

  const TIniFile ini(path);
  // A missing title becomes an empty one here, which a draft may have.
  source.title = Cp1252ToUtf8(ini.ReadString("Karte", "Titel", ""));
  const std::int32_t count = RequiredInteger(ini, "Orte", "Anzahl");
  RequireNoFault(SiteCountFault(count));
  for (int i = 1; i <= count; ++i)
    source.sites.push_back(ReadSite(ini, i));
  source.regions = ReadRegions(ini);
  return source;
}
