/*
 * Checks the texts and files made from a map source by reading them back. DescriptionText and
 * SourceText are compared with literal text first, then the files are read by the program's own
 * readers and their numbers compared exactly with the source. SmallSource supplies the sites; its
 * candidates come from BuildMap where a whole map is written, and are set by hand where only the
 * text matters. ReadMapFile fills global arrays, which StoreValues flattens for the comparison.
 */
#include "tools/map_writer.h"

#include <QImage>
#include <gtest/gtest.h>

#include "decimal_separator.h"
#include "mapdata/file_access.h"
#include "mapdata/map_file.h"
#include "model/failure.h"
#include "work_dir.h"

namespace {

// Holds a box and a diamond, a negative fraction and whole numbers, so that both gauge kinds and
// both ways of writing a number occur. It is returned by value, so a test may change its copy.
TMapSource SmallSource()
{
  return {"k", "Klein", {{25E-1, 3, 1, GaugeBox, 1, 1}, {-0.125, 7, 15E-1, GaugeDiamond, 2, 5E-1}}, {}};
}

// Lists the two counts, then six numbers for each site and two for each candidate. The arrays are
// used from index 1. An expected vector must follow the same order.
std::vector<double> StoreValues()
{
  std::vector<double> values{double(SiteCount), double(CandidateCount)};
  for (int i = 1; i <= SiteCount; ++i) {
    const TSite& s = Sites[i];
    values.insert(values.end(), {s.x, s.y, s.w, double(s.kind), s.gx, s.gy});
  }
  for (int j = 1; j <= CandidateCount; ++j)
    values.insert(values.end(), {Candidates[j].x, Candidates[j].y});
  return values;
}

// The map is built by the caller, so a TFailure from BuildMap is not mistaken for one from
// writing.
std::string WriteFailure(const TMapSource& source, const TBuiltMap& map)
{
  try {
    WriteMap(source, map, "maps");
  } catch (const TFailure& failure) {
    return failure.what();
  }
  return "(keine)";
}

} // namespace

TEST(DescriptionText, KeysOfTheProgramNumbersWithoutSeparatorCrLf)
{
  TBuiltMap map;
  // Candidates set by hand keep the expected text independent of the geometry. As text, -0.125
  // becomes -125E-3 and 2.5 becomes 25E-1, with no separator in either.
  map.candidates = {{-0.125, 3}, {25E-1, 55E-1}};
  EXPECT_EQ(DescriptionText(SmallSource(), map),
            "[Orte]\r\nAnzahl=2\r\n"
            "A1_x=25E-1\r\nA1_y=3\r\nA1_gauge=1\r\nA1_gauge_x=1\r\nA1_gauge_y=1\r\n"
            "A2_x=-125E-3\r\nA2_y=7\r\nA2_gauge=2\r\nA2_gauge_x=2\r\nA2_gauge_y=5E-1\r\n"
            "\r\n[Gewichte]\r\nw1=1\r\nw2=15E-1\r\n"
            "\r\n[Schnittpunkte]\r\nAnzahl=2\r\n"
            "P1_x=-125E-3\r\nP1_y=3\r\nP2_x=25E-1\r\nP2_y=55E-1\r\n");
}

TEST(WriteMap, TheProgramReadsTheMapTheSameUnderEitherSeparator)
{
  TWorkDir dir;
  // WriteMap does not create the folder; without it the write is refused, as the next test shows.
  std::filesystem::create_directory("maps");
  const TMapSource source = SmallSource();
  const TBuiltMap map = BuildMap(ProblemOf(source.sites));
  WriteMap(source, map, "maps");

  std::vector<double> expected{2, double(map.candidates.size())};
  for (const TSite& s : source.sites)
    expected.insert(expected.end(), {s.x, s.y, s.w, double(s.kind), s.gx, s.gy});
  for (const TPoint& p : map.candidates)
    expected.insert(expected.end(), {p.x, p.y});
  for (char separator : {'.', ','}) {
    const TSeparator guard(separator);
    // Each turn resets the store first, so that the comparison rests on what this turn read and
    // not on values from the turn before. The files were written once, before the loop.
    ResetProblem();
    ReadMapFile("k");
    EXPECT_EQ(StoreValues(), expected) << separator;
  }
  EXPECT_EQ(QImage("maps/k.bmp").size(), QSize(660, 660));
}

TEST(WriteMap, AFileThatCannotBeCreatedIsReported)
{
  const TMapSource source = SmallSource();
  const TBuiltMap map = BuildMap(ProblemOf(source.sites));
  {
    TWorkDir dir;
    // A directory under the file's name keeps the file from being created, without relying on
    // access rights.
    std::filesystem::create_directories("maps/k.ini");
    EXPECT_EQ(WriteFailure(source, map), "Datei maps/k.ini kann nicht erstellt werden");
  }
  {
    TWorkDir dir;
    std::filesystem::create_directories("maps/k.bmp");
    EXPECT_EQ(WriteFailure(source, map), "Datei maps/k.bmp kann nicht erstellt werden");
  }
  {
    // There is no maps folder here, so neither file can be created; the description is the one
    // named.
    TWorkDir dir;
    EXPECT_EQ(WriteFailure(source, map), "Datei maps/k.ini kann nicht erstellt werden");
  }
}

TEST(SourceText, ReadsBackAsTheSameSource)
{
  TWorkDir dir;
  TMapSource source = SmallSource();
  source.title = "Größe: 2,5 €";
  const std::string text = SourceText(source);
  // The literal is split after \xDF because a hex escape takes in every hex digit that follows,
  // and the "e" would become part of it. The title's comma stays, since it is text and not a
  // number.
  EXPECT_TRUE(text.starts_with("[Karte]\r\nTitel=Gr\xF6\xDF" "e: 2,5 \x80\r\n\r\n[Orte]\r\nAnzahl=2\r\nA1_x=25E-1\r\n"));
  dir.Write("k.ini", text);
  const TMapSource read = ReadMapSource("k.ini");
  EXPECT_EQ(read.title, source.title);
  ASSERT_EQ(read.sites.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    const TSite &a = read.sites[i], &b = source.sites[i];
    EXPECT_EQ((std::vector<double>{a.x, a.y, a.w, double(a.kind), a.gx, a.gy}),
              (std::vector<double>{b.x, b.y, b.w, double(b.kind), b.gx, b.gy}));
  }
}

TEST(SourceText, RegionsReadBackAndAMapWithoutThemIsWrittenAsBefore)
{
  TWorkDir dir;
  TMapSource source = SmallSource();
  EXPECT_EQ(SourceText(source).find("Sperrgebiete"), std::string::npos);
  // ReadMapSource refuses faulty regions, so this triangle has to be sound and lie between -1 and
  // 10 to be read back.
  source.regions = {{{{3, 3}, {6.5, 3}, {4.25, -0.5}}}};
  const std::string text = SourceText(source);
  EXPECT_TRUE(text.ends_with("w2=15E-1\r\n\r\n[Sperrgebiete]\r\nAnzahl=1\r\nB1_Anzahl=3\r\n"
                             "B1_x1=3\r\nB1_y1=3\r\nB1_x2=65E-1\r\nB1_y2=3\r\nB1_x3=425E-2\r\n"
                             "B1_y3=-5E-1\r\n"));
  dir.Write("k.ini", text);
  const TMapSource read = ReadMapSource("k.ini");
  ASSERT_EQ(read.regions.size(), 1u);
  ASSERT_EQ(read.regions[0].corners.size(), 3u);
  EXPECT_EQ(read.regions[0].corners[2].x, 4.25);
  EXPECT_EQ(read.regions[0].corners[2].y, -0.5);
}

TEST(DescriptionText, RegionsAfterTheCandidatesWithTheSourcesKeys)
{
  TWorkDir dir;
  TMapSource source = SmallSource();
  source.regions = {{{{3, 3}, {6.5, 3}, {4.25, 5}}}};
  TBuiltMap map;
  map.candidates = {{-0.125, 3}};
  const std::string text = DescriptionText(source, map);
  EXPECT_TRUE(text.ends_with("P1_x=-125E-3\r\nP1_y=3\r\n\r\n[Sperrgebiete]\r\nAnzahl=1\r\n"
                             "B1_Anzahl=3\r\nB1_x1=3\r\nB1_y1=3\r\nB1_x2=65E-1\r\nB1_y2=3\r\n"
                             "B1_x3=425E-2\r\nB1_y3=5\r\n"));
  dir.Write("k.ini", text);
  // The regions use the same keys in a description as in a source, so ReadRegions reads both.
  EXPECT_EQ(ReadRegions("k.ini").at(0).corners.at(2).x, 4.25);
  // The program reads the map as one without regions.
  TProblem withRegions, without;
  // Both descriptions are read into local problems, not into the global store. The key Anzahl
  // stands in three sections here, and the one in [Sperrgebiete] must not disturb the counts of
  // sites and candidates.
  ReadMapDescription(withRegions, "k.ini");
  source.regions.clear();
  dir.Write("o.ini", DescriptionText(source, map));
  ReadMapDescription(without, "o.ini");
  EXPECT_EQ(withRegions.siteCount, without.siteCount);
  EXPECT_EQ(withRegions.candidateCount, 1);
  EXPECT_EQ(without.candidateCount, 1);
}
