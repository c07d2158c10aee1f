/*
 * Checks that ReadMapFile carries a map's description from maps/<name>.ini into the global
 * problem: SiteCount and Sites, CandidateCount and Candidates, both arrays numbered from 1. Load
 * writes a description, empties the problem and reads the file; the tests then look at the
 * globals, which outlive the working directory. The cases cover the fields, the range of the
 * counts, missing keys, the decimal separator and names with umlauts.
 */
#include "mapdata/map_file.h"

#include <gtest/gtest.h>

#include "decimal_separator.h"
#include "model/problem.h"
#include "work_dir.h"

namespace {

// ResetProblem comes first because the problem is global: without it, values left by an earlier
// test could pass for values read.
void Load(const std::string& description)
{
  TWorkDir dir;
  dir.Write("maps/k.ini", description);
  ResetProblem();
  ReadMapFile("k");
}

} // namespace

TEST(ReadMapFile, EveryKeyGoesToItsField)
{
  Load("[Orte]\nAnzahl=2\n"
       "A1_x=1.5\nA1_y=2\nA1_gauge=1\nA1_gauge_x=0.5\nA1_gauge_y=4\n"
       "A2_x=-3\nA2_y=25E-1\nA2_gauge=2\nA2_gauge_x=1\nA2_gauge_y=2\n"
       "[Gewichte]\nw1=3\nw2=-1.25\n"
       "[Schnittpunkte]\nAnzahl=1\nP1_x=7\nP1_y=8\n");
  ASSERT_EQ(SiteCount, 2);
  ASSERT_EQ(CandidateCount, 1);
  const TSite& a = Sites[1];
  // The kind is converted to double so that one comparison covers all six fields; a failure then
  // prints both sites whole.
  EXPECT_EQ((std::vector<double>{a.x, a.y, a.w, double(a.kind), a.gx, a.gy}),
            (std::vector<double>{1.5, 2, 3, 1, 0.5, 4}));
  const TSite& b = Sites[2];
  EXPECT_EQ((std::vector<double>{b.x, b.y, b.w, double(b.kind), b.gx, b.gy}),
            (std::vector<double>{-3, 2.5, -1.25, 2, 1, 2}));
  EXPECT_EQ(Candidates[1].x, 7);
  EXPECT_EQ(Candidates[1].y, 8);
  EXPECT_EQ(Candidates[1].value, 0);
}

TEST(ReadMapFile, CountsTakeTheLowEightBits)
{
  // A count is kept modulo 256: 300 = 256 + 44 gives 44, 256 gives 0 and -1 gives 255. An
  // unreadable count is 0.
  const struct { const char* count; int sites; } cases[] = {
    {"300", 44}, {"256", 0}, {"-1", 255}, {"0x10", 16}, {"$FF", 255}, {"drei", 0},
  };
  for (const auto& c : cases) {
    Load(std::string("[Orte]\nAnzahl=") + c.count + "\n[Schnittpunkte]\nAnzahl=" + c.count);
    EXPECT_EQ(SiteCount, c.sites) << c.count;
    EXPECT_EQ(CandidateCount, c.sites) << c.count;
  }
}

TEST(ReadMapFile, MissingKeysAndKeysBeyondTheCount)
{
  // The keys for site 4 lie beyond the count of 3 and must leave its slot at 0, while the
  // unreadable w2 and the absent A1_y read as 0 within the count.
  Load("[Orte]\nAnzahl=3\nA1_x=5\nA4_x=9\n[Gewichte]\nw4=2\nw2=zwei\n");
  ASSERT_EQ(SiteCount, 3);
  EXPECT_EQ(Sites[1].x, 5);
  EXPECT_EQ(Sites[1].y, 0);
  EXPECT_EQ(Sites[2].w, 0);
  EXPECT_EQ(Sites[3].kind, 0);
  EXPECT_EQ(Sites[4].x, 0);
  EXPECT_EQ(Sites[4].w, 0);
}

TEST(ReadMapFile, MissingDescriptionIsAnEmptyMap)
{
  TWorkDir dir;
  ResetProblem();
  ReadMapFile("fehlt");
  EXPECT_EQ(SiteCount, 0);
  EXPECT_EQ(CandidateCount, 0);
}

TEST(ReadMapFile, WrongSeparatorReadsAsZero)
{
  {
    const TSeparator comma(',');
    // With the comma in force "1.5" is unreadable and gives 0, not 1, and "1,5" gives 1.5.
    Load("[Orte]\nAnzahl=1\nA1_x=1.5\nA1_y=1,5\n");
  }
  EXPECT_EQ(Sites[1].x, 0);
  EXPECT_EQ(Sites[1].y, 1.5);
}

TEST(ReadMapFile, NamesAreUtf8InThePath)
{
  TWorkDir dir;
  dir.Write("maps/München.ini", "[Orte]\nAnzahl=4\n");
  ResetProblem();
  ReadMapFile("München");
  EXPECT_EQ(SiteCount, 4);
}
