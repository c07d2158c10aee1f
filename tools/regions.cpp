#include "tools/regions.h"

#include <algorithm>
#include <cmath>

#include "model/evaluation.h"
#include "tools/exact_problem.h"

namespace {

TRational Cross(const TExactPoint& a, const TExactPoint& b)
{
  return a.x * b.y - a.y * b.x;
}

TExactPoint Minus(const TExactPoint& a, const TExactPoint& b)
{
  return {a.x - b.x, a.y - b.y};
}

TRational Dot(const TExactPoint& a, const TExactPoint& b)
{
  return a.x * b.x + a.y * b.y;
}

int Sign(const TRational& value)
{
  return value > 0 ? 1 : value < 0 ? -1 : 0;
}

// p on the closed segment from a to b.
bool OnSegment(const TExactPoint& p, const TExactPoint& a, const TExactPoint& b)
{
  return Cross(Minus(b, a), Minus(p, a)) == 0 && std::min(a.x, b.x) <= p.x &&
         p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
}

// Whether the closed segments meet.
bool SegmentsMeet(const TExactPoint& p1, const TExactPoint& p2, const TExactPoint& q1,
                  const TExactPoint& q2)
{
  const int d1 = Sign(Cross(Minus(q2, q1), Minus(p1, q1)));
  const int d2 = Sign(Cross(Minus(q2, q1), Minus(p2, q1)));
  const int d3 = Sign(Cross(Minus(p2, p1), Minus(q1, p1)));
  const int d4 = Sign(Cross(Minus(p2, p1), Minus(q2, p1)));
  if (d1 * d2 < 0 && d3 * d4 < 0)
    return true;
  return (d1 == 0 && OnSegment(p1, q1, q2)) || (d2 == 0 && OnSegment(p2, q1, q2)) ||
         (d3 == 0 && OnSegment(q1, p1, p2)) || (d4 == 0 && OnSegment(q2, p1, p2));
}

// Twice the signed area: positive for corners counter-clockwise.
TRational TwiceArea(const std::vector<TExactPoint>& corners)
{
  TRational sum = 0;
  for (std::size_t k = 0; k < corners.size(); ++k)
    sum += Cross(corners[k], corners[(k + 1) % corners.size()]);
  return sum;
}

// 0 for the directions at an angle in [0, pi) counter-clockwise from `from`, 1 for [pi, 2 pi).
int HalfFrom(const TExactPoint& from, const TExactPoint& d)
{
  const TRational c = Cross(from, d);
  return c > 0 || (c == 0 && Dot(from, d) > 0) ? 0 : 1;
}

// The angle counter-clockwise from `from` to p is smaller than that to q, both in [0, 2 pi).
bool AngleFromBefore(const TExactPoint& from, const TExactPoint& p, const TExactPoint& q)
{
  if (HalfFrom(from, p) != HalfFrom(from, q))
    return HalfFrom(from, p) < HalfFrom(from, q);
  return Cross(p, q) > 0;
}

bool SameRay(const TExactPoint& a, const TExactPoint& b)
{
  return Cross(a, b) == 0 && Dot(a, b) > 0;
}

std::string CornerText(const TPoint& p)
{
  if (!std::isfinite(p.x) || !std::isfinite(p.y))
    return PointText(p);
  return ExactPointText(DecimalPoint(p));
}

std::string RegionName(int k)
{
  return "Sperrgebiet " + std::to_string(k);
}

// The faults of one region, k from 1; the crossing is looked for only in a polygon of
// enough finite corners inside the area, whose edges are then compared pairwise.
std::vector<std::string> FaultsOf(const TRegion& region, int k)
{
  std::vector<std::string> faults;
  const int n = int(region.corners.size());
  if (n < 3) {
    faults.push_back(RegionName(k) + " hat " + std::to_string(n) + (n == 1 ? " Ecke" : " Ecken") +
                     ", ein Sperrgebiet braucht mindestens 3");
    return faults;
  }
  if (n > MaxSlots) {
    faults.push_back(RegionName(k) + " hat " + std::to_string(n) + " Ecken, mehr als " +
                     std::to_string(MaxSlots));
    return faults;
  }
  bool inArea = true;
  for (int j = 1; j <= n; ++j) {
    const TPoint& c = region.corners[j - 1];
    if (!InMapArea(c)) {
      faults.push_back(RegionName(k) + ": Ecke " + std::to_string(j) + " " + CornerText(c) +
                       " liegt außerhalb des Kartenbereichs (x und y von -1 bis 10)");
      inArea = false;
    }
  }
  if (!inArea)
    return faults;
  const std::vector<TExactPoint> c = ExactRegion(region).corners;
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (c[i] == c[j]) {
        faults.push_back(RegionName(k) + ": die Ecken " + std::to_string(i + 1) + " und " +
                         std::to_string(j + 1) + " fallen zusammen");
        return faults;
      }
  // Edge i runs from corner i to corner i + 1 (from 0). Neighbouring edges share their
  // corner and may meet nowhere else, the others nowhere at all.
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) {
      const TExactPoint &p1 = c[i], &p2 = c[(i + 1) % n], &q1 = c[j], &q2 = c[(j + 1) % n];
      bool crossing;
      if (j == i + 1 || (i == 0 && j == n - 1)) {
        // The shared corner v, the other ends u and w: they meet beyond v only where the
        // edges fold back onto each other.
        const TExactPoint& v = j == i + 1 ? p2 : p1;
        const TExactPoint& u = j == i + 1 ? p1 : p2;
        const TExactPoint& w = j == i + 1 ? q2 : q1;
        crossing = Cross(Minus(u, v), Minus(w, v)) == 0 && Dot(Minus(u, v), Minus(w, v)) > 0;
      } else
        crossing = SegmentsMeet(p1, p2, q1, q2);
      if (crossing) {
        faults.push_back(RegionName(k) + " überschneidet sich selbst: die Kante von Ecke " +
                         std::to_string(i + 1) + " zu Ecke " + std::to_string((i + 1) % n + 1) +
                         " trifft die von Ecke " + std::to_string(j + 1) + " zu Ecke " +
                         std::to_string((j + 1) % n + 1));
        return faults;
      }
    }
  return faults;
}

} // namespace

std::string RegionCountFault(std::int64_t count)
{
  if (count >= 0 && count <= MaxSlots)
    return "";
  return "Die Zahl der Sperrgebiete " + std::to_string(count) + " liegt nicht zwischen 0 und " +
         std::to_string(MaxSlots);
}

std::vector<std::string> RegionFaults(const TRegion& region, int k)
{
  return FaultsOf(region, k);
}

std::vector<std::string> RegionFaults(const std::vector<TRegion>& regions)
{
  std::vector<std::string> faults;
  if (const std::string fault = RegionCountFault(std::int64_t(regions.size())); !fault.empty())
    faults.push_back(fault);
  for (int k = 1; k <= int(regions.size()); ++k)
    for (const std::string& fault : FaultsOf(regions[k - 1], k))
      faults.push_back(fault);
  return faults;
}

TExactRegion ExactRegion(const TRegion& region)
{
  TExactRegion exact;
  for (const TPoint& c : region.corners)
    exact.corners.push_back(DecimalPoint(c));
  if (exact.corners.empty())
    return exact;
  exact.left = exact.right = exact.corners.front().x;
  exact.bottom = exact.top = exact.corners.front().y;
  for (const TExactPoint& c : exact.corners) {
    exact.left = std::min(exact.left, c.x);
    exact.right = std::max(exact.right, c.x);
    exact.bottom = std::min(exact.bottom, c.y);
    exact.top = std::max(exact.top, c.y);
  }
  return exact;
}

std::vector<TExactRegion> ExactRegions(const std::vector<TRegion>& regions)
{
  std::vector<TExactRegion> exact;
  for (const TRegion& r : regions)
    exact.push_back(ExactRegion(r));
  return exact;
}

// The ray from p towards +x crosses the edges a number of times, each edge counted where
// one end lies above p's height and the other not.
TPlace PlaceIn(const TExactRegion& region, const TExactPoint& p)
{
  const std::vector<TExactPoint>& c = region.corners;
  if (c.empty() || p.x < region.left || p.x > region.right || p.y < region.bottom ||
      p.y > region.top)
    return TPlace::Outside;
  bool inside = false;
  for (std::size_t k = 0; k < c.size(); ++k) {
    const TExactPoint& a = c[k];
    const TExactPoint& b = c[(k + 1) % c.size()];
    const TRational side = Cross(Minus(b, a), Minus(p, a));
    if (side == 0 && OnSegment(p, a, b))
      return TPlace::Boundary;
    if ((a.y > p.y) != (b.y > p.y) && (b.y > a.y ? side > 0 : side < 0))
      inside = !inside;
  }
  return inside ? TPlace::Inside : TPlace::Outside;
}

int RegionHolding(const std::vector<TExactRegion>& regions, const TExactPoint& p)
{
  for (int k = 1; k <= int(regions.size()); ++k)
    if (PlaceIn(regions[k - 1], p) == TPlace::Inside)
      return k;
  return 0;
}

// p + s (q - p) on the line: cross(d, p + s e - a) = 0.
std::optional<TExactPoint> LineEdgeCrossing(const TLine& line, const TExactPoint& p,
                                            const TExactPoint& q)
{
  const TExactPoint a = DecimalPoint(line.through), d = DecimalPoint(line.direction);
  const TExactPoint e = Minus(q, p);
  const TRational denominator = Cross(d, e);
  if (denominator == 0)
    return {};
  const TRational s = Cross(d, Minus(a, p)) / denominator;
  if (s <= 0 || s >= 1)
    return {};
  return TExactPoint{p.x + s * e.x, p.y + s * e.y};
}

std::optional<TExactPoint> EdgesCrossing(const TExactPoint& p1, const TExactPoint& p2,
                                         const TExactPoint& q1, const TExactPoint& q2)
{
  const TExactPoint d = Minus(p2, p1), e = Minus(q2, q1);
  const TRational det = Cross(d, e);
  if (det == 0)
    return {};
  const TRational s = Cross(Minus(q1, p1), e) / det;
  const TRational t = Cross(Minus(q1, p1), d) / det;
  if (s <= 0 || s >= 1 || t <= 0 || t >= 1)
    return {};
  return TExactPoint{p1.x + s * d.x, p1.y + s * d.y};
}

std::vector<TExactPoint> EdgeDirectionsAt(const TExactRegion& region, const TExactPoint& x)
{
  const std::vector<TExactPoint>& c = region.corners;
  const std::size_t n = c.size();
  for (std::size_t k = 0; k < n; ++k)
    if (c[k] == x)
      return {Minus(c[(k + n - 1) % n], x), Minus(c[(k + 1) % n], x)};
  for (std::size_t k = 0; k < n; ++k) {
    const TExactPoint& a = c[k];
    const TExactPoint& b = c[(k + 1) % n];
    if (OnSegment(x, a, b))
      return {Minus(b, a), Minus(a, b)};
  }
  return {};
}

// On an edge the interior is the side of it that lies to the left when the corners run
// counter-clockwise; at a corner it is the wedge swept counter-clockwise from the next
// corner's direction to the previous one's (the other way for corners clockwise).
bool EntersRegion(const TExactRegion& region, const TExactPoint& x, const TExactPoint& d)
{
  const TPlace place = PlaceIn(region, x);
  if (place != TPlace::Boundary)
    return place == TPlace::Inside;
  const std::vector<TExactPoint>& c = region.corners;
  const std::size_t n = c.size();
  const int orientation = Sign(TwiceArea(c));
  for (std::size_t k = 0; k < n; ++k)
    if (c[k] == x) {
      TExactPoint from = Minus(c[(k + 1) % n], x), to = Minus(c[(k + n - 1) % n], x);
      if (orientation < 0)
        std::swap(from, to);
      return !SameRay(from, d) && AngleFromBefore(from, d, to);
    }
  for (std::size_t k = 0; k < n; ++k) {
    const TExactPoint& a = c[k];
    const TExactPoint& b = c[(k + 1) % n];
    if (OnSegment(x, a, b))
      return Sign(Cross(Minus(b, a), d)) == orientation;
  }
  return false;
}
