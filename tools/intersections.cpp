#include "tools/intersections.h"

#include <algorithm>
#include <array>
#include <optional>

#include "model/extended.h"
#include "tools/exact_problem.h"
#include "tools/exact_sum.h"
#include "tools/number_form.h"
#include "tools/regions.h"

std::vector<TLine> ConstructionLines(const std::vector<TSite>& sites)
{
  std::vector<TLine> lines;
  for (int i = 1; i <= int(sites.size()); ++i) {
    const TSite& s = sites[i - 1];
    const TPoint at{s.x, s.y};
    if (s.kind == GaugeBox) {
      lines.push_back({at, {s.gx, s.gy}, i});
      lines.push_back({at, {s.gx, -s.gy}, i});
    } else if (s.kind == GaugeDiamond) {
      lines.push_back({at, {1, 0}, i});
      lines.push_back({at, {0, 1}, i});
    }
  }
  return lines;
}

namespace {

// (p - through) x direction = 0, exactly.
bool OnLine(TPoint p, const TLine& line)
{
  const TPoint a = line.through, d = line.direction;
  return SumOfProductsIsZero({{p.x, d.y}, {-a.x, d.y}, {-p.y, d.x}, {a.y, d.x}});
}

bool AxisParallel(const TLine& line)
{
  return line.direction.x == 0 || line.direction.y == 0;
}

using boost::multiprecision::int128_t;

// The numbers' decimals as integers on their common scale, each below 2^62, so that a
// sum of two products of differences stays within 128 bits; nothing where they lie too
// far apart in scale for that.
template <std::size_t N>
std::optional<std::array<int128_t, N>> OnCommonScale(const std::array<double, N>& numbers)
{
  std::array<TDecimal, N> decimals;
  int scale = 0;
  for (std::size_t k = 0; k < N; ++k) {
    decimals[k] = ShortestDecimal(numbers[k]);
    scale = std::min(scale, decimals[k].exponent);
  }
  const int128_t limit = int128_t(1) << 62;
  std::array<int128_t, N> scaled;
  for (std::size_t k = 0; k < N; ++k) {
    scaled[k] = decimals[k].mantissa;
    for (int e = decimals[k].exponent; e > scale; --e)
      if ((scaled[k] *= 10) >= limit || scaled[k] <= -limit)
        return {};
  }
  return scaled;
}

// The lines' directions are parallel as the decimals they are written as, which doubles
// can miss: 0.3 x 2 and 0.75 x 0.8 are equal only as decimals.
bool Parallel(TPoint d1, TPoint d2)
{
  // With a zero among them, as along a diamond's lines, the doubles decide alike.
  if (d1.x == 0 || d1.y == 0 || d2.x == 0 || d2.y == 0)
    return SumOfProductsIsZero({{d1.x, d2.y}, {-d1.y, d2.x}});
  if (const auto v = OnCommonScale<4>({d1.x, d1.y, d2.x, d2.y}))
    return (*v)[0] * (*v)[3] == (*v)[1] * (*v)[2];
  return DecimalValue(d1.x) * DecimalValue(d2.y) == DecimalValue(d1.y) * DecimalValue(d2.x);
}

// Whether (p - through) x direction = 0 for the decimals of all six numbers; nothing
// where they lie too far apart in scale for 128 bits.
std::optional<bool> OnDecimalLine(TPoint p, const TLine& line)
{
  const auto v = OnCommonScale<6>({p.x, p.y, line.through.x, line.through.y,
                                   line.direction.x, line.direction.y});
  if (!v)
    return {};
  return ((*v)[0] - (*v)[2]) * (*v)[5] == ((*v)[1] - (*v)[3]) * (*v)[4];
}

// The crossing of two lines that are not parallel, in extended precision; the sum with
// +0.0 turns a -0 into 0, so that it is written and compared as one point.
TPoint Cross(const TLine& l1, const TLine& l2)
{
  const TPoint a = l1.through, d1 = l1.direction, b = l2.through, d2 = l2.direction;
  const TExtended det = TExtended(d1.x) * d2.y - TExtended(d1.y) * d2.x;
  const TExtended ex = TExtended(b.x) - a.x, ey = TExtended(b.y) - a.y;
  const TExtended t = (ex * d2.y - ey * d2.x) / det;
  return {double(a.x + t * d1.x) + 0.0, double(a.y + t * d1.y) + 0.0};
}

// Where a vertical meets a horizontal line the point is their own numbers. Elsewhere the
// extended crossing's decimal is tried on both lines, which it fits whenever the crossing
// has a short decimal and the rounding came out nearest; only where it does not is the
// crossing made exactly, the nearest double of a decimal taken, else the extended one kept.
TIntersection Crossing(const TLine& l1, const TLine& l2, int first, int second)
{
  const TPoint p = Cross(l1, l2);
  if (AxisParallel(l1) && AxisParallel(l2))
    return {p, OnLine(p, l1) && OnLine(p, l2), first, second};
  const std::optional<bool> on1 = OnDecimalLine(p, l1), on2 = OnDecimalLine(p, l2);
  if (on1 && on2 && *on1 && *on2)
    return {p, true, first, second};
  const TExactPoint exact = ExactCrossing(l1, l2);
  const TPoint nearest{NearestDouble(exact.x) + 0.0, NearestDouble(exact.y) + 0.0};
  if (DecimalValue(nearest.x) == exact.x && DecimalValue(nearest.y) == exact.y)
    return {nearest, true, first, second};
  return {p, false, first, second};
}

bool Before(const TIntersection& p, const TIntersection& q)
{
  return p.point.x < q.point.x || (p.point.x == q.point.x && p.point.y < q.point.y);
}

bool Same(const TIntersection& p, const TIntersection& q)
{
  return p.point.x == q.point.x && p.point.y == q.point.y;
}

// A point several pairs of lines cross at is one candidate, exact only if each of its
// crossings was.
std::vector<TIntersection> MergeSame(const std::vector<TIntersection>& sorted)
{
  std::vector<TIntersection> merged;
  for (const TIntersection& p : sorted) {
    if (!merged.empty() && Same(merged.back(), p))
      merged.back().exact = merged.back().exact && p.exact;
    else
      merged.push_back(p);
  }
  return merged;
}

// The candidate at an exact point where an edge bounds the allowed set: its nearest
// double, exact where that double's decimal is the point.
TIntersection Nearest(const TExactPoint& at, TIntersection origin)
{
  origin.point = {NearestDouble(at.x) + 0.0, NearestDouble(at.y) + 0.0};
  origin.exact = DecimalPoint(origin.point) == at;
  return origin;
}

} // namespace

std::vector<TIntersection> Intersections(const std::vector<TLine>& lines)
{
  std::vector<TIntersection> all;
  for (std::size_t i = 0; i < lines.size(); ++i)
    for (std::size_t k = i + 1; k < lines.size(); ++k)
      if (!Parallel(lines[i].direction, lines[k].direction))
        all.push_back(Crossing(lines[i], lines[k], int(i), int(k)));
  std::sort(all.begin(), all.end(), Before);

  return MergeSame(all);
}

TExactPoint ExactCrossing(const TLine& l1, const TLine& l2)
{
  const TRational ax = DecimalValue(l1.through.x), ay = DecimalValue(l1.through.y);
  const TRational d1x = DecimalValue(l1.direction.x), d1y = DecimalValue(l1.direction.y);
  const TRational d2x = DecimalValue(l2.direction.x), d2y = DecimalValue(l2.direction.y);
  const TRational ex = DecimalValue(l2.through.x) - ax, ey = DecimalValue(l2.through.y) - ay;
  const TRational t = (ex * d2y - ey * d2x) / (d1x * d2y - d1y * d2x);
  return {ax + t * d1x, ay + t * d1y};
}

std::vector<TIntersection> RestrictedIntersections(const std::vector<TLine>& lines,
                                                   const std::vector<TRegion>& regions)
{
  std::vector<TIntersection> all = Intersections(lines);
  if (regions.empty())
    return all;
  const std::vector<TExactRegion> exact = ExactRegions(regions);
  std::vector<TIntersection> allowed;
  for (const TIntersection& p : all)
    if (RegionHolding(exact, ExactPointOf(p, lines, regions)) == 0)
      allowed.push_back(p);
  for (int k = 0; k < int(exact.size()); ++k) {
    const std::vector<TExactPoint>& corners = exact[k].corners;
    const int n = int(corners.size());
    for (int i = 0; i < int(lines.size()); ++i)
      for (int j = 0; j < n; ++j) {
        const std::optional<TExactPoint> at =
          LineEdgeCrossing(lines[i], corners[j], corners[(j + 1) % n]);
        if (!at || RegionHolding(exact, *at) != 0)
          continue;
        allowed.push_back(Nearest(*at, {{}, false, i, -1, TOrigin::LineAndEdge, k, j}));
      }
    for (int j = 0; j < n; ++j)
      if (RegionHolding(exact, corners[j]) == 0) {
        const TPoint c = regions[k].corners[j];
        allowed.push_back({{c.x + 0.0, c.y + 0.0}, true, -1, -1, TOrigin::Corner, k, j});
      }
    // Overlapping regions bound the allowed set where their edges cross, too.
    for (int l = k + 1; l < int(exact.size()); ++l) {
      const std::vector<TExactPoint>& others = exact[l].corners;
      const int m = int(others.size());
      for (int j = 0; j < n; ++j)
        for (int i = 0; i < m; ++i) {
          const std::optional<TExactPoint> at =
            EdgesCrossing(corners[j], corners[(j + 1) % n], others[i], others[(i + 1) % m]);
          if (!at || RegionHolding(exact, *at) != 0)
            continue;
          allowed.push_back(Nearest(*at, {{}, false, l, i, TOrigin::Edges, k, j}));
        }
    }
  }
  std::stable_sort(allowed.begin(), allowed.end(), Before);
  return MergeSame(allowed);
}

TExactPoint ExactPointOf(const TIntersection& p, const std::vector<TLine>& lines,
                         const std::vector<TRegion>& regions)
{
  if (p.exact)
    return DecimalPoint(p.point);
  if (p.origin == TOrigin::Lines)
    return ExactCrossing(lines[p.first], lines[p.second]);
  const std::vector<TPoint>& corners = regions[p.region].corners;
  if (p.origin == TOrigin::Corner)
    return DecimalPoint(corners[p.corner]);
  const TExactPoint from = DecimalPoint(corners[p.corner]);
  const TExactPoint to = DecimalPoint(corners[(p.corner + 1) % corners.size()]);
  if (p.origin == TOrigin::LineAndEdge)
    return *LineEdgeCrossing(lines[p.first], from, to);
  const std::vector<TPoint>& others = regions[p.first].corners;
  return *EdgesCrossing(from, to, DecimalPoint(others[p.second]),
                        DecimalPoint(others[(p.second + 1) % others.size()]));
}

bool InMapArea(TPoint p)
{
  return p.x >= -1 && p.x <= 10 && p.y >= -1 && p.y <= 10;
}
