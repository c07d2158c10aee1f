#include "tools/weight_range.h"

#include <gtest/gtest.h>

#include "random_sites.h"
#include "tools/exact_objective.h"
#include "tools/intersections.h"

namespace {

TSite Diamond(double x, double y, double w)
{
  return {x, y, w, GaugeDiamond, 1, 1};
}

// f at the candidates with site s's weight w, from the exact objective of the other sites
// and of site s alone with weight 1.
struct TCandidateLines {
  std::vector<TRational> a, b;
};

TCandidateLines CandidateLines(std::vector<TSite> sites, const std::vector<TPoint>& candidates, int s)
{
  const TSite own = [&] { TSite o = sites[s - 1]; o.w = 1; return o; }();
  sites[s - 1].w = 0;
  TCandidateLines lines;
  for (TPoint c : candidates) {
    lines.a.push_back(ExactObjective(sites, c));
    lines.b.push_back(ExactObjective({own}, c));
  }
  return lines;
}

TRational Lowest(const TCandidateLines& lines, const TRational& w)
{
  TRational lowest = lines.a[0] + w * lines.b[0];
  for (std::size_t c = 1; c < lines.a.size(); ++c)
    lowest = std::min(lowest, TRational(lines.a[c] + w * lines.b[c]));
  return lowest;
}

const TEnvelopePiece& PieceAt(const TWeightRange& range, const TRational& w)
{
  for (const TEnvelopePiece& p : range.pieces)
    if (p.toOpen || w <= p.to)
      return p;
  return range.pieces.back();
}

// The rate of f far out along d, sum of w_i * gauge_i(d), with site s's weight w.
TRational Rate(const std::vector<TSite>& sites, int s, const TRational& w, TPoint d)
{
  TRational rate = 0;
  for (int i = 1; i <= int(sites.size()); ++i)
    rate += (i == s ? w : ExactValue(sites[i - 1].w)) *
            ExactGauge(sites[i - 1], ExactValue(d.x), ExactValue(d.y));
  return rate;
}

// The smallest rate over every direction a corner of the random maps' gauges can have.
TRational LowestRate(const std::vector<TSite>& sites, int s, const TRational& w)
{
  TRational lowest = Rate(sites, s, w, Ring().front());
  for (TPoint d : Ring())
    lowest = std::min(lowest, Rate(sites, s, w, d));
  return lowest;
}

} // namespace

TEST(WeightRange, TwoDiamondsOnALine)
{
  // Candidates 0, 1 and 3 on the x axis between sites at 0 (weight w) and 4 (weight 1):
  // f = 3 + w * 1 at 1 is never lowest alone; the envelope is 4 at 0 for w >= 1 and
  // 4w at 4 below.
  const std::vector<TSite> sites = {Diamond(0, 0, 2), Diamond(4, 0, 1)};
  const TWeightRange range = WeightRange(sites, {{0, 0}, {1, 0}, {4, 0}}, 1);
  ASSERT_EQ(range.pieces.size(), 2u);
  EXPECT_TRUE(range.pieces[0].fromOpen);
  EXPECT_EQ(range.pieces[0].candidate, 2);
  EXPECT_EQ(range.pieces[0].to, 1);
  EXPECT_EQ(range.pieces[0].b, 4);
  EXPECT_EQ(range.pieces[1].candidate, 0);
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
  const std::vector<TSite> sites = {Diamond(0, 0, 1), Diamond(4, 0, 1)};
  const TWeightRange range = WeightRange(sites, {{0, 0}, {1, 0}, {4, 0}}, 1);
  EXPECT_FALSE(range.stayLowOpen || range.stayHighOpen);
  EXPECT_EQ(range.stayLow, 1);
  EXPECT_EQ(range.stayHigh, 1);
}

// The envelope against every candidate at 1000 weights across its breakpoints and at
// the breakpoints themselves; the stay interval and the bound of an unbounded f at and
// just beyond their ends.
TEST(WeightRange, AgreesWithBruteForceOnRandomMaps)
{
  std::mt19937 random(7);
  const TRational nudge(1, 1 << 20);
  for (int map = 0; map < 50; ++map) {
    SCOPED_TRACE("map " + std::to_string(map));
    const std::vector<TSite> sites = RandomSites(random);
    std::vector<TPoint> candidates;
    for (const TIntersection& p : Intersections(ConstructionLines(sites)))
      candidates.push_back(p.point);
    const int s = std::uniform_int_distribution<int>(1, int(sites.size()))(random);
    const TWeightRange range = WeightRange(sites, candidates, s);
    const TCandidateLines lines = CandidateLines(sites, candidates, s);

    ASSERT_FALSE(range.pieces.empty());
    ASSERT_TRUE(range.pieces.front().fromOpen && range.pieces.back().toOpen);
    const TRational current = ExactValue(sites[s - 1].w);
    TRational low = current - 1, high = current + 1;
    for (std::size_t k = 1; k < range.pieces.size(); ++k) {
      ASSERT_EQ(range.pieces[k].from, range.pieces[k - 1].to);
      ASSERT_LT(range.pieces[k].b, range.pieces[k - 1].b);
      low = std::min(low, TRational(range.pieces[k].from - 1));
      high = std::max(high, TRational(range.pieces[k].from + 1));
    }
    std::vector<TRational> weights;
    for (int k = 0; k < 1000; ++k)
      weights.push_back(low + (high - low) * k / 999);
    for (std::size_t k = 1; k < range.pieces.size(); ++k)
      weights.push_back(range.pieces[k].from);
    for (const TRational& w : weights) {
      const TEnvelopePiece& piece = PieceAt(range, w);
      const TRational lowest = Lowest(lines, w);
      ASSERT_EQ(piece.a + w * piece.b, lowest) << w;
      ASSERT_EQ(lines.a[piece.candidate] + w * lines.b[piece.candidate], lowest) << w;
    }

    const TRational lowestNow = Lowest(lines, current);
    const auto allStayMinimal = [&](const TRational& w) {
      const TRational lowest = Lowest(lines, w);
      for (std::size_t c = 0; c < candidates.size(); ++c)
        if (lines.a[c] + current * lines.b[c] == lowestNow && lines.a[c] + w * lines.b[c] != lowest)
          return false;
      return true;
    };
    EXPECT_TRUE(allStayMinimal(current));
    if (!range.stayLowOpen) {
      EXPECT_TRUE(allStayMinimal(range.stayLow));
      EXPECT_FALSE(allStayMinimal(range.stayLow - nudge));
    }
    if (!range.stayHighOpen) {
      EXPECT_TRUE(allStayMinimal(range.stayHigh));
      EXPECT_FALSE(allStayMinimal(range.stayHigh + nudge));
    }
    EXPECT_EQ(LowestRate(sites, s, range.unboundedBelow), 0);
    EXPECT_LT(LowestRate(sites, s, range.unboundedBelow - nudge), 0);
    EXPECT_LT(Rate(sites, s, range.unboundedBelow - nudge, range.unboundedDirection), 0);
  }
}
