// The teaching answers against brute force, exactly: f, its kinks and the weight's
// candidate lines are computed here on rationals the test makes itself from the numbers
// as their author wrote them, never from the program's doubles, so that reading a map's
// 0.3 as the binary double it is stored as shows as a difference. Shared by the tools'
// random maps and the editor's Zufallskarte.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tools/descent_proof.h"
#include "tools/exact_objective.h"
#include "tools/map_builder.h"
#include "tools/weight_range.h"

// A map as its author typed it: the sites the program holds, and the same numbers as
// the decimals that were typed.
struct TWrittenSites {
  std::vector<TSite> sites;
  std::vector<TExactSite> exact;
};

// 1 to 4 sites at coordinates of [0, 9] in steps of 1/unit (10 or 100), extents and
// weights from decimals such users type, the weights mostly positive. Each double is the
// quotient k / unit, the double nearest the decimal, as a reader of "4.2" makes it.
inline TWrittenSites RandomWrittenSites(std::mt19937& random, int unit)
{
  const std::vector<int> extents =
    unit == 10 ? std::vector<int>{3, 5, 8, 10, 12, 15, 20} : std::vector<int>{25, 30, 50, 75, 100, 120, 175, 200};
  const std::vector<int> weights = unit == 10 ? std::vector<int>{-15, -4, 3, 7, 10, 10, 12, 15, 21, 30}
                                              : std::vector<int>{-125, -40, 25, 35, 100, 105, 150, 275};
  std::uniform_int_distribution<int> grid(0, 9 * unit), count(1, 4), kind(1, 2);
  std::uniform_int_distribution<std::size_t> extent(0, extents.size() - 1), weight(0, weights.size() - 1);
  TWrittenSites written;
  const int n = count(random);
  for (int i = 0; i < n; ++i) {
    const int x = grid(random), y = grid(random), w = weights[weight(random)], k = kind(random);
    const int gx = extents[extent(random)], gy = extents[extent(random)];
    const double u = unit;
    written.sites.push_back({x / u, y / u, w / u, k, gx / u, gy / u});
    written.exact.push_back({k, TRational(x, unit), TRational(y, unit), TRational(w, unit),
                             TRational(gx, unit), TRational(gy, unit)});
  }
  return written;
}

inline std::string SitesTrace(const std::vector<TExactSite>& sites)
{
  std::string text;
  for (std::size_t i = 0; i < sites.size(); ++i) {
    const TExactSite& s = sites[i];
    text += "A" + std::to_string(i + 1) + " (" + s.x.str() + " / " + s.y.str() + ") " +
            (s.kind == GaugeBox ? "Kasten " : "Raute ") + s.gx.str() + "x" + s.gy.str() +
            " w " + s.w.str() + "; ";
  }
  return text;
}

// The map of the sites where mapmaker build accepts it and f has a minimum (a weight sum
// above 0; the program refuses the others itself); nothing otherwise. An analysis that
// raises is a failure of the test, and the map is passed over.
inline std::optional<TMapAnalysis> MapWithMinimum(const TWrittenSites& written)
{
  TRational sum = 0;
  for (const TExactSite& s : written.exact)
    sum += s.w;
  try {
    TMapAnalysis analysis = AnalyseMap(ProblemOf(written.sites));
    if (!analysis.refusals.empty() || sum <= 0)
      return {};
    return analysis;
  } catch (const std::exception& e) {
    ADD_FAILURE() << "AnalyseMap raises \"" << e.what() << "\" for " << SitesTrace(written.exact);
    return {};
  }
}

// A line along which f may have a kink.
// Runs the check on 1000 random maps in tenths and 200 in hundredths that have a
// minimum, with the map's exact problem, until the check fails fatally; returns how many
// drawn maps were skipped and how many were checked.
template <class TCheck>
std::pair<int, int> OnRandomMaps(std::uint32_t seed, TCheck check)
{
  std::mt19937 random(seed);
  int maps = 0, skipped = 0;
  for (const auto& [unit, wanted] : {std::pair{10, 1000}, std::pair{100, 200}}) {
    for (int made = 0; made < wanted;) {
      const TWrittenSites written = RandomWrittenSites(random, unit);
      const std::optional<TMapAnalysis> accepted = MapWithMinimum(written);
      if (!accepted) {
        ++skipped;
        continue;
      }
      ++made;
      ++maps;
      SCOPED_TRACE("map " + std::to_string(maps) + " in 1/" + std::to_string(unit));
      check(written, *accepted, ExactProblem(written.sites, accepted->map));
      if (testing::Test::HasFatalFailure())
        return {skipped, maps};
    }
  }
  return {skipped, maps};
}

struct TKinkLine {
  TExactPoint through, direction;
};

// A box's gauge is kinked on its diagonals, a diamond's on its axes.
inline std::vector<TKinkLine> KinkLines(const std::vector<TExactSite>& sites)
{
  std::vector<TKinkLine> lines;
  for (const TExactSite& s : sites) {
    const TExactPoint a{s.x, s.y};
    if (s.kind == GaugeBox) {
      lines.push_back({a, {s.gx, s.gy}});
      lines.push_back({a, {s.gx, -s.gy}});
    } else {
      lines.push_back({a, {1, 0}});
      lines.push_back({a, {0, 1}});
    }
  }
  return lines;
}

inline TRational Cross(const TExactPoint& a, const TExactPoint& b)
{
  return a.x * b.y - a.y * b.x;
}

inline TRational MaxNorm(const TExactPoint& d)
{
  return std::max(abs(d.x), abs(d.y));
}

// How far f is linear from x in every direction, in the max norm: a line not through x,
// with normal n, is met by x + t d only where t = n·(A - x) / n·d, and |n·d| is at most
// (|nx| + |ny|) |d|max, so a ray from x meets no kink for t |d|max below the least
// |n·(A - x)| / (|nx| + |ny|). Lines through x are met at t = 0 or run along the ray. On
// the open segment short of that the ray stays in one face of the lines' arrangement,
// where f is affine, so f(x + t d) = f(x) + t f'(x; d) holds exactly up to it. Nothing
// (0) when every line runs through x.
inline TRational LinearReach(const std::vector<TKinkLine>& lines, const TExactPoint& x)
{
  TRational reach = 0;
  for (const TKinkLine& line : lines) {
    const TExactPoint n{-line.direction.y, line.direction.x};
    const TRational h = abs(n.x * (line.through.x - x.x) + n.y * (line.through.y - x.y));
    if (h == 0)
      continue;
    const TRational r = h / (abs(n.x) + abs(n.y));
    if (reach == 0 || r < reach)
      reach = r;
  }
  return reach;
}

// A step along d that stays within the reach: half of it.
inline TRational SafeStep(const TRational& reach, const TExactPoint& d)
{
  return (reach == 0 ? TRational(1) : reach) / (2 * MaxNorm(d));
}

inline TExactPoint Along(const TExactPoint& x, const TRational& t, const TExactPoint& d)
{
  return {x.x + t * d.x, x.y + t * d.y};
}

inline std::string PointTrace(const TExactPoint& p)
{
  return "(" + p.x.str() + " / " + p.y.str() + ")";
}

// The directions are the rays of the gauges' corners, each once, as whole numbers
// without a common factor, by increasing angle from (1 / 0).
inline void ExpectCornerDirections(const std::vector<TExactSite>& sites, const std::vector<TSlope>& slopes)
{
  std::vector<TExactPoint> corners;
  for (const TKinkLine& line : KinkLines(sites)) {
    corners.push_back(line.direction);
    corners.push_back({-line.direction.x, -line.direction.y});
  }
  const auto sameRay = [](const TExactPoint& a, const TExactPoint& b) {
    return Cross(a, b) == 0 && a.x * b.x + a.y * b.y > 0;
  };
  for (const TExactPoint& c : corners) {
    ASSERT_TRUE(std::any_of(slopes.begin(), slopes.end(), [&](const TSlope& s) { return sameRay(s.direction, c); }))
      << "corner " << PointTrace(c);
  }
  const auto half = [](const TExactPoint& d) { return d.y > 0 || (d.y == 0 && d.x > 0) ? 0 : 1; };
  for (std::size_t k = 0; k < slopes.size(); ++k) {
    const TExactPoint& d = slopes[k].direction;
    ASSERT_TRUE(denominator(d.x) == 1 && denominator(d.y) == 1 && gcd(numerator(d.x), numerator(d.y)) == 1)
      << PointTrace(d);
    ASSERT_TRUE(std::any_of(corners.begin(), corners.end(), [&](const TExactPoint& c) { return sameRay(d, c); }))
      << PointTrace(d);
    if (k > 0) {
      const TExactPoint& before = slopes[k - 1].direction;
      ASSERT_TRUE(half(before) < half(d) || (half(before) == half(d) && Cross(before, d) > 0))
        << PointTrace(before) << " before " << PointTrace(d);
    }
  }
}

struct TProofTally {
  int minima = 0, descents = 0;
};

// The proof at x against f itself: every slope is the exact change of f over a step short of any other kink; f falls in some
// direction exactly when a slope is negative, and the steepest is the first largest fall
// per length; where none falls, f grows or stays along every direction between two
// neighbouring ones and along 32 further ones, so no point nearby has a smaller f.
inline void ExpectProofAgrees(const TWrittenSites& written, const TExactPoint& x, TProofTally& tally)
{
  SCOPED_TRACE("X = " + PointTrace(x));
  const TDescentProof proof = ProveAt(written.sites, x);
  const std::vector<TKinkLine> lines = KinkLines(written.exact);
  const TRational reach = LinearReach(lines, x);
  const TRational fx = ExactObjective(written.exact, x);

  bool falls = false;
  for (const TSlope& s : proof.slopes) {
    const TRational t = SafeStep(reach, s.direction);
    ASSERT_EQ(ExactObjective(written.exact, Along(x, t, s.direction)), fx + t * s.slope)
      << "along " << PointTrace(s.direction);
    falls = falls || s.slope < 0;
  }
  ASSERT_EQ(proof.steepest >= 0, falls);
  ASSERT_EQ(proof.allWeightsPositive,
            std::all_of(written.exact.begin(), written.exact.end(), [](const TExactSite& s) { return s.w > 0; }));

  const auto perLength = [](const TSlope& s) {
    return s.slope * s.slope / (s.direction.x * s.direction.x + s.direction.y * s.direction.y);
  };
  if (falls) {
    ++tally.descents;
    const TSlope& steepest = proof.slopes[proof.steepest];
    for (int k = 0; k < int(proof.slopes.size()); ++k) {
      const TSlope& s = proof.slopes[k];
      if (s.slope < 0) {
        ASSERT_TRUE(k < proof.steepest ? perLength(s) < perLength(steepest) : perLength(s) <= perLength(steepest))
          << PointTrace(s.direction) << " falls faster than " << PointTrace(steepest.direction);
      }
    }
    return;
  }
  ++tally.minima;
  std::vector<TExactPoint> between;
  for (std::size_t k = 0; k < proof.slopes.size(); ++k) {
    const TExactPoint& d = proof.slopes[k].direction;
    const TExactPoint& e = proof.slopes[(k + 1) % proof.slopes.size()].direction;
    between.push_back({d.x + e.x, d.y + e.y});
  }
  for (int i = -4; i <= 4; ++i)
    for (int j = -4; j <= 4; ++j)
      if (std::max(std::abs(i), std::abs(j)) == 4)
        between.push_back({i, j});
  for (const TExactPoint& d : between) {
    ASSERT_GE(ExactObjective(written.exact, Along(x, SafeStep(reach, d), d)), fx)
      << "f falls along " << PointTrace(d);
  }
}

// The proof at every candidate of the map. With every weight positive f is convex, so
// the candidates where the proof finds no falling direction are exactly those where f
// is smallest among them (the map was accepted: its minimum is one of them).
inline void ExpectProofsAgree(const TWrittenSites& written, const std::vector<TExactPoint>& candidates,
                              TProofTally& tally)
{
  if (!candidates.empty()) {
    ExpectCornerDirections(written.exact, ProveAt(written.sites, candidates.front()).slopes);
    if (testing::Test::HasFatalFailure())
      return;
  }
  TExactProblem exact{written.exact, candidates, {}, {}};
  const TExactMinimum minimum = ExactMinimum(exact);
  const bool convex =
    std::all_of(written.exact.begin(), written.exact.end(), [](const TExactSite& s) { return s.w > 0; });
  for (int c = 0; c < int(candidates.size()); ++c) {
    const int before = tally.minima;
    ExpectProofAgrees(written, candidates[c], tally);
    if (testing::Test::HasFatalFailure())
      return;
    if (convex) {
      const bool smallest = std::find(minimum.minima.begin(), minimum.minima.end(), c) != minimum.minima.end();
      ASSERT_EQ(tally.minima > before, smallest) << "candidate " << c << " at " << PointTrace(candidates[c]);
    }
  }
}

// Each candidate lies where two of the kink lines of the written numbers cross.
inline void ExpectCandidatesAreCrossings(const TWrittenSites& written, const std::vector<TExactPoint>& candidates)
{
  const std::vector<TKinkLine> lines = KinkLines(written.exact);
  for (const TExactPoint& c : candidates) {
    std::vector<TExactPoint> through;
    for (const TKinkLine& line : lines)
      if (Cross({c.x - line.through.x, c.y - line.through.y}, line.direction) == 0)
        through.push_back(line.direction);
    bool crossing = false;
    for (std::size_t i = 0; i < through.size() && !crossing; ++i)
      for (std::size_t j = i + 1; j < through.size() && !crossing; ++j)
        crossing = Cross(through[i], through[j]) != 0;
    ASSERT_TRUE(crossing) << "candidate " << PointTrace(c) << " is no crossing";
  }
}

// f at each candidate as a + w b, w the weight of site s (from 1).
struct TWeightLines {
  std::vector<TRational> a, b;
  TRational Value(std::size_t c, const TRational& w) const { return a[c] + w * b[c]; }
  TRational Lowest(const TRational& w) const
  {
    TRational lowest = Value(0, w);
    for (std::size_t c = 1; c < a.size(); ++c)
      lowest = std::min(lowest, Value(c, w));
    return lowest;
  }
  std::vector<int> LowestOnes(const TRational& w) const
  {
    const TRational lowest = Lowest(w);
    std::vector<int> ones;
    for (std::size_t c = 0; c < a.size(); ++c)
      if (Value(c, w) == lowest)
        ones.push_back(int(c));
    return ones;
  }
};

inline TWeightLines WeightLines(const std::vector<TExactSite>& sites, const std::vector<TExactPoint>& candidates, int s)
{
  TWeightLines lines;
  for (const TExactPoint& c : candidates) {
    TRational a = 0, b = 0;
    for (int i = 1; i <= int(sites.size()); ++i) {
      const TExactSite& site = sites[i - 1];
      const TRational g = ExactGauge(site, c.x - site.x, c.y - site.y);
      if (i == s)
        b = g;
      else
        a += site.w * g;
    }
    lines.a.push_back(a);
    lines.b.push_back(b);
  }
  return lines;
}

// The rate of f far out along d, sum of w_i gauge_i(d), with site s's weight w.
inline TRational Rate(const std::vector<TExactSite>& sites, int s, const TRational& w, const TExactPoint& d)
{
  TRational rate = 0;
  for (int i = 1; i <= int(sites.size()); ++i)
    rate += (i == s ? w : sites[i - 1].w) * ExactGauge(sites[i - 1], d.x, d.y);
  return rate;
}

// The range of site s's weight against the candidates' lines. Each piece is one of
// them and agrees with their minimum at its ends and its middle (one unit inside an
// open end), the first is the steepest and the last the flattest; as the minimum is
// concave, that makes the pieces the envelope at every weight. Each piece names every
// candidate that is lowest in its middle, which are the ones on its line. The stay
// interval holds the current minimal candidates minimal at its ends and not beyond them;
// an open end is checked beyond the envelope's last breakpoint, from where the lowest
// candidates do not change. The refused weights are where the weight sum and the rate
// along the worst gauge corner reach 0.
inline void ExpectRangeAgrees(const TWrittenSites& written, const std::vector<TExactPoint>& candidates, int s)
{
  SCOPED_TRACE("A" + std::to_string(s));
  const TWeightRange range = WeightRange(written.sites, candidates, s);
  const TWeightLines lines = WeightLines(written.exact, candidates, s);
  ASSERT_EQ(range.site, s);
  ASSERT_FALSE(range.pieces.empty());
  ASSERT_TRUE(range.pieces.front().fromOpen && range.pieces.back().toOpen);
  ASSERT_EQ(range.pieces.front().b, *std::max_element(lines.b.begin(), lines.b.end()));
  ASSERT_EQ(range.pieces.back().b, *std::min_element(lines.b.begin(), lines.b.end()));
  for (std::size_t k = 0; k < range.pieces.size(); ++k) {
    const TEnvelopePiece& piece = range.pieces[k];
    SCOPED_TRACE("piece " + std::to_string(k));
    if (k > 0) {
      ASSERT_FALSE(piece.fromOpen);
      ASSERT_EQ(piece.from, range.pieces[k - 1].to);
      ASSERT_LT(piece.b, range.pieces[k - 1].b);
    }
    if (k + 1 < range.pieces.size()) {
      ASSERT_FALSE(piece.toOpen);
    }
    if (!piece.fromOpen && !piece.toOpen) {
      ASSERT_LT(piece.from, piece.to);
    }
    std::vector<TRational> weights;
    if (!piece.fromOpen)
      weights.push_back(piece.from);
    if (!piece.toOpen)
      weights.push_back(piece.to);
    const TRational middle = piece.fromOpen && piece.toOpen ? TRational(0)
                             : piece.fromOpen               ? TRational(piece.to - 1)
                             : piece.toOpen                 ? TRational(piece.from + 1)
                                                            : TRational((piece.from + piece.to) / 2);
    weights.push_back(middle);
    for (const TRational& w : weights) {
      ASSERT_EQ(piece.a + w * piece.b, lines.Lowest(w)) << "w = " << w;
    }
    ASSERT_EQ(piece.candidates, lines.LowestOnes(middle)) << "w = " << middle;
    for (int c : piece.candidates) {
      ASSERT_TRUE(lines.a[c] == piece.a && lines.b[c] == piece.b) << "candidate " << c;
    }
  }

  const TRational current = written.exact[s - 1].w;
  const std::vector<int> minimal = lines.LowestOnes(current);
  const auto allStayMinimal = [&](const TRational& w) {
    const TRational lowest = lines.Lowest(w);
    return std::all_of(minimal.begin(), minimal.end(), [&](int c) { return lines.Value(c, w) == lowest; });
  };
  // Any step beyond a closed end will do: the weights where the candidates stay minimal
  // are an intersection of half-lines.
  const TRational nudge(1, 1000000);
  const TRational belowAll = std::min(current, range.pieces.size() > 1 ? range.pieces[1].from : current) - 1;
  const TRational aboveAll = std::max(current, range.pieces.size() > 1 ? range.pieces.back().from : current) + 1;
  if (range.stayLowOpen) {
    EXPECT_TRUE(allStayMinimal(belowAll));
  } else {
    EXPECT_LE(range.stayLow, current);
    EXPECT_TRUE(allStayMinimal(range.stayLow));
    EXPECT_FALSE(allStayMinimal(range.stayLow - nudge));
  }
  if (range.stayHighOpen) {
    EXPECT_TRUE(allStayMinimal(aboveAll));
  } else {
    EXPECT_GE(range.stayHigh, current);
    EXPECT_TRUE(allStayMinimal(range.stayHigh));
    EXPECT_FALSE(allStayMinimal(range.stayHigh + nudge));
  }

  TRational others = 0;
  for (int i = 1; i <= int(written.exact.size()); ++i)
    if (i != s)
      others += written.exact[i - 1].w;
  EXPECT_EQ(range.sumNotPositiveFrom, -others);
  // The rate is linear in d between neighbouring corners, so the corners decide its sign.
  std::vector<TExactPoint> corners;
  for (const TKinkLine& line : KinkLines(written.exact)) {
    corners.push_back(line.direction);
    corners.push_back({-line.direction.x, -line.direction.y});
  }
  for (const TExactPoint& d : corners) {
    EXPECT_GE(Rate(written.exact, s, range.unboundedBelow, d), 0) << PointTrace(d);
  }
  EXPECT_EQ(Rate(written.exact, s, range.unboundedBelow, range.unboundedDirection), 0);
  // The map was accepted, so f is bounded at the weight it has.
  EXPECT_LE(range.unboundedBelow, current);
}
