/*
 * Checks how a map source, an INI text in Windows-1252, is turned into a TMapSource, or refused
 * with an exact German message. The table-driven failure tests start from a text that reads
 * without fault, change one spot with Replaced and compare what FailureOf returns, so the changed
 * spot alone explains the message. The shape rules for regions are checked through files and also
 * directly through RegionFaults, which needs no file. Sources are written and read under the same
 * relative name, so the TWorkDir has to exist before the write and outlive the read.
 */
#include "tools/map_source.h"

#include <gtest/gtest.h>

#include "decimal_separator.h"
#include "model/failure.h"
#include "named_case.h"
#include "work_dir.h"

namespace {

// One box site and one diamond site; "T\xe4ler" is "Täler" in Windows-1252.
const std::string GoodSource =
  "; Ein Kommentar\n[Karte]\nTitel=T\xe4ler\n[Orte]\nAnzahl=2\n"
  "A1_x=25E-1\nA1_y=-3\nA1_gauge=1\nA1_gauge_x=2\nA1_gauge_y=5E-1\n"
  "A2_x=7\nA2_y=8\nA2_gauge=2\nA2_gauge_x=1\nA2_gauge_y=1\n"
  "[Gewichte]\nw1=15E-1\nw2=-1\n";

// Changes the first occurrence only, so a pattern must be long enough to hit the right one:
// "Anzahl=2" finds the count in [Orte], while the count in [Sperrgebiete] needs "Anzahl=2\nB1".
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
  // When the pattern is absent, find returns npos and replace throws std::out_of_range. A case
  // that no longer fits the source text therefore breaks its test instead of quietly reading the
  // unchanged text.
  text.replace(text.find(from), from.size(), to);
  return text;
}

// Gives the message of the TFailure, or "(keine)" when the read succeeds, so that success and
// refusal can be compared as strings. An exception of another type passes through and fails the
// test.
std::string ReadingFailure(const std::string& file)
{
  try {
    ReadMapSource(file);
  } catch (const TFailure& failure) {
    return failure.what();
  }
  return "(keine)";
}

// Each call works in a directory of its own, so a case cannot read a file left by the one before
// it.
std::string FailureOf(const std::string& file, const std::string& text)
{
  TWorkDir dir;
  dir.Write(file, text);
  return ReadingFailure(file);
}

} // namespace

TEST(ReadMapSource, SitesTitleAndName)
{
  TWorkDir dir;
  dir.Write("quellen/tal.ini", GoodSource);
  const TMapSource source = ReadMapSource("quellen/tal.ini");
  // The name is the file's name without folder and extension: "quellen/tal.ini" gives "tal".
  EXPECT_EQ(source.name, "tal");
  // The single byte E4 of the file is expected here as UTF-8, so the reader has to convert the
  // title.
  EXPECT_EQ(source.title, "Täler");
  ASSERT_EQ(source.sites.size(), 2u);
  const TSite& a = source.sites[0];
  // The six numbers are compared exactly, which works because 25E-1, 15E-1 and 5E-1 give 2.5, 1.5
  // and 0.5, all exact in binary. The weight comes from [Gewichte], the others from [Orte].
  EXPECT_EQ((std::vector<double>{a.x, a.y, a.w, double(a.kind), a.gx, a.gy}),
            (std::vector<double>{2.5, -3, 1.5, 1, 2, 0.5}));
  // A weight may be negative, here -1, whereas the next tests show that an extent must be greater
  // than 0.
  const TSite& b = source.sites[1];
  EXPECT_EQ((std::vector<double>{b.x, b.y, b.w, double(b.kind), b.gx, b.gy}),
            (std::vector<double>{7, 8, -1, 2, 1, 1}));
}

TEST(ReadMapSource, ReadsTheSameUnderEitherSeparator)
{
  TWorkDir dir;
  dir.Write("tal.ini", GoodSource);
  // This read has to come before the guard below, which puts the comma in force for the second
  // read.
  const TSite read = ReadMapSource("tal.ini").sites[0];
  const TSeparator comma(',');
  const TSite withComma = ReadMapSource("tal.ini").sites[0];
  EXPECT_EQ((std::vector<double>{read.x, read.y, read.w, read.gx, read.gy}),
            (std::vector<double>{withComma.x, withComma.y, withComma.w, withComma.gx,
                                 withComma.gy}));
}

TEST(ReadMapSource, RefusesWhatWouldNotMakeAMap)
{
  // The decimals 2.5 and 1,5 are both refused, so that a source never depends on a separator. An
  // empty value, as in "A2_gauge=", is reported like a missing entry. The counts 256 and -1 lie
  // just outside the range; 256 is refused for its size although the entries from A3 on are
  // missing too.
  const struct { const char* from; const char* to; const char* message; } cases[] = {
    {"A1_gauge=1", "A1_gauge=3", "Die Gauge-Art A1_gauge = 3 ist weder 1 (Kasten) noch 2 (Raute)"},
    {"A2_gauge=2", "A2_gauge=", "Der Eintrag A2_gauge in [Orte] fehlt"},
    {"A1_gauge_x=2", "A1_gauge_x=0", "Die Ausdehnung A1_gauge_x muss größer als 0 sein"},
    {"A2_gauge_y=1", "A2_gauge_y=-1", "Die Ausdehnung A2_gauge_y muss größer als 0 sein"},
    {"A1_x=25E-1", "A1_x=2.5",
     "Der Wert „2.5“ von A1_x ist weder eine ganze Zahl noch eine Zahl der Form 25E-1"},
    {"w1=15E-1", "w1=1,5",
     "Der Wert „1,5“ von w1 ist weder eine ganze Zahl noch eine Zahl der Form 25E-1"},
    {"A2_y=8", "A2_y=acht",
     "Der Wert „acht“ von A2_y ist weder eine ganze Zahl noch eine Zahl der Form 25E-1"},
    {"A1_y=-3\n", "", "Der Eintrag A1_y in [Orte] fehlt"},
    {"w2=-1\n", "", "Der Eintrag w2 in [Gewichte] fehlt"},
    {"Titel=T\xe4ler\n", "", "Der Titel fehlt"},
    {"Anzahl=2", "Anzahl=256", "Die Zahl der Orte 256 liegt nicht zwischen 0 und 255"},
    {"Anzahl=2", "Anzahl=-1", "Die Zahl der Orte -1 liegt nicht zwischen 0 und 255"},
    {"Anzahl=2", "Anzahl=zwei", "Der Wert „zwei“ von Anzahl ist keine ganze Zahl"},
  };
  // The replacement text is printed with a mismatch to tell the cases apart; for a deleted entry
  // it is empty, and the expected message has to identify the case.
  for (const auto& c : cases)
    EXPECT_EQ(FailureOf("tal.ini", Replaced(GoodSource, c.from, c.to)), c.message) << c.to;
}

TEST(ReadMapSource, NameOfOneToEightCharacters)
{
  // Nine characters, one too many. The content is the good source, so the name alone causes the
  // refusal.
  EXPECT_EQ(FailureOf("neunzeich.ini", GoodSource),
            "Der Kartenname „neunzeich“ muss 1 bis 8 Zeichen lang sein");
  // Eight characters in sixteen bytes of UTF-8.
  EXPECT_EQ(FailureOf("äöüäöüäö.ini", GoodSource), "(keine)");
}

TEST(ReadMapSource, AMissingSourceCannotBeOpened)
{
  TWorkDir dir;
  EXPECT_EQ(ReadingFailure("fehlt.ini"), "Datei fehlt.ini kann nicht geöffnet werden");
}

namespace {

// A lake of four corners in tenths and a triangle, after the sites.
const std::string RegionsSection =
  "[Sperrgebiete]\nAnzahl=2\n"
  "B1_Anzahl=4\nB1_x1=3\nB1_y1=3\nB1_x2=65E-1\nB1_y2=3\nB1_x3=65E-1\nB1_y3=55E-1\nB1_x4=3\nB1_y4=55E-1\n"
  "B2_Anzahl=3\nB2_x1=-1\nB2_y1=9\nB2_x2=1\nB2_y2=9\nB2_x3=0\nB2_y3=10\n";

} // namespace

TEST(ReadMapSource, RegionsWithTheirCornersInOrder)
{
  TWorkDir dir;
  dir.Write("see.ini", GoodSource + RegionsSection);
  const TMapSource source = ReadMapSource("see.ini");
  ASSERT_EQ(source.regions.size(), 2u);
  const std::vector<TPoint>& lake = source.regions[0].corners;
  ASSERT_EQ(lake.size(), 4u);
  // Keys count corners from 1 and the vector from 0, so lake[1] holds B1_x2 and B1_y2, that is
  // (6.5 / 3).
  EXPECT_EQ((std::vector<double>{lake[1].x, lake[1].y, lake[2].x, lake[2].y}),
            (std::vector<double>{6.5, 3, 6.5, 5.5}));
  EXPECT_EQ(source.regions[1].corners.size(), 3u);
  // ReadRegions takes the regions alone from the same file and must find as many.
  EXPECT_EQ(ReadRegions("see.ini").size(), 2u);
  // Without the section, or without its count, there are none.
  dir.Write("tal.ini", GoodSource + "[Sperrgebiete]\n");
  EXPECT_TRUE(ReadMapSource("tal.ini").regions.empty());
}

TEST(ReadMapSource, RefusesFaultyRegionsNamingThem)
{
  // The crossing case swaps x3 and x4 of the lake: the edge from (6.5 / 3) to (3 / 5.5) then meets
  // the one from (6.5 / 5.5) to (3 / 3) at (4.75 / 4.25). With corner 3 moved onto corner 1, edges
  // overlap as well, yet the coinciding corners are what is named. The value 101E-1 is 10.1, just
  // past the upper bound of 10.
  const struct { const char* from; const char* to; const char* message; } cases[] = {
    {"Anzahl=2\nB1", "Anzahl=256\nB1", "Die Zahl der Sperrgebiete 256 liegt nicht zwischen 0 und 255"},
    {"Anzahl=2\nB1", "Anzahl=zwei\nB1", "Der Wert „zwei“ von Anzahl ist keine ganze Zahl"},
    {"B2_Anzahl=3", "B2_Anzahl=2", "Sperrgebiet 2 hat 2 Ecken, ein Sperrgebiet braucht mindestens 3"},
    {"B2_Anzahl=3", "B2_Anzahl=4", "Der Eintrag B2_x4 in [Sperrgebiete] fehlt"},
    {"B2_Anzahl=3", "B2_Anzahl=256", "Die Zahl der Ecken B2_Anzahl = 256 liegt nicht zwischen 0 und 255"},
    {"B1_Anzahl=4\n", "", "Der Eintrag B1_Anzahl in [Sperrgebiete] fehlt"},
    {"B1_x2=65E-1", "B1_x2=6.5",
     "Der Wert „6.5“ von B1_x2 ist weder eine ganze Zahl noch eine Zahl der Form 25E-1"},
    {"B2_y3=10", "B2_y3=101E-1",
     "Sperrgebiet 2: Ecke 3 (0 / 10.1) liegt außerhalb des Kartenbereichs (x und y von -1 bis 10)"},
    {"B1_x3=65E-1\nB1_y3=55E-1\nB1_x4=3", "B1_x3=3\nB1_y3=55E-1\nB1_x4=65E-1",
     "Sperrgebiet 1 überschneidet sich selbst: die Kante von Ecke 2 zu Ecke 3 trifft die von Ecke 4 zu Ecke 1"},
    {"B1_x3=65E-1\nB1_y3=55E-1", "B1_x3=3\nB1_y3=3", "Sperrgebiet 1: die Ecken 1 und 3 fallen zusammen"},
    // A corner on an edge that is not its own, and a triangle of three corners in a row.
    {"B1_x3=65E-1\nB1_y3=55E-1", "B1_x3=45E-1\nB1_y3=3",
     "Sperrgebiet 1 überschneidet sich selbst: die Kante von Ecke 1 zu Ecke 2 trifft die von Ecke 2 zu Ecke 3"},
    {"B2_x3=0\nB2_y3=10", "B2_x3=0\nB2_y3=9",
     "Sperrgebiet 2 überschneidet sich selbst: die Kante von Ecke 1 zu Ecke 2 trifft die von Ecke 2 zu Ecke 3"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FailureOf("tal.ini", Replaced(GoodSource + RegionsSection, c.from, c.to)), c.message) << c.to;
}

// A draft keeps a region that ReadMapSource refuses, here one with two corners, but a value that
// is not a number in the accepted form still throws.
TEST(ReadSourceDraft, TakesRegionsWithFaultsButNotWithBadNumbers)
{
  TWorkDir dir;
  dir.Write("tal.ini", Replaced(GoodSource + RegionsSection, "B2_Anzahl=3", "B2_Anzahl=2"));
  EXPECT_EQ(ReadSourceDraft("tal.ini").regions.at(1).corners.size(), 2u);
  dir.Write("tal.ini", Replaced(GoodSource + RegionsSection, "B2_x1=-1", "B2_x1=-1,5"));
  EXPECT_THROW(ReadSourceDraft("tal.ini"), TFailure);
}

TEST(RegionFaults, DecidedOnTheDecimalsNotOnTheDoubles)
{
  // 0.1 + 0.2 is not 0.3 in doubles; as decimals the third corner lies on the line
  // through the other two, so the triangle has no area and folds onto itself.
  EXPECT_EQ(RegionFaults({{{{0.1, 0.1}, {0.2, 0.2}, {0.3, 0.3}}}}).size(), 1u);
  // A hundredth off the line is enough to give the triangle an area, so no fault is left.
  EXPECT_TRUE(RegionFaults({{{{0.1, 0.1}, {0.2, 0.2}, {0.3, 0.31}}}}).empty());
  // Overlapping regions and a non-convex one are sound.
  EXPECT_TRUE(RegionFaults({{{{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}}}, {{{1, 0}, {5, 0}, {5, 2}}}}).empty());
}

namespace {

// The first fault of one region, as the editor shows it while a region is drawn.
struct TShapeCase : TNamedCase {
  // The corners in order; the last one is joined to the first by the closing edge.
  std::vector<TPoint> corners;
  // The expected message, or empty for a sound shape.
  std::string fault;
};

const TShapeCase ShapeCases[] = {
  {{"Triangle"}, {{1, 1}, {4, 1}, {2.5, 3.7}}, ""},
  {{"UShape"}, {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, ""},
  // A corner on the line of an edge beyond its end.
  {{"CornerOnAnEdgesLineBeyondIt"}, {{0, 0}, {2, 0}, {2, 1}, {3, 0}, {3, 2}, {0, 2}}, ""},
  {{"TwoCorners"}, {{1, 1}, {3, 1}}, "Sperrgebiet 2 hat 2 Ecken, ein Sperrgebiet braucht mindestens 3"},
  {{"Loop"}, {{1, 1}, {4, 4}, {4, 1}, {1, 4}},
   "Sperrgebiet 2 überschneidet sich selbst: die Kante von Ecke 1 zu Ecke 2 trifft die von "
   "Ecke 3 zu Ecke 4"},
  // The last edge folds back over the first.
  {{"OnOneLine"}, {{1, 1}, {2, 1}, {3, 1}},
   "Sperrgebiet 2 überschneidet sich selbst: die Kante von Ecke 1 zu Ecke 2 trifft die von "
   "Ecke 3 zu Ecke 1"},
  // Neighbouring edges folding back at their common corner.
  {{"Spike"}, {{1, 1}, {4, 1}, {4, 4}, {4, 2.5}, {1, 4}},
   "Sperrgebiet 2 überschneidet sich selbst: die Kante von Ecke 2 zu Ecke 3 trifft die von "
   "Ecke 3 zu Ecke 4"},
  // A corner that touches another edge, exactly only in decimals.
  {{"CornerOnAnEdgeInDecimals"}, {{0, 0}, {3, 0.9}, {3, 3}, {1, 0.3}},
   "Sperrgebiet 2 überschneidet sich selbst: die Kante von Ecke 1 zu Ecke 2 trifft die von "
   "Ecke 3 zu Ecke 4"},
  {{"CornerTwice"}, {{1, 1}, {3, 1}, {3, 3}, {1, 1.5}, {3, 1}, {1, 3}},
   "Sperrgebiet 2: die Ecken 2 und 5 fallen zusammen"},
  {{"CornerOffTheMap"}, {{1, 1}, {11, 1}, {3, 3}},
   "Sperrgebiet 2: Ecke 2 (11 / 1) liegt außerhalb des Kartenbereichs (x und y von -1 bis 10)"},
};

class RegionShapeTest : public testing::TestWithParam<TShapeCase> {};

} // namespace

TEST_P(RegionShapeTest, NamesTheFirstFaultOrNone)
{
  // The 2 is the number the messages give to the region, although it is the only one in the list.
  const std::vector<std::string> faults = RegionFaults({GetParam().corners}, 2);
  // front() on an empty vector is undefined, so a sound shape is mapped to the empty string first.
  // Faults after the first are not compared.
  EXPECT_EQ(faults.empty() ? "" : faults.front(), GetParam().fault);
}

// CaseName supplies the suffix of each test's name; GoogleTest requires these to be unique and
// free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(Shapes, RegionShapeTest, testing::ValuesIn(ShapeCases), CaseName);
