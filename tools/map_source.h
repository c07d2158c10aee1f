// The source of a map: a map description without the section "Schnittpunkte" (the
// sites in "Orte" and their weights in "Gewichte", keys as the program reads them) and
// the title of its picture in "Karte" / "Titel", Windows-1252 text. The map's name is
// the file's base name. Every number must be an integer or an integer mantissa with an
// exponent ("25E-1"): those read the same under every decimal separator, so a source
// means one map wherever it is built, and the tool can write its values back unchanged.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/problem.h"

// The longest name the program's map chooser lets the user type.
inline constexpr std::size_t MaxMapNameLength = 8;

// A forbidden region ("Sperrgebiet"): a simple polygon, its corners in order, the last
// joined to the first. The new facility may not stand inside it; travel through it is
// not hindered, so the objective is the same.
struct TRegion {
  std::vector<TPoint> corners;
};

struct TMapSource {
  std::string name;
  std::string title;  // UTF-8
  std::vector<TSite> sites;
  std::vector<TRegion> regions{};  // none for the unrestricted problem, which may leave it out
};

// The refusals of a site that the reader and the map's analysis share: the text of the
// fault, or empty when there is none. i numbers the site from 1.
std::string SiteCountFault(std::int64_t count);
std::string GaugeKindFault(int i, std::int32_t kind);
std::string GaugeExtentFault(const std::string& key, double extent);
// The faults of a title (none or blanks only) and of the sites, in the order the reader
// meets them; empty when they are sound.
std::string TitleFault(const std::string& title);
std::vector<std::string> SiteFaults(const std::vector<TSite>& sites);

// The refusals of the forbidden regions that the reader, the map's analysis and the
// editor share, each naming its region ("Sperrgebiet 2 …"): more than 255 regions, a
// region of fewer than 3 or more than 255 corners, a corner outside the map area, two
// corners that coincide, and a polygon whose edges cross or touch (decided exactly on
// the corners' decimals); empty when the regions are sound. Overlapping regions are sound.
std::string RegionCountFault(std::int64_t count);
std::vector<std::string> RegionFaults(const std::vector<TRegion>& regions);
// The faults of one region alone, named as region k (from 1): the editor's check of a
// region being drawn or changed.
std::vector<std::string> RegionFaults(const TRegion& region, int k);

// The section "Sperrgebiete" of a source or a built description: "Anzahl", and for each
// region k "Bk_Anzahl" corners "Bk_xj", "Bk_yj" (j from 1) in the sources' number form.
// No regions where the section or its "Anzahl" is missing; raises a TFailure for a
// missing key, a number of any other form and a count that is out of range, but not for
// the faults of RegionFaults.
std::vector<TRegion> ReadRegions(std::string_view path);

// A number of the sources' form, an integer or "25E-1", raising a TFailure that names
// the value `name` when the text is of any other form.
double LocaleFreeReal(std::string_view text, std::string_view name);

// Reads the source and refuses it, raising a TFailure whose message names the first
// fault, when the file cannot be read, the name is empty or longer than 8 characters,
// a key is missing, a number is in any other form, there are more than 255 sites, a
// gauge kind is neither 1 nor 2, a gauge extent is not above 0, the title is missing, or
// a region has a fault (RegionFaults).
TMapSource ReadMapSource(std::string_view path);

// The same with every refusal but the title's, the name's and the regions' faults (the
// regions' keys and numbers are checked), for a source still being made: the editor saves one without a title, or under any file name, as work in progress
// and opens it again; the map's name is asked for when it is exported.
TMapSource ReadSourceDraft(std::string_view path);
