#include "model/problem.h"

#include <gtest/gtest.h>

#include "model/failure.h"

namespace {

void SetSites(std::initializer_list<TSite> sites)
{
  ResetProblem();
  for (const TSite& site : sites)
    Sites[++SiteCount] = site;
}

std::string FailureOf(TPoint X)
{
  try {
    Objective(X);
  } catch (const TFailure& failure) {
    return failure.what();
  }
  return "";
}

} // namespace

TEST(GaugeDistance, BoxTakesTheLargerQuotientAndDiamondTheirSum)
{
  const struct { std::int32_t kind; double expected; } cases[] = {
    {GaugeBox, 3},      // max(|3 - 1| / 2, |4 - 1| / 1)
    {GaugeDiamond, 4},  // 1 + 3
    {0, 0},
    {3, 0},
    {-1, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GaugeDistance(c.kind, {1, 1}, {3, 4}, 2, 1), c.expected) << c.kind;
}

TEST(GaugeDistance, OtherKindsDivideNothingEvenWithZeroExtents)
{
  EXPECT_EQ(GaugeDistance(0, {1, 1}, {3, 4}, 0, 0), 0);
  EXPECT_EQ(GaugeDistance(7, {1, 1}, {1, 1}, 0, 0), 0);
}

TEST(GaugeDistance, SumIsRoundedOnceFromExtendedPrecision)
{
  // 1/3 + 1/4 in double gives 0.58333333333333326, one bit below the rounded
  // extended sum.
  const double extended = GaugeDistance(GaugeDiamond, {0, 0}, {1, 1}, 3, 4);
  EXPECT_EQ(extended, 0.58333333333333337);
  EXPECT_NE(extended, 1.0 / 3 + 1.0 / 4);
}

TEST(GaugeDistance, DifferenceBeyondDoubleRangeStaysExtended)
{
  // 1e308 - (-1e308) overflows a double, but not the extended difference.
  EXPECT_DOUBLE_EQ(GaugeDistance(GaugeBox, {1e308, 0}, {-1e308, 0}, 10, 1), 2e307);
  EXPECT_THROW(GaugeDistance(GaugeBox, {1e308, 0}, {-1e308, 0}, 1, 1), TFailure);
}

TEST(Objective, FloatingPointFailuresByTheirRules)
{
  const struct { TSite site; TPoint X; const char* message; } cases[] = {
    {{1, 1, 1, GaugeBox, 0, 1}, {2, 1}, ZeroDivideMessage},
    {{1, 1, 1, GaugeBox, 0, 1}, {1, 5}, InvalidOpMessage},   // 0 / 0
    {{1, 1, 1, GaugeDiamond, 1, 0}, {2, 2}, ZeroDivideMessage},
    {{1, 1, 1, GaugeDiamond, 1, 0}, {2, 1}, InvalidOpMessage},
    {{1, 1, 1, GaugeBox, 0, 0}, {1, 2}, InvalidOpMessage},   // x axis first
    {{1, 1, 1, GaugeBox, 0, 0}, {2, 1}, ZeroDivideMessage},
    {{0, 0, 1, GaugeBox, 1e-300, 1}, {1e10, 0}, OverflowMessage},
    {{0, 0, 1e300, GaugeBox, 1, 1}, {1e10, 0}, OverflowMessage},
    {{0, 0, 1, GaugeBox, 1e300, 1}, {1e-20, 0}, ""},         // underflow is no failure
  };
  for (const auto& c : cases) {
    SetSites({c.site});
    EXPECT_EQ(FailureOf(c.X), c.message) << c.X.x << ' ' << c.X.y;
  }
}

TEST(Objective, RunningSumOverflowsWhereItIsRoundedToDouble)
{
  SetSites({{0, 0, 1e308, GaugeBox, 1, 1}, {0, 0, 1e308, GaugeBox, 1, 1}});
  EXPECT_EQ(FailureOf({1, 0}), OverflowMessage);
  // The second site brings the sum back into range, but the first rounding overflowed.
  SetSites({{0, 0, 1e308, GaugeBox, 1, 1}, {0, 0, 1e308, GaugeBox, 1, 1},
            {0, 0, -1e308, GaugeBox, 1, 1}});
  EXPECT_EQ(FailureOf({1, 0}), OverflowMessage);
}

TEST(Objective, WeightsAndSignsOfTheSites)
{
  SetSites({});
  EXPECT_EQ(Objective({3, 4}), 0);
  SetSites({{1, 1, 2, GaugeBox, 2, 1}, {0, 0, -1, GaugeDiamond, 1, 1}});
  EXPECT_EQ(Objective({3, 4}), 2 * 3 - 7);
  // A negative extent turns the site's contribution negative.
  SetSites({{1, 1, 1, GaugeDiamond, -2, 1}});
  EXPECT_EQ(Objective({5, 1}), -2);
}

TEST(ResetProblem, ZeroesTheTablesButKeepsTheCurrentMap)
{
  CurrentMap = "karte";
  SetSites({{1, 2, 3, GaugeBox, 4, 5}});
  Sites[255] = {9, 9, 9, 9, 9, 9};
  Candidates[255] = {1, 2, 3};
  CandidateCount = 255;
  ResetProblem();
  EXPECT_EQ(SiteCount, 0);
  EXPECT_EQ(CandidateCount, 0);
  EXPECT_EQ(Sites[1].w, 0);
  EXPECT_EQ(Sites[255].kind, 0);
  EXPECT_EQ(Candidates[255].value, 0);
  EXPECT_EQ(CurrentMap, "karte");
  CurrentMap.clear();
}
