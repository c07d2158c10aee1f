#include "tools/map_builder.h"

#include <gtest/gtest.h>

#include "model/failure.h"
#include "tools/exact_problem.h"

namespace {

TSite Diamond(double x, double y, double w)
{
  return {x, y, w, GaugeDiamond, 1, 1};
}

TSite Box(double x, double y, double w, double gx = 1, double gy = 1)
{
  return {x, y, w, GaugeBox, gx, gy};
}

TBuiltMap Built(const std::vector<TSite>& sites)
{
  return BuildMap(ProblemOf(sites));
}

std::string BuildFailure(const std::vector<TSite>& sites)
{
  try {
    Built(sites);
  } catch (const TFailure& failure) {
    return failure.what();
  }
  return "(keine)";
}

// Diamonds at (k/2, k/2) for k = 0..count-1, the last `shared` of them on the x of the
// one before: distinct coordinates give one candidate per vertical and horizontal.
std::vector<TSite> DiamondGrid(int count, int shared)
{
  std::vector<TSite> sites;
  for (int k = 0; k < count; ++k)
    sites.push_back(Diamond(k < count - shared ? k / 2.0 : (count - shared - 1) / 2.0,
                            k / 2.0, 1));
  return sites;
}

} // namespace

TEST(BuildMap, KeepsThePointsInsideTheMapAreaInOrder)
{
  const TBuiltMap map = Built({Diamond(9, 12, 1), Diamond(2, 3, 1)});
  ASSERT_EQ(map.candidates.size(), 2u);
  EXPECT_EQ((std::vector<double>{map.candidates[0].x, map.candidates[0].y,
                                 map.candidates[1].x, map.candidates[1].y}),
            (std::vector<double>{2, 3, 9, 3}));
  EXPECT_EQ(map.lines.size(), 4u);
  EXPECT_TRUE(map.warnings.empty());
}

TEST(BuildMap, AtMost255Candidates)
{
  // 15 verticals and 17 horizontals: 255 candidates; 16 and 16: 256.
  EXPECT_EQ(Built(DiamondGrid(17, 2)).candidates.size(), 255u);
  EXPECT_EQ(BuildFailure(DiamondGrid(16, 0)),
            "Die Karte hat 256 Schnittpunkte im Kartenbereich, mehr als 255");
}

TEST(BuildMap, RefusesAnObjectiveUnboundedBelow)
{
  // Along (1, 1) the diamond grows by 2 per unit and the box by 1: the weights 3/2 and
  // -1 sum to 1/2, yet f falls by 1/2 per unit that way. With 2 it stays level.
  EXPECT_EQ(BuildFailure({Box(3, 3, 1.5), Diamond(6, 6, -1)}),
            "Die Zielfunktion fällt in Richtung (1.00 / 1.00) ohne Grenze, die Karte hat "
            "kein Minimum");
  EXPECT_EQ(BuildFailure({Box(3, 3, 2), Diamond(6, 6, -1)}), "(keine)");
}

TEST(BuildMap, RefusesAMinimumOutsideTheMapArea)
{
  EXPECT_EQ(BuildFailure({Diamond(15, 5, 3), Diamond(5, 5, 1)}),
            "Das Minimum liegt bei (15.00 / 5.00) außerhalb des Kartenbereichs");
  // With a sum that is not positive the program states no minimum, so there is none
  // to check.
  EXPECT_EQ(BuildFailure({Diamond(15, 5, -3), Diamond(5, 5, 1)}), "(keine)");
  EXPECT_EQ(BuildFailure({Box(3, 3, 1), Diamond(6, 6, -1)}), "(keine)");
}

TEST(BuildMap, WarnsForACandidateThatHadToBeRounded)
{
  // Slopes 1 and -1/2 cross at x = 1/3, the fourth candidate in the order by x, then y.
  const TBuiltMap map = Built({Box(0, 0, 1), Box(1, 0, 1, 2, 1)});
  ASSERT_EQ(map.warnings.size(), 2u);
  EXPECT_EQ(map.warnings[0], "Der Schnittpunkt P4 (0.33 / -0.33) lässt sich nicht exakt "
                             "schreiben, Gleichstände an ihm können verloren gehen");
}

TEST(AnalyseMap, ListsEveryRefusalWithoutRaising)
{
  const auto refusals = [](const std::vector<TSite>& sites) {
    return AnalyseMap(ProblemOf(sites)).refusals;
  };
  // 256 candidates and, for a positive sum, a minimum far to the right of the area.
  std::vector<TSite> crowded = DiamondGrid(16, 0);
  crowded.push_back(Diamond(15, 5, 40));
  EXPECT_EQ(refusals(crowded),
            (std::vector<std::string>{
              "Die Karte hat 256 Schnittpunkte im Kartenbereich, mehr als 255",
              "Das Minimum liegt bei (15.00 / 5.00) außerhalb des Kartenbereichs"}));
  EXPECT_EQ(BuildFailure(crowded), refusals(crowded).front());

  // A faulty gauge keeps the objective from being evaluated at all, which with a zero
  // extent would fail.
  EXPECT_EQ(refusals({Box(1, 1, 1, 0, 1), Diamond(2, 2, 1), {3, 3, 1, 7, 1, -1}}),
            (std::vector<std::string>{"Die Ausdehnung A1_gauge_x muss größer als 0 sein",
                                      "Die Gauge-Art A3_gauge = 7 ist weder 1 (Kasten) noch 2 (Raute)",
                                      "Die Ausdehnung A3_gauge_y muss größer als 0 sein"}));
  EXPECT_TRUE(refusals({Box(3, 3, 2), Diamond(6, 6, -1)}).empty());
}

namespace {

TRegion Square(double left, double bottom, double side)
{
  return {{{left, bottom}, {left + side, bottom}, {left + side, bottom + side}, {left, bottom + side}}};
}

std::vector<double> Flat(const std::vector<TPoint>& points)
{
  std::vector<double> values;
  for (const TPoint& p : points)
    values.insert(values.end(), {p.x, p.y});
  return values;
}

} // namespace

TEST(BuildMapWithRegions, CandidatesAreTheAllowedCrossingsTheEdgeCrossingsAndTheCorners)
{
  // The lines x = 4 and y = 4 cross inside the square, so that crossing is forbidden;
  // each meets two of its edges in their middles.
  const TBuiltMap map = BuildMap(ProblemOf({Diamond(4, 4, 1), Diamond(1, 8, 1)}), {Square(3, 3, 2)});
  EXPECT_EQ(Flat(map.candidates),
            (std::vector<double>{1, 4, 1, 8, 3, 3, 3, 4, 3, 5, 4, 3, 4, 5, 4, 8, 5, 3, 5, 4, 5, 5}));
  ASSERT_EQ(map.crossings.size(), map.candidates.size());
  const auto at = [&map](double x, double y) {
    for (const TIntersection& p : map.crossings)
      if (p.point.x == x && p.point.y == y)
        return p;
    ADD_FAILURE() << x << " " << y;
    return TIntersection{};
  };
  EXPECT_EQ(at(1, 4).origin, TOrigin::Lines);
  EXPECT_EQ(at(3, 4).origin, TOrigin::LineAndEdge);
  EXPECT_EQ(at(3, 4).region, 0);
  EXPECT_EQ(at(3, 4).corner, 3);  // the edge from (3 / 5) back to (3 / 3)
  EXPECT_EQ(at(5, 5).origin, TOrigin::Corner);
  EXPECT_EQ(at(5, 5).corner, 2);
  EXPECT_EQ(map.regions.size(), 1u);
  EXPECT_EQ(map.unrestricted.size(), 4u);
  EXPECT_TRUE(map.warnings.empty());
}

TEST(BuildMapWithRegions, TheMinimumIsTheOneAmongTheAllowedPoints)
{
  // Without the square the minimum is at (4 / 4); with it f = 1 at the four edges' middles.
  // As a description read back holds them.
  TProblem problem = ProblemOf({Diamond(4, 4, 1)});
  LoadCandidates(problem, BuildMap(problem, {Square(3, 3, 2)}).candidates);
  const TExactProblem exact = ExactProblem(problem, {Square(3, 3, 2)});
  EXPECT_EQ(exact.candidates.size(), 8u);
  EXPECT_EQ(exact.regions.size(), 1u);
  ASSERT_EQ(exact.unrestricted.size(), 1u);
  EXPECT_EQ(exact.unrestricted[0], (TExactPoint{4, 4}));
}

TEST(BuildMapWithRegions, RefusesFaultyRegionsAndKeepsTheSoundOnes)
{
  const TRegion crossed{{{3, 3}, {5, 5}, {5, 3}, {3, 5}}};
  const TMapAnalysis analysis =
    AnalyseMap(ProblemOf({Diamond(4, 4, 1)}), {crossed, Square(6, 6, 1)});
  ASSERT_EQ(analysis.refusals.size(), 1u);
  EXPECT_EQ(analysis.refusals[0], "Sperrgebiet 1 überschneidet sich selbst: die Kante von Ecke 1 "
                                  "zu Ecke 2 trifft die von Ecke 3 zu Ecke 4");
  ASSERT_EQ(analysis.map.regions.size(), 1u);
  EXPECT_EQ(analysis.map.regions[0].corners[0].x, 6);
  EXPECT_EQ(BuildFailure({}), "(keine)");
}
