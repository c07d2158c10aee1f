/*
 * Checks the way of the weights through the editable text: WeightsText writes the global weights
 * as lines, SaveWeightsText puts lines into temp.ini and ReadWeights takes the weights from there.
 * Apply joins the last two, in that order, and works in the current directory, so tests that use
 * it make a TWorkDir first. SetWeights replaces the whole global problem with sites that have
 * nothing but a weight.
 */
#include "mapdata/weights_text.h"

#include <gtest/gtest.h>

#include "decimal_separator.h"
#include "mapdata/file_access.h"
#include "model/failure.h"
#include "model/problem.h"
#include "work_dir.h"

using Lines = std::vector<std::string>;

namespace {

void SetWeights(std::initializer_list<double> weights)
{
  ResetProblem();
  for (double w : weights)
    Sites[++SiteCount].w = w;
}

// Saves the lines and reads them back as applying does.
void Apply(const Lines& lines)
{
  // If saving throws, reading is never reached, and the weights stay as they were.
  SaveWeightsText(lines);
  ReadWeights(".\\temp.ini");
}

} // namespace

TEST(WeightsText, ThreeDecimalsPerSite)
{
  SetWeights({1, 2.5, -0.0625});
  // -0.0625 lies exactly between two values of three decimals and is expected as -0.063, away from
  // zero.
  EXPECT_EQ(WeightsText(), (Lines{"[Gewichte]", "", " w1 = 1.000", " w2 = 2.500", " w3 = -0.063"}));
  SetWeights({});
  EXPECT_EQ(WeightsText(), (Lines{"[Gewichte]", ""}));
  const TSeparator comma(',');
  SetWeights({2.5});
  EXPECT_EQ(WeightsText()[2], " w1 = 2,500");
}

TEST(WeightsText, ScratchFileIsCp1252WithCrLf)
{
  TWorkDir dir;
  SaveWeightsText({"[Gewichte]", "; Größe", " w1 = 1.000"});
  EXPECT_EQ(ReadFileBytes("temp.ini"), "[Gewichte]\r\n; Gr\xF6\xDF" "e\r\n w1 = 1.000\r\n");
}

TEST(WeightsText, EditsAndWhatTheyChange)
{
  const struct { const char* edit; Lines lines; std::vector<double> weights; } cases[] = {
    {"unchanged", {"[Gewichte]", "", " w1 = 1.000", " w2 = 2.000", " w3 = 3.000"}, {1, 2, 3}},
    {"site 2 only", {"[Gewichte]", "", " w1 = 1.000", " w2 = 7.5", " w3 = 3.000"}, {1, 7.5, 3}},
    {"section deleted", {"", " w1 = 1.000", " w2 = 2.000"}, {0, 0, 0}},
    {"site beyond the count", {"[Gewichte]", "w1=1", "w2=2", "w3=3", "w9=4"}, {1, 2, 3}},
    {"reordered and misspelled", {"[gewichte]", "W3=3", "w1 =1", "wzwei=2"}, {1, 0, 3}},
    {"other separator", {"[Gewichte]", "w1=1,5", "w2=2", "w3=3"}, {0, 2, 3}},
  };
  for (const auto& c : cases) {
    TWorkDir dir;
    // The 9s differ from every expected weight, so a weight that was not touched shows up. A site
    // whose key is missing, misspelled or unreadable must become 0, not keep its 9.
    SetWeights({9, 9, 9});
    Apply(c.lines);
    EXPECT_EQ((std::vector<double>{Sites[1].w, Sites[2].w, Sites[3].w}), c.weights) << c.edit;
  }
}

TEST(WeightsText, ApplyingRoundsToTheShownDecimalsOnce)
{
  TWorkDir dir;
  SetWeights({1.23456, 2.0005});
  Apply(WeightsText());
  EXPECT_EQ(Sites[1].w, 1.235);
  EXPECT_EQ(Sites[2].w, 2.001);
  // The first pass turns 1.23456 into 1.235; the second writes " w1 = 1.235" and must read the
  // same double back, so repeated applying does not drift.
  Apply(WeightsText());
  EXPECT_EQ(Sites[1].w, 1.235);
}

TEST(WeightsText, FailedSaveChangesNoWeight)
{
  TWorkDir dir;
  // A directory named temp.ini makes creating the file fail.
  std::filesystem::create_directory("temp.ini");
  SetWeights({4});
  try {
    Apply({"[Gewichte]", "w1=1"});
    ADD_FAILURE() << "no failure";
  } catch (const TFailure& failure) {
    EXPECT_STREQ(failure.what(), "Datei temp.ini kann nicht erstellt werden");
  }
  EXPECT_EQ(Sites[1].w, 4);
}

TEST(WeightsText, ResetFromAMissingDescriptionZeroesTheWeights)
{
  TWorkDir dir;
  SetWeights({4, 5});
  // No such file exists in the fresh directory, so every weight reads as 0, but the sites
  // themselves remain.
  ReadWeights("maps\\.ini");
  EXPECT_EQ(Sites[1].w, 0);
  EXPECT_EQ(Sites[2].w, 0);
  EXPECT_EQ(SiteCount, 2);
}
