#include "tools/map_builder.h"

#include "mapdata/map_file.h"
#include "model/evaluation.h"
#include "model/extended.h"
#include "model/failure.h"
#include "model/number_text.h"
#include "tools/map_picture.h"
#include "tools/map_source.h"

namespace {

// The objective grows along d at the rate sum of w_i * gauge_i(d) far from the sites;
// between two neighbouring fundamental directions that rate is linear, so it is
// nowhere negative when it is not negative at any of them.
std::string UnboundedFault(const std::vector<TSite>& sites, const std::vector<TLine>& lines)
{
  for (const TLine& line : lines) {
    TExtended rate = 0;
    for (const TSite& s : sites)
      rate += s.w * TExtended(GaugeDistance(s.kind, {0, 0}, line.direction, s.gx, s.gy));
    if (rate < 0)
      return UnboundedMessage(line.direction);
  }
  return "";
}

// The program marks the smallest value among the candidates; it is the true minimum
// only when no intersection point outside the map area has a smaller value.
std::string MinimumOutsideFault(const TProblem& problem, const std::vector<TIntersection>& all)
{
  double smallest = 0, smallestInArea = 0;
  TPoint at{};
  bool any = false, anyInArea = false;
  for (const TIntersection& p : all) {
    const double value = Objective(problem, p.point);
    if (!any || value < smallest) {
      smallest = value;
      at = p.point;
      any = true;
    }
    if (InMapArea(p.point) && (!anyInArea || value < smallestInArea)) {
      smallestInArea = value;
      anyInArea = true;
    }
  }
  if (any && (!anyInArea || smallestInArea != smallest))
    return "Das Minimum liegt bei " + PointText(at) + " außerhalb des Kartenbereichs";
  return "";
}

} // namespace

std::string UnboundedMessage(TPoint direction)
{
  return "Die Zielfunktion fällt in Richtung " + PointText(direction) +
         " ohne Grenze, die Karte hat kein Minimum";
}

TMapAnalysis AnalyseMap(const TProblem& problem, const std::vector<TRegion>& regions)
{
  const std::vector<TSite> sites = SitesOf(problem);
  TMapAnalysis analysis;
  analysis.refusals = SiteFaults(sites);
  const bool gaugesSound = analysis.refusals.empty();
  for (int i = 1; i <= int(sites.size()); ++i)
    if (!SiteHasPixels(sites[i - 1]))
      analysis.refusals.push_back(IndexedKey("A", i, " liegt außerhalb jeder Bildzeile"));
  const std::vector<std::string> regionFaults = RegionFaults(regions);
  analysis.refusals.insert(analysis.refusals.end(), regionFaults.begin(), regionFaults.end());
  TBuiltMap& map = analysis.map;
  map.lines = ConstructionLines(sites);
  // A faulty region bounds nothing (its corners may not even be finite); the others
  // still restrict the candidates, so that an editor shows them while one is mended.
  for (const TRegion& region : regions)
    if (RegionFaults({region}).empty())
      map.regions.push_back(region);
  const std::vector<TIntersection> all = RestrictedIntersections(map.lines, map.regions);
  if (!map.regions.empty())
    map.unrestricted = Intersections(map.lines);
  for (const TIntersection& p : all) {
    if (!InMapArea(p.point))
      continue;
    map.candidates.push_back(p.point);
    map.crossings.push_back(p);
    if (!p.exact)
      map.warnings.push_back("Der Schnittpunkt P" + std::to_string(map.candidates.size()) +
                             " " + PointText(p.point) +
                             " lässt sich nicht exakt schreiben, Gleichstände an ihm "
                             "können verloren gehen");
  }
  if (!gaugesSound)
    return analysis;
  analysis.sitesSound = true;
  if (map.candidates.size() > MaxSlots)
    analysis.refusals.push_back("Die Karte hat " + std::to_string(map.candidates.size()) +
                                " Schnittpunkte im Kartenbereich, mehr als " +
                                std::to_string(MaxSlots));
  // Every region has a corner on the boundary of their union, so this is met only where
  // the regions are faulty.
  if (!map.regions.empty() && map.candidates.empty())
    analysis.refusals.push_back("Kein Punkt des Kartenbereichs ist erlaubt: jeder Kandidat "
                                "liegt in einem Sperrgebiet");
  try {
    if (WeightSum(problem) > 0) {
      std::string fault = UnboundedFault(sites, map.lines);
      analysis.unbounded = !fault.empty();
      if (fault.empty())
        fault = MinimumOutsideFault(problem, all);
      if (!fault.empty())
        analysis.refusals.push_back(fault);
    }
  } catch (const TFailure& failure) {
    analysis.refusals.push_back(failure.what());
  }
  return analysis;
}

TBuiltMap BuildMap(const TProblem& problem, const std::vector<TRegion>& regions)
{
  TMapAnalysis analysis = AnalyseMap(problem, regions);
  if (!analysis.refusals.empty())
    throw TFailure(analysis.refusals.front());
  return std::move(analysis.map);
}
