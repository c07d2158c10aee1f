/*
 * Checks how Evaluate values the candidates, lists them and judges the weight sum, and how
 * MinimalCandidates picks the smallest values. All of them work on the global problem, which each
 * test sets up first, by SetProblem, ProblemOf or by hand. Evaluate writes its lines to a
 * TLineSink, here a TListing that keeps them in memory. The failure cases depend on its order:
 * each candidate is valued and listed in turn, and the weight sum is judged only afterwards.
 */
#include "model/evaluation.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "model/failure.h"

namespace {

// Keeps the listing as it stands, so that after an exception a test can still see how far Evaluate
// got.
struct TListing : TLineSink {
  std::vector<std::string> lines;
  void Clear() override { lines.clear(); }
  void Append(const std::string& line) override { lines.push_back(line); }
};

void SetProblem(std::initializer_list<TSite> sites, std::initializer_list<TPoint> points)
{
  // Sites and candidates are numbered from 1, hence the increment before each use; the reset sets
  // both counts back.
  ResetProblem();
  for (const TSite& site : sites)
    Sites[++SiteCount] = site;
  for (const TPoint& p : points)
    Candidates[++CandidateCount] = {p.x, p.y, 0};
}

std::vector<int> Numbers(const TSelection& selection)
{
  // Only the first count entries of the selection are meant; the rest of the array is left out.
  return std::vector<int>(selection.number.begin(), selection.number.begin() + selection.count);
}

} // namespace

TEST(CandidateLine, NumbersInTheTwoDecimalForm)
{
  SetProblem({}, {{2, 3.5}});
  Candidates[1].value = 12.25;
  EXPECT_EQ(CandidateLine(1), " (2.00 / 3.50) | 12.25");
}

TEST(Evaluate, VerdictsByTheWeightSum)
{
  const struct {
    double w1, w2;
    TSumSign sign;
    const char* message;
  } cases[] = {
    {1.5, -3, TSumSign::Negative,
     "Die Summe aller Gewichte ist mit -1.50 kleiner als 0, somit liegt das Minima im Unendlichen."},
    {2, -2, TSumSign::Zero,
     "Die Summe aller Gewichte ist gleich 0, somit kann keine Aussage über ein Minima gegeben werden."},
    {2, 1, TSumSign::Positive, ""},
  };
  for (const auto& c : cases) {
    // Candidate 3 lies on site 2 and at distance 4 from site 1, so its value is 4 * w1 whatever w2
    // is. With weights 2 and 1 the values are 4, 6 and 8, which leaves candidate 1 as the single
    // minimum.
    SetProblem({{0, 0, c.w1, GaugeBox, 1, 1}, {4, 0, c.w2, GaugeBox, 1, 1}},
               {{0, 0}, {2, 0}, {4, 0}});
    TListing listing;
    // The old line must be gone afterwards: two header lines and three candidates make exactly
    // five.
    listing.lines = {"old"};
    const TVerdict verdict = Evaluate(listing);
    EXPECT_EQ(verdict.sign, c.sign);
    EXPECT_EQ(verdict.message, c.message);
    // The listing is built whatever the sum.
    ASSERT_EQ(listing.lines.size(), 5u);
    EXPECT_EQ(listing.lines[0], "       X       |  f(X)");
    EXPECT_EQ(listing.lines[1], "---------------+--------");
    EXPECT_EQ(Candidates[3].value, 4 * c.w1);
    EXPECT_EQ(verdict.minima.count, c.sign == TSumSign::Positive ? 1 : 0);
  }
}

// 1 + 1E-17 rounds back to 1 as a double, so the sum is 0 and so is the verdict's; in
// extended precision, rounded once at the end, it would be about 1E-17.
TEST(WeightSum, RoundedToDoubleAfterEachWeight)
{
  // The order of the weights matters: with -1 before 1E-17 the sum would be 1E-17 and the verdict
  // positive.
  Store = ProblemOf({{0, 0, 1, GaugeBox, 1, 1}, {0, 0, 1E-17, GaugeBox, 1, 1}, {0, 0, -1, GaugeBox, 1, 1}});
  EXPECT_EQ(WeightSum(), 0);
  TListing listing;
  EXPECT_EQ(Evaluate(listing).sign, TSumSign::Zero);
}

TEST(Evaluate, NoCandidatesListsTheHeaderOnly)
{
  SetProblem({{0, 0, 1, GaugeBox, 1, 1}}, {});
  TListing listing;
  const TVerdict verdict = Evaluate(listing);
  EXPECT_EQ(listing.lines.size(), 2u);
  EXPECT_EQ(verdict.sign, TSumSign::Positive);
  EXPECT_EQ(verdict.minima.count, 0);
}

TEST(Evaluate, FailureAtCandidateKLeavesTheLinesBeforeIt)
{
  // |x| / 1e-308 overflows away from the site's column only, at candidate 3 first.
  SetProblem({{0, 0, 1, GaugeBox, 1e-308, 1}}, {{0, 1}, {0, 3}, {4, 0}, {0, 0}});
  // The 99 marks a value not yet written. Candidates 1 and 2 have x = 0 and get |y|, 1 and 3; at
  // candidate 3 the quotient 4 / 1e-308 is beyond the largest double, about 1.8e308. The listing
  // then holds the two header lines and two candidates, and the 99 is still there.
  Candidates[3].value = 99;
  TListing listing;
  EXPECT_THROW(Evaluate(listing), TFailure);
  ASSERT_EQ(listing.lines.size(), 4u);
  EXPECT_EQ(listing.lines[3], " (0.00 / 3.00) | 3.00");
  EXPECT_EQ(Candidates[2].value, 3);
  EXPECT_EQ(Candidates[3].value, 99);
}

TEST(Evaluate, OverflowingWeightSumGivesNoVerdict)
{
  // Each weight is finite, but their sum of 2e308 is not. The candidate's line is already listed
  // when the sum fails, hence three lines.
  SetProblem({{0, 0, 1e308, 0, 0, 0}, {0, 0, 1e308, 0, 0, 0}}, {{0, 0}});
  TListing listing;
  EXPECT_THROW(Evaluate(listing), TFailure);
  EXPECT_EQ(listing.lines.size(), 3u);
}

TEST(MinimalCandidates, ExactTiesOnlyInIncreasingOrder)
{
  // The next double above 1, the smallest difference that must still break a tie.
  const double tiny = std::nextafter(1.0, 2.0);
  const struct {
    std::vector<double> values;
    std::vector<int> expected;
  } cases[] = {
    {{}, {}},
    {{5}, {1}},
    {{4, 3, 1, 2, 1.5, 9, 1, 1.0000001}, {3, 7}},
    {{1, tiny, 1}, {1, 3}},          // one bit apart is no tie
    {{2, 2, 2}, {1, 2, 3}},
    {{-0.0, 0.0}, {1, 2}},           // equal as doubles
  };
  for (const auto& c : cases) {
    ResetProblem();
    // The values are set directly, without sites or Evaluate, so only the selection is tested. In
    // the third case 1 stands at places 3 and 7, and 1.0000001 at place 8 is not taken for a tie.
    for (double v : c.values)
      Candidates[++CandidateCount].value = v;
    EXPECT_EQ(Numbers(MinimalCandidates()), c.expected);
  }
}
