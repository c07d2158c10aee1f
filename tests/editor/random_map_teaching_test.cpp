// The teaching answers on the editor's Zufallskarte, which has more sites and so more
// candidates and ties than the tools' random maps: the proof at every candidate and the
// range of every site's weight against exact brute force.
#include <gtest/gtest.h>

#include <cmath>

#include "../tools/exact_brute_force.h"
#include "editor/random_map.h"

namespace {

// Its numbers are quarters and halves, whose doubles are the decimals themselves.
TWrittenSites Written(const std::vector<TSite>& sites)
{
  TWrittenSites written{sites, {}};
  for (const TSite& s : sites) {
    for (double v : {s.x, s.y, s.w, s.gx, s.gy})
      EXPECT_EQ(v * 4, std::floor(v * 4)) << v;
    written.exact.push_back({s.kind, ExactValue(s.x), ExactValue(s.y), ExactValue(s.w), ExactValue(s.gx),
                             ExactValue(s.gy)});
  }
  return written;
}

} // namespace

TEST(RandomMap, TeachingAnswersAgreeWithBruteForce)
{
  TProofTally tally;
  for (std::uint32_t seed : {1u, 5u, 77u, 2024u, 4000000000u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const TWrittenSites written = Written(RandomMap(seed).sites);
    const std::optional<TMapAnalysis> analysis = MapWithMinimum(written);
    ASSERT_TRUE(analysis);
    const TExactProblem exact = ExactProblem(written.sites, analysis->map);
    ExpectCandidatesAreCrossings(written, exact.candidates);
    ExpectProofsAgree(written, exact.candidates, tally);
    for (int s = 1; s <= int(written.sites.size()); ++s)
      ExpectRangeAgrees(written, exact.candidates, s);
    if (HasFatalFailure())
      return;
  }
  EXPECT_GT(tally.minima, 0);
  EXPECT_GT(tally.descents, 0);
}
