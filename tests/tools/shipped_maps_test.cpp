// The maps that ship with the program, where the build generated them: each reads the
// same under either decimal separator, offers exactly the intersection set inside the
// map area, and marks the true minimum; together they show what the set promises.
#include <QImage>
#include <filesystem>
#include <gtest/gtest.h>

#include "decimal_separator.h"
#include "mapdata/catalogue.h"
#include "mapdata/file_access.h"
#include "mapdata/map_file.h"
#include "model/evaluation.h"
#include "tools/exact_objective.h"
#include "tools/intersections.h"
#include "tools/map_builder.h"
#include "ui/builtin_pictures.h"

namespace {

// The program's working directory for one test.
class TRunDir {
public:
  // The initializer saves the old directory before the body changes it, and the destructor puts it
  // back even when an ASSERT leaves the test early. Relative names such as 000.bmp resolve only
  // while such an object lives.
  TRunDir() : previous_(std::filesystem::current_path()) { std::filesystem::current_path(RUN_DIR); }
  ~TRunDir() { std::filesystem::current_path(previous_); }

private:
  std::filesystem::path previous_;
};

// Evaluate wants a sink for its listing; this one drops the lines, so that only the verdict and
// the candidates' values remain.
class TNoListing : public TLineSink {
public:
  void Clear() override {}
  void Append(const std::string&) override {}
};

struct TLoaded {
  std::vector<TSite> sites;
  std::vector<TPoint> candidates;
};

// The reader fills global arrays that count from 1, and the copy counts from 0: candidate number 3
// is map.candidates[2]. The globals stay filled after the return, and a later Evaluate works on
// whichever map was loaded last.
TLoaded Load(const std::string& name, char separator)
{
  const TSeparator guard(separator);
  ResetProblem();
  ReadMapFile(name);
  TLoaded map;
  for (int i = 1; i <= SiteCount; ++i)
    map.sites.push_back(Sites[i]);
  for (int j = 1; j <= CandidateCount; ++j)
    map.candidates.push_back({Candidates[j].x, Candidates[j].y});
  return map;
}

// Flattens a map into plain doubles, so that one EXPECT_EQ compares two maps number by number, in
// order and without tolerance. The -1 marks where the sites end and the candidates begin.
std::vector<double> Values(const TLoaded& map)
{
  std::vector<double> values;
  for (const TSite& s : map.sites)
    values.insert(values.end(), {s.x, s.y, s.w, double(s.kind), s.gx, s.gy});
  values.push_back(-1);
  for (const TPoint& p : map.candidates)
    values.insert(values.end(), {p.x, p.y});
  return values;
}

// The directory is restored on return, so the loops over these names set up their own TRunDir for
// each map.
std::vector<std::string> Catalogue()
{
  TRunDir run;
  return ReadCatalogue();
}

} // namespace

TEST(ShippedMaps, CatalogueOfAtLeastEightShortNamesWithCrLf)
{
  TRunDir run;
  const std::vector<std::string> names = ReadCatalogue();
  EXPECT_GE(names.size(), 8u);
  for (const std::string& name : names)
    EXPECT_TRUE(!name.empty() && name.size() <= 8) << name;
  const std::string bytes = ReadFileBytes(CataloguePath).value();
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      // A line feed as the very first byte has nothing before it; it is compared as 0 and fails
      // too.
      EXPECT_EQ(i > 0 ? bytes[i - 1] : 0, '\r') << "line end at byte " << i;
    }
  }
  EXPECT_TRUE(bytes.ends_with("\r\n"));
}

TEST(ShippedMaps, EachIsCorrectByConstruction)
{
  for (const std::string& name : Catalogue()) {
    SCOPED_TRACE(name);
    TRunDir run;
    const TLoaded map = Load(name, '.');
    // This second load also leaves the globals holding the map that Evaluate judges below.
    EXPECT_EQ(Values(Load(name, ',')), Values(map));
    ASSERT_FALSE(map.sites.empty());
    // An image that cannot be read is null and has size 0 by 0, so a missing picture fails here as
    // well.
    EXPECT_EQ(QImage(QString::fromStdString(MapPath(name, ".bmp"))).size(), QSize(660, 660));

    // A restricted map's candidates are those of its regions, which its description holds.
    const std::vector<TRegion> regions = ReadRegions(MapPath(name, ".ini"));
    EXPECT_TRUE(RegionFaults(regions).empty());
    const std::vector<TIntersection> all =
      RestrictedIntersections(ConstructionLines(map.sites), regions);
    std::vector<TPoint> inArea;
    for (const TIntersection& p : all) {
      EXPECT_TRUE(p.exact) << p.point.x << " " << p.point.y;
      if (InMapArea(p.point))
        inArea.push_back(p.point);
    }
    // The order counts as well as the points: the file must number its candidates as the
    // construction yields them inside the area.
    EXPECT_EQ(Values({{}, map.candidates}), Values({{}, inArea}));

    TNoListing listing;
    const TVerdict verdict = Evaluate(listing);
    if (verdict.sign != TSumSign::Positive)
      continue;
    ASSERT_GT(verdict.minima.count, 0);
    const double marked = Candidates[verdict.minima.number[0]].value;
    // The loop runs over the crossings outside the map area too, so none that the map leaves out
    // may undercut the marked minimum. Equal values pass, as ties are allowed.
    for (const TIntersection& p : all)
      EXPECT_GE(Objective(p.point), marked) << p.point.x << " " << p.point.y;
  }
}

TEST(ShippedMaps, TogetherTheyShowEveryCase)
{
  // Each flag is gathered with "or" over the whole catalogue, so different maps may supply
  // different cases.
  bool boxOnly = false, diamondTies = false, mixed = false, stretched = false;
  bool repulsive = false, zeroSum = false, negativeSum = false, large = false;
  bool restrictedOnAnEdge = false;
  for (const std::string& name : Catalogue()) {
    TRunDir run;
    const TLoaded map = Load(name, '.');
    int boxes = 0, negative = 0;
    for (const TSite& s : map.sites) {
      boxes += s.kind == GaugeBox;
      negative += s.w < 0;
      stretched = stretched || s.gx != s.gy;
    }
    const int n = int(map.sites.size());
    TNoListing listing;
    const TVerdict verdict = Evaluate(listing);
    const bool positive = verdict.sign == TSumSign::Positive;
    boxOnly = boxOnly || boxes == n;
    diamondTies = diamondTies || (boxes == 0 && verdict.minima.count > 1);
    mixed = mixed || (boxes > 0 && boxes < n);
    // For example, weights 2 and -0.5 count here, as their sum 1.5 is still positive.
    repulsive = repulsive || (negative > 0 && positive);
    zeroSum = zeroSum || verdict.sign == TSumSign::Zero;
    negativeSum = negativeSum || verdict.sign == TSumSign::Negative;
    large = large || map.candidates.size() >= 240;
    // A region that holds the minimum without it, so that the minimum with it lies on
    // an edge, between two corners.
    const std::vector<TRegion> regions = ReadRegions(MapPath(name, ".ini"));
    if (!regions.empty() && positive && verdict.minima.count == 1) {
      const std::vector<TLine> lines = ConstructionLines(map.sites);
      const std::vector<TIntersection> free = Intersections(lines);
      const TBuiltMap restricted = BuildMap(ProblemOf(map.sites), regions);
      const TExactProblem exact = ExactProblem(map.sites, restricted);
      // The verdict counts candidates from 1, while exact.candidates and restricted.crossings
      // count from 0, hence the - 1 here and below. This relies on the rebuilt map numbering its
      // candidates as the file does.
      const TExactPoint at = exact.candidates[verdict.minima.number[0] - 1];
      // The values are rationals, so the strict comparison below cannot be tipped by rounding.
      TRational lowest = ExactObjective(exact.sites, at);
      bool lowerInside = false;
      for (const TIntersection& p : free) {
        const TExactPoint q = ExactPointOf(p, lines, {});
        lowerInside = lowerInside ||
                      (ExactObjective(exact.sites, q) < lowest && RegionHolding(exact.regions, q) > 0);
      }
      const TIntersection& origin = restricted.crossings[verdict.minima.number[0] - 1];
      // Both halves are needed: a lower crossing shut in by a region, and a marked minimum where a
      // construction line meets an edge. The map see has f = 56.5 at (5 / 4.5) in the lake and
      // 57.65 at (5 / 6.8) on its shore.
      restrictedOnAnEdge = restrictedOnAnEdge || (lowerInside && origin.origin == TOrigin::LineAndEdge);
    }
  }
  EXPECT_TRUE(boxOnly);
  EXPECT_TRUE(diamondTies);
  EXPECT_TRUE(mixed);
  EXPECT_TRUE(stretched);
  EXPECT_TRUE(repulsive);
  EXPECT_TRUE(zeroSum);
  EXPECT_TRUE(negativeSum);
  EXPECT_TRUE(large);
  EXPECT_TRUE(restrictedOnAnEdge);
}

TEST(ShippedPictures, StartPinAndIcon)
{
  TRunDir run;
  EXPECT_EQ(QImage("000.bmp").size(), QSize(660, 660));
  // The file decides which pixel format an image loads in, and QImage's == tells formats apart, so
  // both pictures are converted to 32-bit RGB before they are compared.
  EXPECT_EQ(QImage("cursor.bmp").convertToFormat(QImage::Format_RGB32), BuiltInPin());
  EXPECT_EQ(QImage("vadoredizavoz.png").convertToFormat(QImage::Format_RGB32), WindowIcon());
}
