#include "tools/descent_proof.h"

#include <algorithm>

#include "model/failure.h"
#include "tools/intersections.h"
#include "tools/map_source.h"

namespace {

// A direction with its exact coordinates, converted once.
struct TExactDirection {
  TPoint d;
  TRational x, y;
};

TExactDirection Exact(TPoint d)
{
  return {d, ExactValue(d.x), ExactValue(d.y)};
}

// 0 for the angles in [0, pi), 1 for those in [pi, 2 pi).
int HalfPlane(TPoint d)
{
  return d.y > 0 || (d.y == 0 && d.x > 0) ? 0 : 1;
}

bool AngleBefore(const TExactDirection& a, const TExactDirection& b)
{
  if (HalfPlane(a.d) != HalfPlane(b.d))
    return HalfPlane(a.d) < HalfPlane(b.d);
  return a.x * b.y > a.y * b.x;
}

bool SameRay(const TExactDirection& a, const TExactDirection& b)
{
  return !AngleBefore(a, b) && !AngleBefore(b, a);
}

// The corners of the gauges lie along the construction lines, both ways.
std::vector<TExactDirection> ExactDirections(const std::vector<TSite>& sites)
{
  std::vector<TExactDirection> directions;
  for (const TLine& line : ConstructionLines(sites)) {
    directions.push_back(Exact(line.direction));
    directions.push_back(Exact({-line.direction.x, -line.direction.y}));
  }
  // Sorted stably, the corners of one ray keep the order of their sites.
  std::stable_sort(directions.begin(), directions.end(), AngleBefore);
  directions.erase(std::unique(directions.begin(), directions.end(), SameRay), directions.end());
  return directions;
}

// A site seen from X, converted once: u = X - A, the extents and the weight.
struct TSiteFromX {
  std::int32_t kind;
  TRational ux, uy, gx, gy, w;
  int larger;  // for a box, which of |ux| / gx (1) and |uy| / gy (2) is larger, 0 if equal
};

TSiteFromX FromX(const TSite& s, const TRational& px, const TRational& py)
{
  TSiteFromX v{s.kind, px - ExactValue(s.x), py - ExactValue(s.y), ExactValue(s.gx),
               ExactValue(s.gy), ExactValue(s.w), 0};
  const TRational vx = abs(v.ux) * v.gy, vy = abs(v.uy) * v.gx;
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
TRational GaugeSlope(const TSiteFromX& s, const TExactDirection& d)
{
  if (s.kind != GaugeBox && s.kind != GaugeDiamond)
    return 0;
  const TRational sx = AbsSlope(s.ux, d.x, s.gx);
  const TRational sy = AbsSlope(s.uy, d.y, s.gy);
  if (s.kind == GaugeDiamond)
    return sx + sy;
  if (s.larger != 0)
    return s.larger == 1 ? sx : sy;
  return sx > sy ? sx : sy;
}

// Appended piece by piece: GCC 12 warns falsely on "(" + a temporary string.
std::string DirectionText(TPoint d)
{
  std::string text = "(";
  text += RationalText(ExactValue(d.x));
  text += " / ";
  text += RationalText(ExactValue(d.y));
  text += ")";
  return text;
}

} // namespace

std::vector<TPoint> FundamentalDirections(const std::vector<TSite>& sites)
{
  std::vector<TPoint> directions;
  for (const TExactDirection& d : ExactDirections(sites))
    directions.push_back(d.d);
  return directions;
}

TDescentProof ProveAt(const std::vector<TSite>& sites, TPoint x)
{
  const std::vector<std::string> faults = SiteFaults(sites);
  if (!faults.empty())
    throw TFailure(faults.front());
  TDescentProof proof;
  proof.allWeightsPositive =
    std::all_of(sites.begin(), sites.end(), [](const TSite& s) { return s.w > 0; });
  const TRational px = ExactValue(x.x), py = ExactValue(x.y);
  std::vector<TSiteFromX> seen;
  for (const TSite& s : sites)
    seen.push_back(FromX(s, px, py));
  TRational steepestSquare = 0;  // slope^2 / |d|^2 of the steepest falling direction
  for (const TExactDirection& d : ExactDirections(sites)) {
    TRational slope = 0;
    for (const TSiteFromX& s : seen)
      slope += s.w * GaugeSlope(s, d);
    if (slope < 0) {
      const TRational square = slope * slope / (d.x * d.x + d.y * d.y);
      if (square > steepestSquare) {
        steepestSquare = square;
        proof.steepest = int(proof.slopes.size());
      }
    }
    proof.slopes.push_back({d.d, slope});
  }
  return proof;
}

std::vector<std::string> ProofText(const TDescentProof& proof)
{
  std::vector<std::string> directions;
  std::size_t width = std::string("Richtung d").size();
  for (const TSlope& s : proof.slopes) {
    directions.push_back(DirectionText(s.direction));
    width = std::max(width, directions.back().size());
  }
  const auto row = [width](std::string left, const std::string& right) {
    left.resize(width + 3, ' ');
    return left + right;
  };
  std::vector<std::string> lines{row("Richtung d", "f'(X; d)")};
  for (std::size_t k = 0; k < proof.slopes.size(); ++k)
    lines.push_back(row(directions[k], RationalText(proof.slopes[k].slope)));
  if (proof.steepest < 0)
    lines.push_back(proof.allWeightsPositive ? "In keiner Richtung fällt f: X ist ein Minimum"
                                             : "In keiner Richtung fällt f: X ist ein lokales Minimum");
  else
    lines.push_back("f fällt in Richtung " + directions[proof.steepest] + " um " +
                    RationalText(-proof.slopes[proof.steepest].slope) + " je Einheit");
  return lines;
}
