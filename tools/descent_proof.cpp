#include "tools/descent_proof.h"

#include <algorithm>

#include "model/failure.h"
#include "tools/exact_objective.h"
#include "tools/map_source.h"

using boost::multiprecision::cpp_int;

namespace {

// 0 for the angles in [0, pi), 1 for those in [pi, 2 pi).
int HalfPlane(const TExactPoint& d)
{
  return d.y > 0 || (d.y == 0 && d.x > 0) ? 0 : 1;
}

bool AngleBefore(const TExactPoint& a, const TExactPoint& b)
{
  if (HalfPlane(a) != HalfPlane(b))
    return HalfPlane(a) < HalfPlane(b);
  return a.x * b.y > a.y * b.x;
}

bool SameRay(const TExactPoint& a, const TExactPoint& b)
{
  return !AngleBefore(a, b) && !AngleBefore(b, a);
}

// The same ray as the shortest vector of whole numbers: times the denominators' least
// common multiple, divided by the numerators' greatest common divisor.
TExactPoint Primitive(const TRational& x, const TRational& y)
{
  const cpp_int scale = lcm(denominator(x), denominator(y));
  const cpp_int nx = numerator(x) * (scale / denominator(x));
  const cpp_int ny = numerator(y) * (scale / denominator(y));
  const cpp_int divisor = gcd(abs(nx), abs(ny));
  return {TRational(nx / divisor), TRational(ny / divisor)};
}

// A site seen from X: u = X - A, its extents and weight.
struct TSiteFromX {
  const TExactSite* site;
  TRational ux, uy;
  int larger;  // for a box, which of |ux| / gx (1) and |uy| / gy (2) is larger, 0 if equal
};

TSiteFromX FromX(const TExactSite& s, const TExactPoint& x)
{
  TSiteFromX v{&s, x.x - s.x, x.y - s.y, 0};
  const TRational vx = abs(v.ux) * s.gy, vy = abs(v.uy) * s.gx;
  v.larger = vx > vy ? 1 : vy > vx ? 2 : 0;
  return v;
}

// The one-sided derivative of |u| / g along d: the sign of u decides, and at u = 0 the
// kink makes it |d| / g whichever way d points.
TRational AbsSlope(const TRational& u, const TRational& d, const TRational& g)
{
  if (u > 0)
    return d / g;
  if (u < 0)
    return -d / g;
  return abs(d) / g;
}

// gauge'(u; d). A box's gauge is the larger of two such terms; the derivative of a
// maximum is the largest derivative among the terms that attain it.
TRational GaugeSlope(const TSiteFromX& s, const TExactPoint& d)
{
  const TExactSite& site = *s.site;
  if (site.kind != GaugeBox && site.kind != GaugeDiamond)
    return 0;
  const TRational sx = AbsSlope(s.ux, d.x, site.gx);
  const TRational sy = AbsSlope(s.uy, d.y, site.gy);
  if (site.kind == GaugeDiamond)
    return sx + sy;
  if (s.larger != 0)
    return s.larger == 1 ? sx : sy;
  return sx > sy ? sx : sy;
}

// The whole number n with n * n = square, or 0 when there is none.
cpp_int WholeRoot(const cpp_int& square)
{
  const cpp_int root = sqrt(square);
  return root * root == square ? root : cpp_int(0);
}

} // namespace

std::vector<TExactPoint> FundamentalDirections(const std::vector<TExactSite>& sites)
{
  std::vector<TExactPoint> directions;
  const auto both = [&directions](const TExactPoint& d) {
    directions.push_back(d);
    directions.push_back({-d.x, -d.y});
  };
  for (const TExactSite& s : sites) {
    if (s.kind == GaugeBox) {
      both(Primitive(s.gx, s.gy));
      both(Primitive(s.gx, -s.gy));
    } else if (s.kind == GaugeDiamond) {
      both({1, 0});
      both({0, 1});
    }
  }
  std::sort(directions.begin(), directions.end(), AngleBefore);
  directions.erase(std::unique(directions.begin(), directions.end(), SameRay), directions.end());
  return directions;
}

TPoint DirectionPoint(const TExactPoint& d)
{
  return {NearestDouble(d.x), NearestDouble(d.y)};
}

TDescentProof ProveAt(const std::vector<TSite>& sites, const TExactPoint& x)
{
  return ProveAt(sites, {}, x);
}

namespace {

// f is bounded below exactly when its rate far out is nowhere negative, which holds
// when it holds along every fundamental direction.
bool BoundedBelow(const std::vector<TExactSite>& sites)
{
  for (const TExactPoint& d : FundamentalDirections(sites)) {
    TRational rate = 0;
    for (const TExactSite& s : sites)
      rate += s.w * ExactGauge(s, d.x, d.y);
    if (rate < 0)
      return false;
  }
  return true;
}

// Whether X is the least among the allowed points, and else where f is least: the
// restricted problem's minimum lies among its candidates in the whole plane.
void CompareWithAllowedMinimum(const std::vector<TSite>& sites,
                               const std::vector<TExactSite>& exact,
                               const std::vector<TRegion>& regions, const TExactPoint& x,
                               TDescentProof& proof)
{
  if (!BoundedBelow(exact))
    return;
  const std::vector<TLine> lines = ConstructionLines(sites);
  const TRational fx = ExactObjective(exact, x);
  proof.lowestAllowed = true;
  for (const TIntersection& p : RestrictedIntersections(lines, regions)) {
    const TExactPoint at = ExactPointOf(p, lines, regions);
    const TRational value = ExactObjective(exact, at);
    if (value < fx && (!proof.lower || value < proof.lowerValue)) {
      proof.lower = at;
      proof.lowerValue = value;
      proof.lowestAllowed = false;
    }
  }
}

} // namespace

TDescentProof ProveAt(const std::vector<TSite>& sites, const std::vector<TRegion>& regions,
                      const TExactPoint& x)
{
  const std::vector<std::string> faults = SiteFaults(sites);
  if (!faults.empty())
    throw TFailure(faults.front());
  const std::vector<std::string> regionFaults = RegionFaults(regions);
  if (!regionFaults.empty())
    throw TFailure(regionFaults.front());
  const std::vector<TExactSite> exact = ExactSites(sites);
  const std::vector<TExactRegion> exactRegions = ExactRegions(regions);
  TDescentProof proof;
  proof.allWeightsPositive =
    std::all_of(exact.begin(), exact.end(), [](const TExactSite& s) { return s.w > 0; });
  proof.restricted = !regions.empty();
  proof.regions = int(regions.size());
  proof.forbiddenIn = RegionHolding(exactRegions, x);
  if (proof.forbiddenIn > 0)
    return proof;
  std::vector<TSiteFromX> seen;
  for (const TExactSite& s : exact)
    seen.push_back(FromX(s, x));
  std::vector<TExactPoint> directions = FundamentalDirections(exact);
  std::vector<TExactPoint> edges;
  for (const TExactRegion& region : exactRegions)
    for (const TExactPoint& e : EdgeDirectionsAt(region, x))
      edges.push_back(Primitive(e.x, e.y));
  directions.insert(directions.end(), edges.begin(), edges.end());
  std::sort(directions.begin(), directions.end(), AngleBefore);
  directions.erase(std::unique(directions.begin(), directions.end(), SameRay), directions.end());
  TRational steepestSquare = 0;  // slope^2 / |d|^2 of the steepest falling direction
  for (const TExactPoint& d : directions) {
    TSlope row{d, 0};
    for (const TSiteFromX& s : seen)
      row.slope += s.site->w * GaugeSlope(s, d);
    row.alongEdge = std::any_of(edges.begin(), edges.end(),
                                [&d](const TExactPoint& e) { return SameRay(d, e); });
    for (int k = 1; k <= int(exactRegions.size()) && row.forbiddenBy == 0; ++k)
      if (EntersRegion(exactRegions[k - 1], x, d))
        row.forbiddenBy = k;
    if (row.slope < 0 && row.forbiddenBy == 0) {
      const TRational square = row.slope * row.slope / (d.x * d.x + d.y * d.y);
      if (square > steepestSquare) {
        steepestSquare = square;
        proof.steepest = int(proof.slopes.size());
      }
    }
    proof.slopes.push_back(row);
  }
  if (proof.restricted && proof.steepest < 0)
    CompareWithAllowedMinimum(sites, exact, regions, x, proof);
  return proof;
}

std::vector<std::string> ProofText(const TDescentProof& proof)
{
  std::vector<std::string> directions;
  std::size_t width = std::string("Richtung d").size();
  for (const TSlope& s : proof.slopes) {
    directions.push_back(ExactPointText(s.direction));
    width = std::max(width, directions.back().size());
  }
  const auto row = [width](std::string left, const std::string& right) {
    left.resize(width + 3, ' ');
    return left + right;
  };
  std::vector<std::string> lines{row("Richtung d", "f'(X; d)")};
  if (proof.forbiddenIn > 0) {
    lines.push_back("X liegt im Sperrgebiet " + std::to_string(proof.forbiddenIn) +
                    " und ist nicht erlaubt");
    return lines;
  }
  // Restricted, a third column says which directions are forbidden and which run along
  // an edge.
  std::size_t slopeWidth = std::string("f'(X; d)").size();
  for (const TSlope& s : proof.slopes)
    slopeWidth = std::max(slopeWidth, RationalText(s.slope).size());
  for (std::size_t k = 0; k < proof.slopes.size(); ++k) {
    const TSlope& s = proof.slopes[k];
    std::string text = row(directions[k], RationalText(s.slope));
    // Short, so that the table stays narrow beside the worksheet's map; the region is
    // named where there are several.
    std::string note = s.forbiddenBy == 0 ? (s.alongEdge ? "Kante" : "")
                       : proof.regions > 1 ? "verboten (Sperrgebiet " + std::to_string(s.forbiddenBy) + ")"
                                           : "verboten";
    if (!note.empty()) {
      text.resize(width + 3 + slopeWidth + 3, ' ');
      text += note;
    }
    lines.push_back(text);
  }
  if (proof.restricted && proof.steepest < 0) {
    std::string verdict = "In keiner erlaubten Richtung fällt f: X ist ";
    if (proof.lowestAllowed)
      verdict += "ein Minimum unter den erlaubten Punkten";
    else {
      verdict += "ein lokales Minimum unter den erlaubten Punkten";
      if (proof.lower)
        verdict += "; kleiner ist f an " + ExactPointText(*proof.lower) + " mit f = " +
                   RationalText(proof.lowerValue);
    }
    lines.push_back(verdict);
    return lines;
  }
  if (proof.steepest < 0) {
    lines.push_back(proof.allWeightsPositive ? "In keiner Richtung fällt f: X ist ein Minimum"
                                             : "In keiner Richtung fällt f: X ist ein lokales Minimum");
    return lines;
  }
  const TSlope& steepest = proof.slopes[proof.steepest];
  const TRational fall = -steepest.slope;
  std::string verdict = std::string(proof.restricted ? "f fällt am steilsten in der erlaubten Richtung d = "
                                                     : "f fällt am steilsten in Richtung d = ") +
                        directions[proof.steepest] +
                        ": f(X + t·d) = f(X) - " + RationalText(fall) + "·t für kleine t ≥ 0";
  // The direction's coordinates are whole numbers, so its length is one or irrational.
  const TRational square =
    steepest.direction.x * steepest.direction.x + steepest.direction.y * steepest.direction.y;
  const cpp_int length = WholeRoot(numerator(square));
  if (length == 1)
    verdict += " (d hat die Länge 1)";
  else if (length > 1)
    verdict += " (d hat die Länge " + length.str() + ", also " +
               RationalText(fall / TRational(length)) + " je Längeneinheit)";
  lines.push_back(verdict);
  return lines;
}
