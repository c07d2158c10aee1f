#include "tools/descent_proof.h"

#include <gtest/gtest.h>

#include "decimal_separator.h"
#include "model/failure.h"
#include "random_sites.h"
#include "tools/exact_objective.h"
#include "tools/intersections.h"

namespace {

TSite Box(double x, double y, double w, double gx = 1, double gy = 1)
{
  return {x, y, w, GaugeBox, gx, gy};
}

TSite Diamond(double x, double y, double w)
{
  return {x, y, w, GaugeDiamond, 1, 1};
}

std::vector<std::string> Proof(const std::vector<TSite>& sites, TPoint x)
{
  const TSeparator point('.');
  return ProofText(ProveAt(sites, x));
}

using TLines = std::vector<std::string>;

} // namespace

// The kinks are where a proof from the gradient would go wrong: on a site, on a box's
// diagonal, and on a diamond's axis.
TEST(DescentProof, SlopesAtKinks)
{
  EXPECT_EQ(Proof({Diamond(0, 0, 1)}, {0, 0}),
            (TLines{"Richtung d   f'(X; d)", "(1 / 0)      1", "(0 / 1)      1",
                    "(-1 / 0)     1", "(0 / -1)     1",
                    "In keiner Richtung fällt f: X ist ein Minimum"}));
  // On the diagonal of a wide box: along it f grows, across it the larger term decides.
  EXPECT_EQ(Proof({Box(0, 0, 1, 2, 1)}, {2, 1}),
            (TLines{"Richtung d   f'(X; d)", "(2 / 1)      1", "(-2 / 1)     1",
                    "(-2 / -1)    -1", "(2 / -1)     1",
                    "f fällt in Richtung (-2 / -1) um 1 je Einheit"}));
  // Half a unit to each side of a diamond's vertical axis: only x may be kinked.
  EXPECT_EQ(Proof({Diamond(0, 0, 1), Diamond(0, 4, 1)}, {0, 1}),
            (TLines{"Richtung d   f'(X; d)", "(1 / 0)      2", "(0 / 1)      0",
                    "(-1 / 0)     2", "(0 / -1)     0",
                    "In keiner Richtung fällt f: X ist ein Minimum"}));
}

TEST(DescentProof, DirectionsOncePerRayInOrderOfAngle)
{
  // The second box has the same corners' rays: its vector is not listed.
  const std::vector<TPoint> d =
    FundamentalDirections({Box(0, 0, 1, 0.5, 1), Box(1, 1, 1, 1, 2), Diamond(3, 3, 1)});
  const std::vector<std::pair<double, double>> expected = {
    {1, 0}, {0.5, 1}, {0, 1}, {-0.5, 1}, {-1, 0}, {-0.5, -1}, {0, -1}, {0.5, -1}};
  ASSERT_EQ(d.size(), expected.size());
  for (std::size_t k = 0; k < d.size(); ++k)
    EXPECT_EQ(std::make_pair(d[k].x, d[k].y), expected[k]) << k;
}

TEST(DescentProof, SteepestPerEuclideanLength)
{
  // f = -2x - y/2 near X: along (1 / 1) it falls by 5/2 per unit of t, but per length
  // only by 5/2 / sqrt 2 < 2, as along (1 / 0).
  const std::vector<TSite> sites = {Diamond(-5, -5, -0.75), Diamond(-5, 5, -0.25), Box(9, 0, 1)};
  const TDescentProof proof = ProveAt(sites, {0, 0});
  ASSERT_GE(proof.steepest, 0);
  EXPECT_EQ(proof.slopes[proof.steepest].direction.x, 1);
  EXPECT_EQ(proof.slopes[proof.steepest].direction.y, 0);
  EXPECT_EQ(proof.slopes[proof.steepest].slope, -2);
}

TEST(DescentProof, ANegativeWeightMakesTheMinimumLocal)
{
  EXPECT_EQ(Proof({Diamond(0, 0, 2), Diamond(3, 0, -1)}, {0, 0}).back(),
            "In keiner Richtung fällt f: X ist ein lokales Minimum");
}

TEST(DescentProof, RefusesAFaultyGauge)
{
  try {
    ProveAt({Box(0, 0, 1), {1, 1, 1, 3, 1, 1}}, {0, 0});
    FAIL();
  } catch (const TFailure& failure) {
    EXPECT_EQ(std::string(failure.what()).rfind("Die Gauge-Art A2_gauge = 3", 0), 0u) << failure.what();
  }
}

// The proof against brute force on random maps, at sites, at intersections of
// construction lines and at points of the grid: every slope is the exact change of f along its
// direction over a step short of any other kink; a falling direction leads to a smaller
// f; at a proven minimum no point of a fine ring around it has a smaller f, and with all
// weights positive no site nor intersection point has one.
TEST(DescentProof, AgreesWithBruteForceOnRandomMaps)
{
  std::mt19937 random(20240611);
  const double step = 1.0 / 1024;
  const std::vector<TPoint> ring = Ring();
  int minima = 0, descents = 0;
  for (int map = 0; map < 1000; ++map) {
    const std::vector<TSite> sites = RandomSites(random);
    std::vector<TPoint> points = {{sites[0].x, sites[0].y},
                                  {std::uniform_int_distribution<int>(0, 36)(random) / 4.0, 2.25}};
    TRational lowestVertex = ExactObjective(sites, points[0]);
    for (const TIntersection& p : Intersections(ConstructionLines(sites))) {
      lowestVertex = std::min(lowestVertex, ExactObjective(sites, p.point));
      if (p.exact && points.size() < 3)
        points.push_back(p.point);
    }

    for (const TPoint x : points) {
      const TDescentProof proof = ProveAt(sites, x);
      const TRational fx = ExactObjective(sites, x);
      for (const TSlope& s : proof.slopes) {
        const TPoint y{x.x + step * s.direction.x, x.y + step * s.direction.y};
        ASSERT_EQ(ExactObjective(sites, y), fx + step * s.slope)
          << "map " << map << " at (" << x.x << ", " << x.y << ") along (" << s.direction.x
          << ", " << s.direction.y << ")";
      }
      SCOPED_TRACE("map " + std::to_string(map) + " at (" + std::to_string(x.x) + ", " +
                   std::to_string(x.y) + ")");
      if (proof.steepest >= 0) {
        ++descents;
        const TPoint d = proof.slopes[proof.steepest].direction;
        EXPECT_LT(ExactObjective(sites, {x.x + step * d.x, x.y + step * d.y}), fx);
        continue;
      }
      ++minima;
      for (const TPoint r : ring)
        ASSERT_GE(ExactObjective(sites, {x.x + step * r.x, x.y + step * r.y}), fx);
      if (proof.allWeightsPositive)
        ASSERT_LE(fx, lowestVertex);
    }
  }
  // Both verdicts must have been put to the test.
  EXPECT_GT(minima, 100);
  EXPECT_GT(descents, 100);
}
