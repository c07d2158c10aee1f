#include "tools/descent_proof.h"

#include <gtest/gtest.h>

#include "decimal_separator.h"
#include "exact_brute_force.h"
#include "model/failure.h"
#include "named_case.h"
#include "tools/exact_objective.h"
#include "tools/map_builder.h"

namespace {

TSite Box(double x, double y, double w, double gx = 1, double gy = 1)
{
  return {x, y, w, GaugeBox, gx, gy};
}

TSite Diamond(double x, double y, double w)
{
  return {x, y, w, GaugeDiamond, 1, 1};
}

using TLines = std::vector<std::string>;

std::vector<std::string> Proof(const std::vector<TSite>& sites, const TExactPoint& x)
{
  const TSeparator point('.');
  return ProofText(ProveAt(sites, x));
}

struct TProofCase : TNamedCase {
  std::vector<TSite> sites;
  TExactPoint x;
  TLines lines;
};

class DescentProofText : public testing::TestWithParam<TProofCase> {};

} // namespace

// The kinks are where a proof from the gradient would go wrong: on a site, on a box's
// diagonal, and on a diamond's axis. The verdict names the fall per unit of t and, where
// the direction's length is a whole number, per unit of length.
TEST_P(DescentProofText, IsTheTableAndTheVerdict)
{
  EXPECT_EQ(Proof(GetParam().sites, GetParam().x), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
  DescentProof, DescentProofText,
  testing::Values(
    TProofCase{{"OnADiamondsSite"},
               {Diamond(0, 0, 1)},
               {0, 0},
               {"Richtung d   f'(X; d)", "(1 / 0)      1", "(0 / 1)      1", "(-1 / 0)     1",
                "(0 / -1)     1", "In keiner Richtung fällt f: X ist ein Minimum"}},
    // Along the diagonal f grows, across it the larger term decides; (2 / 1) is no whole
    // length long.
    TProofCase{{"OnTheDiagonalOfAWideBox"},
               {Box(0, 0, 1, 2, 1)},
               {2, 1},
               {"Richtung d   f'(X; d)", "(2 / 1)      1", "(-2 / 1)     1", "(-2 / -1)    -1",
                "(2 / -1)     1",
                "f fällt am steilsten in Richtung d = (-2 / -1): f(X + t·d) = f(X) - 1·t für kleine t ≥ 0"}},
    // Half way between two diamonds on a vertical: only x is kinked there.
    TProofCase{{"OnADiamondsAxis"},
               {Diamond(0, 0, 1), Diamond(0, 4, 1)},
               {0, 1},
               {"Richtung d   f'(X; d)", "(1 / 0)      2", "(0 / 1)      0", "(-1 / 0)     2",
                "(0 / -1)     0", "In keiner Richtung fällt f: X ist ein Minimum"}},
    TProofCase{{"ALengthOfOne"},
               {Diamond(0, 0, 0.5)},
               {{1, 2}, 0},
               {"Richtung d   f'(X; d)", "(1 / 0)      0.5", "(0 / 1)      0.5", "(-1 / 0)     -0.5",
                "(0 / -1)     0.5",
                "f fällt am steilsten in Richtung d = (-1 / 0): f(X + t·d) = f(X) - 0.5·t für kleine t ≥ 0 "
                "(d hat die Länge 1)"}},
    // On the diagonal of a box of 0.3 by 0.4, its corner (3 / 4) 5 long: f = 0.15 * 10 t.
    TProofCase{{"AWholeLengthAboveOne"},
               {Box(0, 0, 0.15, 0.3, 0.4)},
               {3, 4},
               {"Richtung d   f'(X; d)", "(3 / 4)      1.5", "(-3 / 4)     1.5", "(-3 / -4)    -1.5",
                "(3 / -4)     1.5",
                "f fällt am steilsten in Richtung d = (-3 / -4): f(X + t·d) = f(X) - 1.5·t für kleine t ≥ 0 "
                "(d hat die Länge 5, also 0.3 je Längeneinheit)"}},
    // On a site of 0.3 / 0.7 read as its decimal X is the site, where f is kinked both ways;
    // as binary doubles the site would lie just beside 3/10 and f would fall towards it.
    TProofCase{{"TheSitesAreTheirDecimals"},
               {{0.3, 0.7, 1.1, GaugeDiamond, 1.2, 0.5}},
               {{3, 10}, {7, 10}},
               {"Richtung d   f'(X; d)", "(1 / 0)      11/12", "(0 / 1)      2.2", "(-1 / 0)     11/12",
                "(0 / -1)     2.2", "In keiner Richtung fällt f: X ist ein Minimum"}}),
  CaseName);

TEST(DescentProof, DirectionsOncePerRayAsWholeNumbersInOrderOfAngle)
{
  // The second box has the corners' rays of the first; (0.5 / 2) is (1 / 4), (2 / -2) is
  // (1 / -1) and (1.2 / 0.5) is (12 / 5).
  const std::vector<TExactPoint> d = FundamentalDirections(
    ExactSites({Box(0, 0, 1, 0.5, 2), Box(1, 1, 1, 1, 4), Diamond(3, 3, 1), Box(2, 2, 1, 2, 2),
                Box(4, 4, 1, 1.2, 0.5)}));
  const std::vector<TExactPoint> expected = {
    {1, 0},  {12, 5},   {1, 1},  {1, 4},   {0, 1},  {-1, 4}, {-1, 1}, {-12, 5},
    {-1, 0}, {-12, -5}, {-1, -1}, {-1, -4}, {0, -1}, {1, -4}, {1, -1}, {12, -5}};
  ASSERT_EQ(d.size(), expected.size());
  for (std::size_t k = 0; k < d.size(); ++k)
    EXPECT_EQ(d[k], expected[k]) << k << ": " << ExactPointText(d[k]);
}

TEST(DescentProof, SteepestPerEuclideanLength)
{
  // f = -2x - y/2 near X: along (1 / 1) it falls by 5/2 per unit of t, but per length
  // only by 5/2 / sqrt 2 < 2, as along (1 / 0).
  const std::vector<TSite> sites = {Diamond(-5, -5, -0.75), Diamond(-5, 5, -0.25), Box(9, 0, 1)};
  const TDescentProof proof = ProveAt(sites, {0, 0});
  ASSERT_GE(proof.steepest, 0);
  EXPECT_EQ(proof.slopes[proof.steepest].direction, (TExactPoint{1, 0}));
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

// The proof against brute force at every candidate of random accepted maps whose numbers
// are tenths, and some of hundredths, as map authors type them: the candidates are
// where the written lines cross, each slope is f's exact change along its direction,
// the verdict is f's own, and with every weight positive exactly the smallest
// candidates are proven minima.
TEST(DescentProof, AgreesWithBruteForceOnMapsInTenthsAndHundredths)
{
  TProofTally tally;
  const auto [skipped, maps] =
    OnRandomMaps(20240611, [&tally](const TWrittenSites& written, const TMapAnalysis& analysis,
                                    const TExactProblem& exact) {
      ASSERT_EQ(exact.candidates.size(), analysis.map.candidates.size());
      ExpectCandidatesAreCrossings(written, exact.candidates);
      ExpectProofsAgree(written, exact.candidates, tally);
    });
  // Both verdicts must have been put to the test, and not only on a few maps.
  EXPECT_GT(tally.minima, 500);
  EXPECT_GT(tally.descents, 5000);
  EXPECT_LT(skipped, maps);
}
