#include "tools/level_curves.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double AreaLow = -1;
constexpr double AreaHigh = 10;

bool Vertical(const TLine& line)
{
  return line.direction.x == 0;
}

double YAt(const TLine& line, double x)
{
  return line.through.y + (x - line.through.x) * (line.direction.y / line.direction.x);
}

// The x where the map area's cells change: every crossing of two lines inside the area
// (the map's candidates), of a line with the area's bottom or top, and the area's sides.
// A vertical line crosses every line that is not, so its x is among them. Between two
// neighbouring ones no lines cross inside the area, so there the lines in it keep their
// order by y; two lines that cross above or below it meet no cell.
std::vector<double> SlabBoundaries(const TBuiltMap& map)
{
  const std::vector<TLine>& lines = map.lines;
  std::vector<double> xs{AreaLow, AreaHigh};
  for (const TPoint& p : map.candidates)
    xs.push_back(p.x);
  for (const TLine& line : lines)
    if (!Vertical(line) && line.direction.y != 0)
      for (double y : {AreaLow, AreaHigh})
        xs.push_back(line.through.x + (y - line.through.y) * (line.direction.x / line.direction.y));
  std::erase_if(xs, [](double x) { return !(x >= AreaLow && x <= AreaHigh); });
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  return xs;
}

// A point of a slab's side: on line k (the area's bottom and top are the last two) at
// the side's x, with f there.
struct TCorner {
  TPoint at;
  double value;
};

// The corners of every line on one side, f evaluated once for both slabs that share it.
std::vector<TCorner> SideCorners(const TProblem& problem, const std::vector<TLine>& lines,
                                 double x)
{
  std::vector<TCorner> corners;
  for (const TLine& line : lines) {
    const double y = Vertical(line) ? 0 : std::clamp(YAt(line, x), AreaLow, AreaHigh);
    corners.push_back({{x, y}, Vertical(line) ? 0 : Objective(problem, {x, y})});
  }
  for (double y : {AreaLow, AreaHigh})
    corners.push_back({{x, y}, Objective(problem, {x, y})});
  return corners;
}

// Where f reaches the level on the edge from p to q, one of them below it and the other
// not; the same point from either cell that shares the edge, since the edge is always
// taken from its lower end.
TPoint Crossing(const TCorner& p, const TCorner& q, double level)
{
  const bool pFirst = p.at.x < q.at.x || (p.at.x == q.at.x && p.at.y < q.at.y);
  const TCorner& a = pFirst ? p : q;
  const TCorner& b = pFirst ? q : p;
  const double t = (level - a.value) / (b.value - a.value);
  return {a.at.x + t * (b.at.x - a.at.x), a.at.y + t * (b.at.y - a.at.y)};
}

// f is linear on the cell, so the corners at or above the level form one run around it
// and the level crosses two of its edges, or none.
void CrossCell(const TCorner* cell[4], std::vector<TLevelCurve>& curves)
{
  double low = cell[0]->value, high = low;
  for (int k = 1; k < 4; ++k) {
    low = std::min(low, cell[k]->value);
    high = std::max(high, cell[k]->value);
  }
  for (TLevelCurve& curve : curves) {
    if (curve.level <= low || curve.level > high)
      continue;
    TPoint ends[4];
    int n = 0;
    for (int k = 0; k < 4; ++k) {
      const TCorner& p = *cell[k];
      const TCorner& q = *cell[(k + 1) % 4];
      if ((p.value >= curve.level) != (q.value >= curve.level))
        ends[n++] = Crossing(p, q, curve.level);
    }
    for (int k = 0; k + 1 < n; k += 2)
      curve.segments.push_back({ends[k], ends[k + 1]});
  }
}

} // namespace

double RoundStep(double range)
{
  const double tenth = range / 10;
  double step = std::pow(10.0, std::floor(std::log10(tenth)));
  for (double factor : {1.0, 2.0, 5.0, 10.0}) {
    if (factor * step >= tenth)
      return factor * step;
  }
  return 10 * step;
}

TLevelCurves LevelCurves(const TProblem& problem, const TBuiltMap& map)
{
  const std::vector<TLine>& lines = map.lines;
  const std::vector<double> xs = SlabBoundaries(map);
  std::vector<std::vector<TCorner>> sides;
  double low = 0, high = 0;
  bool any = false;
  for (double x : xs) {
    sides.push_back(SideCorners(problem, lines, x));
    for (std::size_t k = 0; k < sides.back().size(); ++k) {
      if (k < lines.size() && Vertical(lines[k]))
        continue;
      const double v = sides.back()[k].value;
      low = any ? std::min(low, v) : v;
      high = any ? std::max(high, v) : v;
      any = true;
    }
  }

  TLevelCurves result;
  if (!(high > low))
    return result;
  result.step = RoundStep(high - low);
  const double first = std::floor(low / result.step) + 1;
  for (double n = first; n * result.step < high; ++n)
    result.curves.push_back({n * result.step, {}});

  // The area's bottom and top close the column of cells of every slab.
  const std::size_t bottom = lines.size(), top = lines.size() + 1;
  std::vector<double> yMid(lines.size() + 2);
  yMid[bottom] = AreaLow;
  yMid[top] = AreaHigh;
  std::vector<std::size_t> order;
  for (std::size_t s = 0; s + 1 < xs.size(); ++s) {
    const double mid = (xs[s] + xs[s + 1]) / 2;
    order.clear();
    for (std::size_t k = 0; k < lines.size(); ++k) {
      if (Vertical(lines[k]))
        continue;
      yMid[k] = YAt(lines[k], mid);
      if (yMid[k] > AreaLow && yMid[k] < AreaHigh)
        order.push_back(k);
    }
    order.push_back(bottom);
    order.push_back(top);
    std::sort(order.begin(), order.end(),
              [&yMid](std::size_t i, std::size_t k) { return yMid[i] < yMid[k]; });
    for (std::size_t k = 0; k + 1 < order.size(); ++k) {
      const TCorner* cell[4] = {&sides[s][order[k]], &sides[s + 1][order[k]],
                                &sides[s + 1][order[k + 1]], &sides[s][order[k + 1]]};
      CrossCell(cell, result.curves);
    }
  }
  return result;
}
