#include "tools/intersections.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

TSite Box(double x, double y, double gx, double gy)
{
  return {x, y, 1, GaugeBox, gx, gy};
}

TSite Diamond(double x, double y)
{
  return {x, y, 1, GaugeDiamond, 1, 1};
}

std::vector<std::pair<double, double>> Points(const std::vector<TSite>& sites)
{
  std::vector<std::pair<double, double>> points;
  for (const TIntersection& p : Intersections(ConstructionLines(sites)))
    points.emplace_back(p.point.x, p.point.y);
  return points;
}

using TPoints = std::vector<std::pair<double, double>>;

} // namespace

TEST(ConstructionLines, AlongTheVerticesOfEachUnitFigure)
{
  const std::vector<TLine> lines =
    ConstructionLines({Box(1, 2, 4, 0.5), {0, 0, 1, 3, 1, 1}, Diamond(5, 6)});
  ASSERT_EQ(lines.size(), 4u);
  const struct { double x, y, dx, dy; int site; } expected[] = {
    {1, 2, 4, 0.5, 1}, {1, 2, 4, -0.5, 1}, {5, 6, 1, 0, 3}, {5, 6, 0, 1, 3},
  };
  for (int k = 0; k < 4; ++k) {
    const TLine& l = lines[k];
    EXPECT_EQ((std::vector<double>{l.through.x, l.through.y, l.direction.x, l.direction.y,
                                   double(l.site)}),
              (std::vector<double>{expected[k].x, expected[k].y, expected[k].dx,
                                   expected[k].dy, double(expected[k].site)}));
  }
}

TEST(Intersections, KnownByHand)
{
  // Diamonds alone: every vertical against every horizontal.
  EXPECT_EQ(Points({Diamond(4, 6), Diamond(1, 2)}),
            (TPoints{{1, 2}, {1, 6}, {4, 2}, {4, 6}}));
  // Both diamond lines and one box line pass through (2, 2): one point, not three.
  EXPECT_EQ(Points({Diamond(2, 2), Box(4, 4, 1, 1)}),
            (TPoints{{2, 2}, {2, 6}, {4, 4}, {6, 2}}));
  // A box twice as wide as high has the slopes 1/2 and -1/2; the point below the axis
  // is found like any other, since keeping to the map area is the map's business.
  EXPECT_EQ(Points({Box(0, 0, 2, 1), Diamond(4, 0)}),
            (TPoints{{0, 0}, {4, -2}, {4, 0}, {4, 2}}));
  // Two equal boxes: their lines of equal slope are parallel and cross nowhere.
  EXPECT_EQ(Points({Box(0, 0, 1, 1), Box(1, 0, 1, 1)}),
            (TPoints{{0, 0}, {0.5, -0.5}, {0.5, 0.5}, {1, 0}}));
}

TEST(Intersections, ARoundedPointIsMarked)
{
  // y = x and y = -x against y = -(x - 1) / 2 and y = (x - 1) / 2 cross at x = 1/3;
  // the other four points are exact.
  const std::vector<TIntersection> points =
    Intersections(ConstructionLines({Box(0, 0, 1, 1), Box(1, 0, 2, 1)}));
  ASSERT_EQ(points.size(), 6u);
  for (const TIntersection& p : points)
    EXPECT_EQ(p.exact, std::fabs(p.point.x - 1.0 / 3) > 1e-9) << p.point.x << " " << p.point.y;
}

TEST(InMapArea, FromMinusOneToTenOnBothAxes)
{
  const struct { TPoint p; bool inside; } cases[] = {
    {{-1, -1}, true}, {{10, 10}, true}, {{4, 5}, true}, {{-1.0000001, 3}, false},
    {{3, 10.5}, false}, {{11, -2}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(InMapArea(c.p), c.inside) << c.p.x << " " << c.p.y;
}
