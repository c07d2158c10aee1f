#include "editor/region_shape.h"

#include <algorithm>

#include "tools/exact_problem.h"
#include "tools/intersections.h"

namespace {

int Sign(const TRational& value)
{
  return value > 0 ? 1 : value < 0 ? -1 : 0;
}

// Which side of the line from a through b the point c lies on: 1 left, -1 right, 0 on it.
int Side(const TExactPoint& a, const TExactPoint& b, const TExactPoint& c)
{
  return Sign((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

// c, on the line through a and b, lies between them or on one of them.
bool Between(const TExactPoint& a, const TExactPoint& b, const TExactPoint& c)
{
  return std::min(a.x, b.x) <= c.x && c.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= c.y &&
         c.y <= std::max(a.y, b.y);
}

// The closed segments ab and cd have a point in common.
bool Meet(const TExactPoint& a, const TExactPoint& b, const TExactPoint& c, const TExactPoint& d)
{
  const int abc = Side(a, b, c), abd = Side(a, b, d), cda = Side(c, d, a), cdb = Side(c, d, b);
  if (abc * abd < 0 && cda * cdb < 0)
    return true;
  return (abc == 0 && Between(a, b, c)) || (abd == 0 && Between(a, b, d)) ||
         (cda == 0 && Between(c, d, a)) || (cdb == 0 && Between(c, d, b));
}

// Neighbouring edges ab and bc share b; they overlap when c lies back along ab.
bool FoldBack(const TExactPoint& a, const TExactPoint& b, const TExactPoint& c)
{
  return Side(a, b, c) == 0 && (a.x - b.x) * (c.x - b.x) + (a.y - b.y) * (c.y - b.y) > 0;
}

std::string EdgeText(const TExactPoint& from, const TExactPoint& to)
{
  std::string text = ExactPointText(from);
  text += "–";
  text += ExactPointText(to);
  return text;
}

} // namespace

std::string RegionShapeFault(int region, const TRegion& shape)
{
  const std::string name = "Sperrgebiet " + std::to_string(region);
  const std::size_t n = shape.corners.size();
  if (n < 3)
    return name + " hat " + std::to_string(n) + (n == 1 ? " Ecke" : " Ecken") +
           "; ein Sperrgebiet braucht mindestens 3.";
  for (TPoint p : shape.corners)
    if (!InMapArea(p))
      return name + ": die Ecke " + ExactPointText(DecimalPoint(p)) +
             " liegt außerhalb des Kartenbereichs (x und y von -1 bis 10).";
  std::vector<TExactPoint> c;
  for (TPoint p : shape.corners)
    c.push_back(DecimalPoint(p));
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j)
      if (c[i] == c[j])
        return name + ": die Ecke " + ExactPointText(c[i]) + " kommt zweimal vor.";
  // Edge i runs from corner i to the next one.
  const auto next = [n](std::size_t i) { return (i + 1) % n; };
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j) {
      bool crossing;
      if (next(i) == j)
        crossing = FoldBack(c[i], c[j], c[next(j)]);
      else if (next(j) == i)
        crossing = FoldBack(c[j], c[i], c[next(i)]);
      else
        crossing = Meet(c[i], c[next(i)], c[j], c[next(j)]);
      if (crossing)
        return name + " kreuzt sich selbst: die Kante " + EdgeText(c[i], c[next(i)]) +
               " trifft die Kante " + EdgeText(c[j], c[next(j)]) + ".";
    }
  return "";
}
