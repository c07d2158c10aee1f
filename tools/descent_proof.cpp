#include "tools/descent_proof.h"

#include <algorithm>

#include "model/failure.h"
#include "tools/exact_objective.h"
#include "tools/map_source.h"

namespace {

TRational Cross(TPoint a, TPoint b)
{
  return ExactValue(a.x) * ExactValue(b.y) - ExactValue(a.y) * ExactValue(b.x);
}

bool SameRay(TPoint a, TPoint b)
{
  return Cross(a, b) == 0 && ExactValue(a.x) * ExactValue(b.x) + ExactValue(a.y) * ExactValue(b.y) > 0;
}

// 0 for the angles in [0, pi), 1 for those in [pi, 2 pi).
int HalfPlane(TPoint d)
{
  return d.y > 0 || (d.y == 0 && d.x > 0) ? 0 : 1;
}

bool AngleBefore(TPoint a, TPoint b)
{
  if (HalfPlane(a) != HalfPlane(b))
    return HalfPlane(a) < HalfPlane(b);
  return Cross(a, b) > 0;
}

std::vector<TPoint> CornerDirections(const TSite& s)
{
  if (s.kind == GaugeBox)
    return {{s.gx, s.gy}, {-s.gx, s.gy}, {-s.gx, -s.gy}, {s.gx, -s.gy}};
  if (s.kind == GaugeDiamond)
    return {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  return {};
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
TRational GaugeSlope(const TSite& s, const TRational& ux, const TRational& uy, TPoint d)
{
  const TRational gx = ExactValue(s.gx), gy = ExactValue(s.gy);
  const TRational sx = AbsSlope(ux, ExactValue(d.x), gx);
  const TRational sy = AbsSlope(uy, ExactValue(d.y), gy);
  if (s.kind == GaugeDiamond)
    return sx + sy;
  if (s.kind != GaugeBox)
    return 0;
  const TRational vx = abs(ux) / gx, vy = abs(uy) / gy;
  if (vx != vy)
    return vx > vy ? sx : sy;
  return sx > sy ? sx : sy;
}

TRational SquaredLength(TPoint d)
{
  return ExactValue(d.x) * ExactValue(d.x) + ExactValue(d.y) * ExactValue(d.y);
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
  for (const TSite& s : sites)
    for (TPoint d : CornerDirections(s))
      if (std::none_of(directions.begin(), directions.end(),
                       [d](TPoint e) { return SameRay(d, e); }))
        directions.push_back(d);
  std::stable_sort(directions.begin(), directions.end(), AngleBefore);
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
  TRational steepestSquare = 0;  // slope^2 / |d|^2 of the steepest falling direction
  for (TPoint d : FundamentalDirections(sites)) {
    TRational slope = 0;
    for (const TSite& s : sites)
      slope += ExactValue(s.w) * GaugeSlope(s, px - ExactValue(s.x), py - ExactValue(s.y), d);
    if (slope < 0) {
      const TRational square = slope * slope / SquaredLength(d);
      if (square > steepestSquare) {
        steepestSquare = square;
        proof.steepest = int(proof.slopes.size());
      }
    }
    proof.slopes.push_back({d, slope});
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
