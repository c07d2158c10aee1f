// The restricted problem against brute force, exactly: on random maps in tenths with one
// or two random simple polygons (convex or not), the minimum over the map's candidates
// is the least value of f over every allowed point of a fine grid and over the allowed
// vertices of the arrangement, found here on rationals of the test's own; and the proof
// at points on edges and corners agrees with f near them. Where a point is allowed is
// decided here by the winding number, not by the crossing rule the tools use.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "exact_brute_force.h"
#include "tools/descent_proof.h"
#include "tools/exact_objective.h"
#include "tools/map_builder.h"

namespace {

// A polygon as its author typed it: the doubles the program holds and the decimals.
struct TWrittenRegion {
  TRegion region;
  std::vector<TExactPoint> corners;
};

// Around a centre, 3 to 7 corners at increasing angles and random distances, so that
// the polygon is star-shaped around it and often not convex; rounded to tenths, and
// drawn again where that makes it cross itself or leave the area. Half of them are
// centred near a site, where the minimum without them often lies.
TWrittenRegion RandomRegion(std::mt19937& random, const std::vector<TSite>& sites)
{
  std::uniform_int_distribution<int> centre(20, 70), count(3, 7), near(-5, 5), coin(0, 1);
  std::uniform_int_distribution<std::size_t> site(0, sites.size() - 1);
  std::uniform_real_distribution<double> angle(0, 2 * std::numbers::pi), radius(0.5, 2.6);
  for (;;) {
    int cx = centre(random), cy = centre(random);
    if (coin(random)) {
      const TSite& s = sites[site(random)];
      cx = int(std::lround(s.x * 10)) + near(random);
      cy = int(std::lround(s.y * 10)) + near(random);
    }
    std::vector<double> angles(count(random));
    for (double& a : angles)
      a = angle(random);
    std::sort(angles.begin(), angles.end());
    TWrittenRegion written;
    for (const double a : angles) {
      const double r = radius(random);
      const int x = int(std::lround(cx + 10 * r * std::cos(a)));
      const int y = int(std::lround(cy + 10 * r * std::sin(a)));
      written.region.corners.push_back({x / 10.0, y / 10.0});
      written.corners.push_back({TRational(x, 10), TRational(y, 10)});
    }
    if (RegionFaults({written.region}).empty())
      return written;
  }
}

enum class TWhere { Outside, Boundary, Inside };

TRational IsLeft(const TExactPoint& a, const TExactPoint& b, const TExactPoint& p)
{
  return (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
}

// The winding number of the corners around p, after the boundary.
TWhere Where(const std::vector<TExactPoint>& c, const TExactPoint& p)
{
  int winding = 0;
  for (std::size_t k = 0; k < c.size(); ++k) {
    const TExactPoint& a = c[k];
    const TExactPoint& b = c[(k + 1) % c.size()];
    const TRational left = IsLeft(a, b, p);
    if (left == 0 && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) &&
        std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y))
      return TWhere::Boundary;
    if (a.y <= p.y) {
      if (b.y > p.y && left > 0)
        ++winding;
    } else if (b.y <= p.y && left < 0)
      --winding;
  }
  return winding != 0 ? TWhere::Inside : TWhere::Outside;
}

// The first region (from 1) whose interior holds p, 0 where p is allowed.
int Holding(const std::vector<TWrittenRegion>& regions, const TExactPoint& p)
{
  for (int k = 1; k <= int(regions.size()); ++k)
    if (Where(regions[k - 1].corners, p) == TWhere::Inside)
      return k;
  return 0;
}

bool InArea(const TExactPoint& p)
{
  return p.x >= -1 && p.x <= 10 && p.y >= -1 && p.y <= 10;
}

// Where the lines through a with direction d and through b with direction e cross.
std::optional<TExactPoint> Meet(const TExactPoint& a, const TExactPoint& d, const TExactPoint& b,
                                const TExactPoint& e)
{
  const TRational det = Cross(d, e);
  if (det == 0)
    return {};
  const TRational t = Cross({b.x - a.x, b.y - a.y}, e) / det;
  return TExactPoint{a.x + t * d.x, a.y + t * d.y};
}

bool Before(const TExactPoint& a, const TExactPoint& b)
{
  return a.x < b.x || (a.x == b.x && a.y < b.y);
}

// Every vertex of the arrangement of the kink lines and the regions' edges that is
// allowed, in the whole plane: crossings of two kink lines, of a kink line with an edge,
// of two edges (which in sound regions only meet at corners or across two regions), and
// the corners. Sorted and each once.
std::vector<TExactPoint> AllowedVertices(const std::vector<TExactSite>& sites,
                                         const std::vector<TWrittenRegion>& regions)
{
  const std::vector<TKinkLine> lines = KinkLines(sites);
  std::vector<TExactPoint> points;
  for (std::size_t i = 0; i < lines.size(); ++i)
    for (std::size_t j = i + 1; j < lines.size(); ++j)
      if (const auto p = Meet(lines[i].through, lines[i].direction, lines[j].through, lines[j].direction))
        points.push_back(*p);
  std::vector<std::pair<TExactPoint, TExactPoint>> edges;
  for (const TWrittenRegion& r : regions)
    for (std::size_t k = 0; k < r.corners.size(); ++k) {
      edges.push_back({r.corners[k], r.corners[(k + 1) % r.corners.size()]});
      points.push_back(r.corners[k]);
    }
  const auto onEdge = [](const TExactPoint& p, const std::pair<TExactPoint, TExactPoint>& e) {
    return IsLeft(e.first, e.second, p) == 0 && std::min(e.first.x, e.second.x) <= p.x &&
           p.x <= std::max(e.first.x, e.second.x) && std::min(e.first.y, e.second.y) <= p.y &&
           p.y <= std::max(e.first.y, e.second.y);
  };
  for (std::size_t k = 0; k < edges.size(); ++k) {
    const auto& e = edges[k];
    const TExactPoint d{e.second.x - e.first.x, e.second.y - e.first.y};
    for (const TKinkLine& line : lines)
      if (const auto p = Meet(line.through, line.direction, e.first, d); p && onEdge(*p, e))
        points.push_back(*p);
    for (std::size_t l = k + 1; l < edges.size(); ++l) {
      const auto& f = edges[l];
      const TExactPoint g{f.second.x - f.first.x, f.second.y - f.first.y};
      if (const auto p = Meet(e.first, d, f.first, g); p && onEdge(*p, e) && onEdge(*p, f))
        points.push_back(*p);
    }
  }
  std::vector<TExactPoint> allowed;
  for (const TExactPoint& p : points)
    if (Holding(regions, p) == 0)
      allowed.push_back(p);
  std::sort(allowed.begin(), allowed.end(), Before);
  allowed.erase(std::unique(allowed.begin(), allowed.end()), allowed.end());
  return allowed;
}

struct TRestrictedMap {
  TWrittenSites written;
  std::vector<TWrittenRegion> regions;
  std::vector<TRegion> plain;
  TMapAnalysis analysis;
};

// Maps in tenths with one or two regions that mapmaker build accepts with a positive
// weight sum, until `wanted` were checked or the check fails fatally.
template <class TCheck>
int OnRandomRestrictedMaps(std::uint32_t seed, int wanted, TCheck check)
{
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> count(1, 2);
  int made = 0;
  while (made < wanted) {
    TRestrictedMap map;
    map.written = RandomWrittenSites(random, 10);
    for (int k = count(random); k > 0; --k) {
      map.regions.push_back(RandomRegion(random, map.written.sites));
      map.plain.push_back(map.regions.back().region);
    }
    TRational sum = 0;
    for (const TExactSite& s : map.written.exact)
      sum += s.w;
    map.analysis = AnalyseMap(ProblemOf(map.written.sites), map.plain);
    if (sum <= 0 || !map.analysis.refusals.empty())
      continue;
    ++made;
    SCOPED_TRACE("map " + std::to_string(made) + ": " + SitesTrace(map.written.exact));
    check(map, ExactProblem(map.written.sites, map.analysis.map));
    if (testing::Test::HasFatalFailure())
      break;
  }
  return made;
}

} // namespace

TEST(RestrictedBruteForce, TheCandidatesMinimumIsTheLeastFOverTheAllowedPoints)
{
  int onEdges = 0, moved = 0, overlapping = 0;
  const int maps = OnRandomRestrictedMaps(20250611, 500, [&](const TRestrictedMap& map,
                                                               const TExactProblem& exact) {
    const std::vector<TExactSite>& sites = map.written.exact;
    // The candidates are exactly the allowed vertices inside the area.
    const std::vector<TExactPoint> vertices = AllowedVertices(sites, map.regions);
    std::vector<TExactPoint> inArea;
    for (const TExactPoint& p : vertices)
      if (InArea(p))
        inArea.push_back(p);
    std::vector<TExactPoint> candidates = exact.candidates;
    std::sort(candidates.begin(), candidates.end(), Before);
    ASSERT_EQ(candidates.size(), inArea.size());
    for (std::size_t k = 0; k < inArea.size(); ++k) {
      ASSERT_EQ(candidates[k], inArea[k]) << PointTrace(inArea[k]);
    }
    const TExactMinimum minimum = ExactMinimum(exact);
    ASSERT_FALSE(minimum.minima.empty());
    const TRational m = minimum.values[minimum.minima.front()];
    // The build accepted the map, so no allowed vertex anywhere is lower.
    for (const TExactPoint& p : vertices) {
      ASSERT_GE(ExactObjective(sites, p), m) << PointTrace(p);
    }
    // Nor is any allowed point of the grid of twentieths: f in doubles passes over the
    // points clearly above m, the others are judged exactly.
    const double low = NearestDouble(m) + 1e-9;
    const std::vector<TSite>& doubles = map.written.sites;
    for (int i = -20; i <= 200; ++i)
      for (int j = -20; j <= 200; ++j) {
        const double x = i / 20.0, y = j / 20.0;
        double f = 0;
        for (const TSite& s : doubles) {
          const double u = std::fabs(x - s.x) / s.gx, v = std::fabs(y - s.y) / s.gy;
          f += s.w * (s.kind == GaugeBox ? std::max(u, v) : u + v);
        }
        if (f >= low)
          continue;
        const TExactPoint p{TRational(i, 20), TRational(j, 20)};
        if (Holding(map.regions, p) == 0) {
          ASSERT_GE(ExactObjective(sites, p), m) << PointTrace(p);
        }
      }
    // How often the regions mattered, and how often the minimum lies on an edge.
    const TExactPoint at = exact.candidates[minimum.minima.front()];
    TRational free = ExactObjective(sites, exact.unrestricted.front());
    for (const TExactPoint& p : exact.unrestricted)
      free = std::min(free, ExactObjective(sites, p));
    moved += free < m;
    overlapping += std::any_of(map.analysis.map.crossings.begin(), map.analysis.map.crossings.end(),
                               [](const TIntersection& p) { return p.origin == TOrigin::Edges; });
    for (const TWrittenRegion& r : map.regions)
      onEdges += Where(r.corners, at) == TWhere::Boundary &&
                 std::find(r.corners.begin(), r.corners.end(), at) == r.corners.end();
  });
  EXPECT_EQ(maps, 500);
  // The draws show the cases that matter, many times each.
  EXPECT_GT(moved, 80) << moved;
  EXPECT_GT(onEdges, 50) << onEdges;
  EXPECT_GT(overlapping, 40) << overlapping;
}

namespace {

// The kink lines and the lines of the regions' edges: between them f is affine and
// whether a point is allowed does not change.
std::vector<TKinkLine> AllLines(const TRestrictedMap& map)
{
  std::vector<TKinkLine> lines = KinkLines(map.written.exact);
  for (const TWrittenRegion& r : map.regions)
    for (std::size_t k = 0; k < r.corners.size(); ++k) {
      const TExactPoint& a = r.corners[k];
      const TExactPoint& b = r.corners[(k + 1) % r.corners.size()];
      lines.push_back({a, {b.x - a.x, b.y - a.y}});
    }
  return lines;
}

struct TRestrictedTally {
  int minima = 0, descents = 0, forbiddenRows = 0, edgeRows = 0, inside = 0;
};

// The proof at x against f and the regions near it: every slope is f's exact change over
// a step short of any other line, a direction is forbidden exactly when that step lands
// in a region; where an allowed direction falls, the steepest is one of them, and where
// none does, no allowed point along the proof's directions, between neighbouring ones
// and along 32 others, has a smaller f; the verdict's "Minimum" holds exactly when f(x)
// is the restricted minimum m.
void ExpectRestrictedProof(const TRestrictedMap& map, const TExactPoint& x, const TRational& m,
                           TRestrictedTally& tally)
{
  SCOPED_TRACE("X = " + PointTrace(x));
  const std::vector<TExactSite>& sites = map.written.exact;
  const TDescentProof proof = ProveAt(map.written.sites, map.plain, x);
  ASSERT_TRUE(proof.restricted);
  const int holding = Holding(map.regions, x);
  ASSERT_EQ(proof.forbiddenIn, holding);
  if (holding > 0) {
    ++tally.inside;
    ASSERT_TRUE(proof.slopes.empty());
    return;
  }
  const TRational reach = LinearReach(AllLines(map), x);
  const TRational fx = ExactObjective(sites, x);
  const auto allowedAlong = [&](const TExactPoint& d) {
    return Holding(map.regions, Along(x, SafeStep(reach, d), d)) == 0;
  };
  bool falls = false;
  for (const TSlope& s : proof.slopes) {
    const TRational t = SafeStep(reach, s.direction);
    ASSERT_EQ(ExactObjective(sites, Along(x, t, s.direction)), fx + t * s.slope) << PointTrace(s.direction);
    ASSERT_EQ(s.forbiddenBy == 0, allowedAlong(s.direction)) << PointTrace(s.direction);
    falls = falls || (s.slope < 0 && s.forbiddenBy == 0);
    tally.forbiddenRows += s.forbiddenBy != 0;
    tally.edgeRows += s.alongEdge;
  }
  ASSERT_EQ(proof.steepest >= 0, falls);
  if (falls) {
    ++tally.descents;
    const TSlope& steepest = proof.slopes[proof.steepest];
    ASSERT_EQ(steepest.forbiddenBy, 0);
    const auto perLength = [](const TSlope& s) {
      return s.slope * s.slope / (s.direction.x * s.direction.x + s.direction.y * s.direction.y);
    };
    for (const TSlope& s : proof.slopes)
      if (s.slope < 0 && s.forbiddenBy == 0) {
        ASSERT_LE(perLength(s), perLength(steepest)) << PointTrace(s.direction);
      }
    return;
  }
  ++tally.minima;
  std::vector<TExactPoint> around;
  for (std::size_t k = 0; k < proof.slopes.size(); ++k) {
    const TExactPoint& d = proof.slopes[k].direction;
    const TExactPoint& e = proof.slopes[(k + 1) % proof.slopes.size()].direction;
    around.push_back(d);
    if (Cross(d, e) != 0 || d.x * e.x + d.y * e.y < 0)
      around.push_back(Cross(d, e) == 0 ? TExactPoint{-d.y, d.x} : TExactPoint{d.x + e.x, d.y + e.y});
  }
  for (int i = -4; i <= 4; ++i)
    for (int j = -4; j <= 4; ++j)
      if (std::max(std::abs(i), std::abs(j)) == 4)
        around.push_back({i, j});
  for (const TExactPoint& d : around)
    if (allowedAlong(d)) {
      ASSERT_GE(ExactObjective(sites, Along(x, SafeStep(reach, d), d)), fx) << "f falls along " << PointTrace(d);
    }
  ASSERT_EQ(proof.lowestAllowed, fx == m);
  if (!proof.lowestAllowed) {
    ASSERT_TRUE(proof.lower.has_value());
    ASSERT_EQ(proof.lowerValue, m);
    ASSERT_EQ(ExactObjective(sites, *proof.lower), m);
  }
}

} // namespace

TEST(RestrictedBruteForce, TheProofOnEdgesAndCornersAgreesWithFNearThem)
{
  TRestrictedTally tally;
  std::mt19937 pick(7);
  const int maps = OnRandomRestrictedMaps(20250612, 150, [&](const TRestrictedMap& map,
                                                               const TExactProblem& exact) {
    const TExactMinimum minimum = ExactMinimum(exact);
    const TRational m = minimum.values[minimum.minima.front()];
    std::vector<TExactPoint> points;
    // The candidates on the regions' boundaries, the middles and thirds of the edges,
    // and a point inside a region where there is one on the grid of tenths.
    for (std::size_t c = 0; c < exact.candidates.size(); ++c)
      if (map.analysis.map.crossings[c].origin != TOrigin::Lines)
        points.push_back(exact.candidates[c]);
    for (const TWrittenRegion& r : map.regions)
      for (std::size_t k = 0; k < r.corners.size(); ++k) {
        const TExactPoint& a = r.corners[k];
        const TExactPoint& b = r.corners[(k + 1) % r.corners.size()];
        points.push_back({(a.x + b.x) / 2, (a.y + b.y) / 2});
        points.push_back({(2 * a.x + b.x) / 3, (2 * a.y + b.y) / 3});
      }
    std::uniform_int_distribution<int> grid(0, 90);
    for (int tries = 0; tries < 20; ++tries) {
      const TExactPoint p{TRational(grid(pick), 10), TRational(grid(pick), 10)};
      if (Holding(map.regions, p) > 0) {
        points.push_back(p);
        break;
      }
    }
    // At most a dozen of them, for the time the global comparison takes.
    std::shuffle(points.begin(), points.end(), pick);
    if (points.size() > 12)
      points.resize(12);
    points.push_back(exact.candidates[minimum.minima.front()]);
    for (const TExactPoint& x : points) {
      ExpectRestrictedProof(map, x, m, tally);
      if (testing::Test::HasFatalFailure())
        return;
    }
  });
  EXPECT_EQ(maps, 150);
  EXPECT_GT(tally.minima, 150);
  EXPECT_GT(tally.descents, 500);
  EXPECT_GT(tally.forbiddenRows, 500);
  EXPECT_GT(tally.edgeRows, 500);
  EXPECT_GT(tally.inside, 30);
}

// The weight's range over the restricted candidates is the lower envelope of their
// lines, as on the maps without regions.
TEST(RestrictedBruteForce, TheWeightsRangeRunsOverTheRestrictedCandidates)
{
  const int maps = OnRandomRestrictedMaps(20250613, 100, [](const TRestrictedMap& map,
                                                              const TExactProblem& exact) {
    for (int s = 1; s <= int(map.written.sites.size()); ++s) {
      ExpectRangeAgrees(map.written, exact.candidates, s);
      if (testing::Test::HasFatalFailure())
        return;
    }
  });
  EXPECT_EQ(maps, 100);
}
