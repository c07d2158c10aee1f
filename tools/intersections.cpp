#include "tools/intersections.h"

#include <algorithm>

#include "model/extended.h"
#include "tools/exact_sum.h"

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

bool Parallel(TPoint d1, TPoint d2)
{
  return SumOfProductsIsZero({{d1.x, d2.y}, {-d1.y, d2.x}});
}

// (p - through) x direction = 0, exactly.
bool OnLine(TPoint p, const TLine& line)
{
  const TPoint a = line.through, d = line.direction;
  return SumOfProductsIsZero({{p.x, d.y}, {-a.x, d.y}, {-p.y, d.x}, {a.y, d.x}});
}

// The crossing of two lines that are not parallel, in extended precision; the sum with
// +0.0 turns a -0 into 0, so that it is written and compared as one point.
TIntersection Cross(const TLine& l1, const TLine& l2)
{
  const TPoint a = l1.through, d1 = l1.direction, b = l2.through, d2 = l2.direction;
  const TExtended det = TExtended(d1.x) * d2.y - TExtended(d1.y) * d2.x;
  const TExtended ex = TExtended(b.x) - a.x, ey = TExtended(b.y) - a.y;
  const TExtended t = (ex * d2.y - ey * d2.x) / det;
  const TPoint p{double(a.x + t * d1.x) + 0.0, double(a.y + t * d1.y) + 0.0};
  return {p, OnLine(p, l1) && OnLine(p, l2)};
}

bool Before(const TIntersection& p, const TIntersection& q)
{
  return p.point.x < q.point.x || (p.point.x == q.point.x && p.point.y < q.point.y);
}

bool Same(const TIntersection& p, const TIntersection& q)
{
  return p.point.x == q.point.x && p.point.y == q.point.y;
}

} // namespace

std::vector<TIntersection> Intersections(const std::vector<TLine>& lines)
{
  std::vector<TIntersection> all;
  for (std::size_t i = 0; i < lines.size(); ++i)
    for (std::size_t k = i + 1; k < lines.size(); ++k)
      if (!Parallel(lines[i].direction, lines[k].direction))
        all.push_back(Cross(lines[i], lines[k]));
  std::sort(all.begin(), all.end(), Before);

  std::vector<TIntersection> merged;
  for (const TIntersection& p : all) {
    if (!merged.empty() && Same(merged.back(), p))
      merged.back().exact = merged.back().exact && p.exact;
    else
      merged.push_back(p);
  }
  return merged;
}

bool InMapArea(TPoint p)
{
  return p.x >= -1 && p.x <= 10 && p.y >= -1 && p.y <= 10;
}
