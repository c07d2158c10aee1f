// The level curves against f evaluated point by point: every piece lies on its level,
// and wherever f passes a level between two neighbouring pixels a piece of that level
// runs through one of them.
#include "tools/level_curves.h"

#include <cmath>
#include <gtest/gtest.h>

#include "named_case.h"
#include "ui/map_view.h"

namespace {

struct TCurveCase : TNamedCase {
  std::vector<TSite> sites;
};

TSite Box(double x, double y, double w, double gx = 1, double gy = 1)
{
  return {x, y, w, GaugeBox, gx, gy};
}

TSite Diamond(double x, double y, double w, double gx = 1, double gy = 1)
{
  return {x, y, w, GaugeDiamond, gx, gy};
}

const TCurveCase CurveCases[] = {
  {{"Boxes"}, {Box(2, 2, 2), Box(7, 3, 1), Box(4, 8, 1.5), Box(8, 8, 1)}},
  // The four diamonds of equal weight are optimal on a whole rectangle.
  {{"OptimalRectangle"}, {Diamond(1, 2, 1), Diamond(3, 9, 1), Diamond(6, 4, 1), Diamond(8, 7, 1)}},
  {{"RepulsiveSite"}, {Box(2, 2, 2), Box(8, 3, 2), Box(5, 8, 2), Box(5, 4, -3)}},
  {{"StretchedMixed"}, {Box(2, 3, 1, 2, 1), Diamond(6, 2, 2, 1, 3), Box(5, 7, 1, 0.5, 2)}},
};

class LevelCurvesTest : public testing::TestWithParam<TCurveCase> {};

// Marks the pixels that a segment passes through or touches, in picture pixels.
void Mark(std::vector<bool>& mask, const TLevelSegment& s)
{
  const double ax = OriginColumn + s.a.x * PixelsPerUnit, ay = OriginRow - s.a.y * PixelsPerUnit;
  const double bx = OriginColumn + s.b.x * PixelsPerUnit, by = OriginRow - s.b.y * PixelsPerUnit;
  const int steps = 1 + int(4 * std::hypot(bx - ax, by - ay));
  for (int k = 0; k <= steps; ++k) {
    const double x = ax + (bx - ax) * k / steps, y = ay + (by - ay) * k / steps;
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        const int px = int(std::floor(x)) + dx, py = int(std::floor(y)) + dy;
        if (px >= 0 && px < MapAreaSize && py >= 0 && py < MapAreaSize)
          mask[py * MapAreaSize + px] = true;
      }
  }
}

TPoint PixelCentre(int px, int py)
{
  const TPoint corner = PixelToMap(px, py);
  return {corner.x + 0.5 / PixelsPerUnit, corner.y - 0.5 / PixelsPerUnit};
}

} // namespace

TEST_P(LevelCurvesTest, MatchPointwiseEvaluation)
{
  const TProblem problem = ProblemOf(GetParam().sites);
  const TLevelCurves curves = LevelCurves(problem, AnalyseMap(problem).map);

  std::vector<double> f(MapAreaSize * MapAreaSize);
  double low = INFINITY;
  for (int py = 0; py < MapAreaSize; ++py)
    for (int px = 0; px < MapAreaSize; ++px) {
      f[py * MapAreaSize + px] = Objective(problem, PixelCentre(px, py));
      low = std::min(low, f[py * MapAreaSize + px]);
    }

  // Round steps, about ten of them, from just above the minimum.
  const double mantissa = curves.step / std::pow(10.0, std::floor(std::log10(curves.step)));
  EXPECT_TRUE(std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 ||
              std::fabs(mantissa - 5) < 1e-9) << curves.step;
  ASSERT_GE(curves.curves.size(), 4u);
  EXPECT_LE(curves.curves.size(), 10u);
  EXPECT_LE(curves.curves.front().level - curves.step, low);

  for (const TLevelCurve& curve : curves.curves) {
    SCOPED_TRACE(curve.level);
    ASSERT_FALSE(curve.segments.empty());
    // f is linear along each piece, so its ends and its middle are on the level.
    for (const TLevelSegment& s : curve.segments)
      for (TPoint p : {s.a, s.b, TPoint{(s.a.x + s.b.x) / 2, (s.a.y + s.b.y) / 2}})
        ASSERT_NEAR(Objective(problem, p), curve.level, 1e-9) << p.x << " " << p.y;

    std::vector<bool> mask(f.size());
    for (const TLevelSegment& s : curve.segments)
      Mark(mask, s);
    for (int py = 0; py < MapAreaSize; ++py)
      for (int px = 0; px + 1 < MapAreaSize; ++px)
        for (int next : {py * MapAreaSize + px + 1, (py + 1) * MapAreaSize + px}) {
          const int here = py * MapAreaSize + px;
          if (next >= int(f.size()) || (f[here] < curve.level) == (f[next] < curve.level))
            continue;
          ASSERT_TRUE(mask[here] || mask[next]) << "pixel " << px << ", " << py;
        }
  }
}

INSTANTIATE_TEST_SUITE_P(Maps, LevelCurvesTest, testing::ValuesIn(CurveCases), CaseName);

TEST(RoundStep, OneTwoOrFiveTimesAPowerOfTen)
{
  EXPECT_EQ(RoundStep(10), 1);
  EXPECT_EQ(RoundStep(10.5), 2);
  EXPECT_EQ(RoundStep(37), 5);
  EXPECT_EQ(RoundStep(51), 10);
  EXPECT_DOUBLE_EQ(RoundStep(0.19), 0.02);
}
