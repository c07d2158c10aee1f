#include "tools/map_builder.h"

#include "model/evaluation.h"
#include "model/failure.h"
#include "model/number_text.h"

namespace {

// The objective grows along d at the rate sum of w_i * gauge_i(d) far from the sites;
// between two neighbouring fundamental directions that rate is linear, so it is
// nowhere negative when it is not negative at any of them.
void RequireBoundedBelow(const std::vector<TSite>& sites, const std::vector<TLine>& lines)
{
  for (const TLine& line : lines) {
    long double rate = 0;
    for (const TSite& s : sites)
      rate += s.w * static_cast<long double>(
                      GaugeDistance(s.kind, {0, 0}, line.direction, s.gx, s.gy));
    if (rate < 0)
      throw TFailure("Die Zielfunktion fällt in Richtung " + PointText(line.direction) +
                     " ohne Grenze, die Karte hat kein Minimum");
  }
}

// The program marks the smallest value among the candidates; it is the true minimum
// only when no intersection point outside the map area has a smaller value.
void RequireMinimumInArea(const std::vector<TIntersection>& all)
{
  double smallest = 0, smallestInArea = 0;
  TPoint at{};
  bool any = false, anyInArea = false;
  for (const TIntersection& p : all) {
    const double value = Objective(p.point);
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
    throw TFailure("Das Minimum liegt bei " + PointText(at) + " außerhalb des Kartenbereichs");
}

} // namespace

TBuiltMap BuildMap()
{
  const std::vector<TSite> sites(Sites.slot, Sites.slot + SiteCount);
  TBuiltMap map;
  map.lines = ConstructionLines(sites);
  const std::vector<TIntersection> all = Intersections(map.lines);
  for (const TIntersection& p : all) {
    if (!InMapArea(p.point))
      continue;
    map.candidates.push_back(p.point);
    if (!p.exact)
      map.warnings.push_back("Der Schnittpunkt P" + std::to_string(map.candidates.size()) +
                             " " + PointText(p.point) +
                             " lässt sich nicht exakt schreiben, Gleichstände an ihm "
                             "können verloren gehen");
  }
  if (map.candidates.size() > MaxSlots)
    throw TFailure("Die Karte hat " + std::to_string(map.candidates.size()) +
                   " Schnittpunkte im Kartenbereich, mehr als " + std::to_string(MaxSlots));

  if (WeightSum() > 0) {
    RequireBoundedBelow(sites, map.lines);
    RequireMinimumInArea(all);
  }
  return map;
}
