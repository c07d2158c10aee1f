// The restricted problem on small maps worked by hand: the two minima in words, the
// proof at points on an edge, at a corner and inside a region, and the build's refusals
// of a restricted map.
#include <gtest/gtest.h>

#include "decimal_separator.h"
#include "model/failure.h"
#include "tools/descent_proof.h"
#include "tools/exact_objective.h"
#include "tools/map_builder.h"

namespace {

TSite Diamond(double x, double y, double w)
{
  return {x, y, w, GaugeDiamond, 1, 1};
}

TRegion Square(double left, double bottom, double side)
{
  return {{{left, bottom}, {left + side, bottom}, {left + side, bottom + side}, {left, bottom + side}}};
}

std::string Refusal(const std::vector<TSite>& sites, const std::vector<TRegion>& regions)
{
  const TMapAnalysis analysis = AnalyseMap(ProblemOf(sites), regions);
  return analysis.refusals.empty() ? "(keine)" : analysis.refusals.front();
}

} // namespace

TEST(RestrictedMinimum, BothMinimaInWords)
{
  const TSeparator point('.');
  // f = |x - 4| + |y - 4| + 2 |x - 4.5| ... the sites' medians meet at (4 / 4), inside.
  const std::vector<TSite> sites{Diamond(4, 4, 2), Diamond(8, 4, 1)};
  const TBuiltMap map = BuildMap(ProblemOf(sites), {Square(3, 3, 2)});
  const TExactProblem exact = ExactProblem(sites, map);
  const TExactMinimum minimum = ExactMinimum(exact);
  // Along y = 4 the cheapest way out is east, to (5 / 4): f = 2 + 3.
  EXPECT_EQ(RestrictedMinimumText(exact, minimum),
            "Unter den erlaubten Punkten ist f minimal an P7 (5 / 4), f = 5.");
  EXPECT_EQ(UnrestrictedMinimumNote(exact),
            "Ohne Sperrgebiet läge das Minimum bei (4 / 4) im Sperrgebiet 1, f = 4.");
  // Without regions neither is said.
  const TBuiltMap free = BuildMap(ProblemOf(sites));
  const TExactProblem unrestricted = ExactProblem(sites, free);
  EXPECT_EQ(RestrictedMinimumText(unrestricted, ExactMinimum(unrestricted)), "");
  EXPECT_EQ(UnrestrictedMinimumNote(unrestricted), "");
}

// The unrestricted minimum on the shore is allowed: the note names it as the candidate
// and does not speak as if the regions had moved it.
TEST(RestrictedMinimum, WhereTheRegionsChangeNothingTheNoteSaysSo)
{
  const TSeparator point('.');
  const std::vector<TSite> sites{Diamond(5, 4, 2), Diamond(8, 4, 1)};
  const std::vector<TRegion> regions{Square(2, 3, 2), Square(6, 6, 1)};
  const TExactProblem exact = ExactProblem(sites, BuildMap(ProblemOf(sites), regions));
  EXPECT_EQ(UnrestrictedMinimumNote(exact),
            "Die Sperrgebiete ändern den kleinsten Wert nicht: auch ohne sie ist f = 3 minimal, "
            "bei P7 (5 / 4).");
}

TEST(RestrictedProof, OnAnEdgeTheForbiddenDirectionsAreMarked)
{
  const TSeparator point('.');
  const std::vector<TSite> sites{Diamond(4, 4, 2), Diamond(8, 4, 1)};
  const std::vector<TRegion> regions{Square(3, 3, 2)};
  const TDescentProof proof = ProveAt(sites, regions, {5, 4});
  EXPECT_EQ(ProofText(proof), (std::vector<std::string>{
                                "Richtung d   f'(X; d)",
                                "(1 / 0)      1",
                                "(0 / 1)      3          Kante",
                                "(-1 / 0)     -1         verboten",
                                "(0 / -1)     3          Kante",
                                "In keiner erlaubten Richtung fällt f: X ist ein Minimum unter den erlaubten Punkten",
                              }));
  EXPECT_TRUE(proof.restricted);
  EXPECT_TRUE(proof.lowestAllowed);
  EXPECT_EQ(proof.slopes[2].forbiddenBy, 1);
}

TEST(RestrictedProof, ALocalMinimumOnTheShoreThatIsNotTheLeast)
{
  const TSeparator point('.');
  const std::vector<TSite> sites{Diamond(4, 4, 2), Diamond(8, 4, 1)};
  // On the west edge f grows along the edge and away from it, but the east edge is lower.
  const std::vector<std::string> text = ProofText(ProveAt(sites, {Square(3, 3, 2)}, {3, 4}));
  EXPECT_EQ(text.back(), "In keiner erlaubten Richtung fällt f: X ist ein lokales Minimum unter den "
                         "erlaubten Punkten; kleiner ist f an (5 / 4) mit f = 5");
}

TEST(RestrictedProof, AtACornerTheWedgeIsForbiddenAndTheEdgesAllowed)
{
  const TSeparator point('.');
  const std::vector<TSite> sites{Diamond(4, 4, 2), Diamond(8, 4, 1)};
  // A diamond standing on (4 / 3): its edges leave that corner along (1 / 1) and (-1 / 1).
  const TRegion diamond{{{4, 3}, {5, 4}, {4, 5}, {3, 4}}};
  const TDescentProof proof = ProveAt(sites, {diamond}, {4, 3});
  std::vector<std::string> rows;
  for (const TSlope& s : proof.slopes)
    rows.push_back(ExactPointText(s.direction) + (s.forbiddenBy ? " verboten" : "") +
                   (s.alongEdge ? " Kante" : ""));
  EXPECT_EQ(rows, (std::vector<std::string>{"(1 / 0)", "(1 / 1) Kante", "(0 / 1) verboten",
                                            "(-1 / 1) Kante", "(-1 / 0)", "(0 / -1)"}));
  // Straight up, into the region, f would fall by 3; of the allowed directions
  // it falls along the edge towards (5 / 4): 2 - 1 for x, -2 - 1 for y.
  EXPECT_EQ(proof.slopes[2].slope, -3);
  EXPECT_EQ(proof.steepest, 1);
  EXPECT_EQ(proof.slopes[1].slope, -2);
}

TEST(RestrictedProof, InsideARegionThePointIsNotAllowed)
{
  const std::vector<TSite> sites{Diamond(4, 4, 2)};
  const TDescentProof proof = ProveAt(sites, {Square(6, 6, 1), Square(3, 3, 2)}, {4, 4});
  EXPECT_EQ(proof.forbiddenIn, 2);
  EXPECT_TRUE(proof.slopes.empty());
  EXPECT_EQ(ProofText(proof).back(), "X liegt im Sperrgebiet 2 und ist nicht erlaubt");
  // Without regions the same point is proved as always.
  EXPECT_EQ(ProofText(ProveAt(sites, {4, 4})).back(), "In keiner Richtung fällt f: X ist ein Minimum");
  EXPECT_THROW(ProveAt(sites, {{{{3, 3}, {5, 5}, {5, 3}, {3, 5}}}}, {1, 1}), TFailure);
}

TEST(RestrictedBuild, RefusalsApplyToTheRestrictedProblem)
{
  // The region changes nothing about f being unbounded.
  const TSite repelling{5, 5, -1.5, GaugeBox, 0.5, 0.5};
  EXPECT_TRUE(Refusal({Diamond(4, 4, 2), repelling}, {Square(3, 3, 2)})
                .starts_with("Die Zielfunktion fällt in Richtung"));
  // A region reaching to the area's edge: the minimum on its shore is inside the area.
  EXPECT_EQ(Refusal({Diamond(9, 9, 1)}, {Square(8, 8, 2)}), "(keine)");
  // A site just beyond the area, at (10.5 / 5): its own point is allowed and outside.
  EXPECT_EQ(Refusal({Diamond(10.5, 5, 1)}, {Square(3, 3, 2)}),
            "Das Minimum liegt bei (10.50 / 5.00) außerhalb des Kartenbereichs");
  EXPECT_EQ(Refusal({Diamond(4, 4, 1)}, {{{{3, 3}, {5, 3}}}}),
            "Sperrgebiet 1 hat 2 Ecken, ein Sperrgebiet braucht mindestens 3");
}
