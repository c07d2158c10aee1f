#include "tools/weight_range.h"

#include <gtest/gtest.h>

#include "decimal_separator.h"
#include "exact_brute_force.h"
#include "named_case.h"
#include "tools/map_builder.h"
#include "tools/weight_text.h"

namespace {

TSite Diamond(double x, double y, double w)
{
  return {x, y, w, GaugeDiamond, 1, 1};
}

} // namespace

TEST(WeightRange, TwoDiamondsOnALine)
{
  // Candidates 0, 1 and 4 on the x axis between sites at 0 (weight w) and 4 (weight 1):
  // f = 3 + w * 1 at 1 is never lowest alone; the envelope is 4 at 0 for w >= 1 and
  // 4w at 4 below.
  const std::vector<TSite> sites = {Diamond(0, 0, 2), Diamond(4, 0, 1)};
  const TWeightRange range = WeightRange(sites, {{0, 0}, {1, 0}, {4, 0}}, 1);
  ASSERT_EQ(range.pieces.size(), 2u);
  EXPECT_TRUE(range.pieces[0].fromOpen);
  EXPECT_EQ(range.pieces[0].candidates, std::vector<int>{2});
  EXPECT_EQ(range.pieces[0].to, 1);
  EXPECT_EQ(range.pieces[0].b, 4);
  EXPECT_EQ(range.pieces[1].candidates, std::vector<int>{0});
  EXPECT_EQ(range.pieces[1].from, 1);
  EXPECT_TRUE(range.pieces[1].toOpen);
  EXPECT_EQ(range.pieces[1].a, 4);
  EXPECT_EQ(range.stayLow, 1);
  EXPECT_FALSE(range.stayLowOpen);
  EXPECT_TRUE(range.stayHighOpen);
  EXPECT_EQ(range.sumNotPositiveFrom, -1);
  EXPECT_EQ(range.unboundedBelow, -1);
}

TEST(WeightRange, ATieBetweenCrossingLinesStaysAtOneWeight)
{
  const TSeparator point('.');
  const std::vector<TSite> sites = {Diamond(0, 0, 1), Diamond(4, 0, 1)};
  const TWeightRange range = WeightRange(sites, {{0, 0}, {1, 0}, {4, 0}}, 1);
  EXPECT_FALSE(range.stayLowOpen || range.stayHighOpen);
  EXPECT_EQ(range.stayLow, 1);
  EXPECT_EQ(range.stayHigh, 1);
  EXPECT_EQ(StayText(range), "Die minimalen Schnittpunkte bleiben minimal nur für w = 1.");
}

// Candidates mirrored across the line of A1 and the middle of A2 and A3 are on the same
// line of the weight: the piece names both, in the analysis' order.
TEST(WeightRange, APieceNamesEveryCandidateOnItsLine)
{
  const TSeparator point('.');
  const std::vector<TSite> sites = {Diamond(0, 0, 1), Diamond(4, 1, 1), Diamond(4, -1, 1)};
  const std::vector<TExactPoint> candidates = {{0, 0}, {4, -1}, {4, 1}};
  const TWeightRange range = WeightRange(sites, candidates, 1);
  ASSERT_EQ(range.pieces.size(), 2u);
  EXPECT_EQ(range.pieces[0].candidates, (std::vector<int>{1, 2}));
  EXPECT_EQ(PieceText(range.pieces[0], candidates), "w ≤ 1.6: f* = 2 + 5·w an P2 (4 / -1), P3 (4 / 1)");
  EXPECT_EQ(PieceText(range.pieces[1], candidates), "w ≥ 1.6: f* = 10 + 0·w an P1 (0 / 0)");
}

// 0.1 + 0.2 is no 0.3 in binary doubles; as the decimals they are, the other weights
// sum to 0.3 and the breakpoint between the sites is a tenth.
TEST(WeightRange, TheNumbersAreTheirDecimals)
{
  const std::vector<TSite> sites = {Diamond(0, 0, 0.3), Diamond(0.7, 0, 0.1), Diamond(0.7, 0, 0.2)};
  const TWeightRange range = WeightRange(sites, {{0, 0}, {TRational(7, 10), 0}}, 1);
  EXPECT_EQ(range.sumNotPositiveFrom, TRational(-3, 10));
  ASSERT_EQ(range.pieces.size(), 2u);
  EXPECT_EQ(range.pieces[0].to, TRational(3, 10));
  EXPECT_EQ(range.pieces[0].b, TRational(7, 10));
  EXPECT_EQ(range.stayLow, TRational(3, 10));
  EXPECT_EQ(range.stayHigh, TRational(3, 10));
}

namespace {

struct TStayCase : TNamedCase {
  TWeightRange range;
  const char* text;
};

TWeightRange Stay(TRational low, bool lowOpen, TRational high, bool highOpen)
{
  TWeightRange range;
  range.stayLow = low;
  range.stayLowOpen = lowOpen;
  range.stayHigh = high;
  range.stayHighOpen = highOpen;
  return range;
}

class WeightStayText : public testing::TestWithParam<TStayCase> {};

} // namespace

// An open end's number means nothing and is not shown.
TEST_P(WeightStayText, NamesTheClosedEnds)
{
  const TSeparator comma(',');
  EXPECT_EQ(StayText(GetParam().range), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
  WeightRange, WeightStayText,
  testing::Values(
    TStayCase{{"Between"}, Stay(TRational(-3, 2), false, TRational(9, 4), false),
              "Die minimalen Schnittpunkte bleiben minimal für -1,5 ≤ w ≤ 2,25."},
    TStayCase{{"FromBelow"}, Stay(7, true, TRational(1, 3), false),
              "Die minimalen Schnittpunkte bleiben minimal für w ≤ 1/3."},
    TStayCase{{"Upwards"}, Stay(TRational(3, 10), false, 7, true),
              "Die minimalen Schnittpunkte bleiben minimal für w ≥ 0,3."},
    TStayCase{{"Everywhere"}, Stay(7, true, 8, true),
              "Die minimalen Schnittpunkte bleiben minimal für jedes w."},
    TStayCase{{"AtOneWeight"}, Stay(TRational(-1, 5), false, TRational(-1, 5), false),
              "Die minimalen Schnittpunkte bleiben minimal nur für w = -0,2."}),
  CaseName);

// The range of every site's weight against brute force on random accepted maps in
// tenths and some in hundredths: the envelope, the candidates each piece names, the stay
// interval and the refused weights, exactly.
TEST(WeightRange, AgreesWithBruteForceOnMapsInTenthsAndHundredths)
{
  const auto [skipped, maps] =
    OnRandomMaps(7, [](const TWrittenSites& written, const TMapAnalysis&,
                       const TExactProblem& exact) {
      for (int s = 1; s <= int(written.sites.size()) && !testing::Test::HasFatalFailure(); ++s)
        ExpectRangeAgrees(written, exact.candidates, s);
    });
  EXPECT_LT(skipped, maps);
}
