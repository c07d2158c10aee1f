/*
 * Runs ShowMap on small descriptions written into a temporary working directory and compares its
 * complete output, text and spacing included. Most tests go through Shown, which writes the map,
 * runs it and returns the text. The missing map and the failure call ShowMap directly, the one
 * because it has no file to write, the other because the partial output must outlive the
 * exception.
 */
#include "tools/show_map.h"

#include <gtest/gtest.h>
#include <sstream>

#include "decimal_separator.h"
#include "model/failure.h"
#include "work_dir.h"

namespace {

const std::string Header = "       X       |  f(X)\n---------------+--------\n";

// One diamond site at the origin and eight candidates; f is 1 at candidates 3 and 7.
const std::string Ties =
  "[Orte]\nAnzahl=1\nA1_x=0\nA1_y=0\nA1_gauge=2\nA1_gauge_x=1\nA1_gauge_y=1\n"
  "[Gewichte]\nw1=1\n"
  "[Schnittpunkte]\nAnzahl=8\nP1_x=1\nP1_y=1\nP2_x=2\nP2_y=0\nP3_x=1\nP3_y=0\n"
  "P4_x=3\nP4_y=3\nP5_x=2\nP5_y=2\nP6_x=0\nP6_y=2\nP7_x=0\nP7_y=1\nP8_x=-1\nP8_y=-1\n";

// The candidate (2 / 1) lies at distance 1 from both boxes, so f there equals w1 + w2, the very
// sum that decides the verdict. The weights are text so that a test can choose how a number is
// written, such as 15E-1.
std::string TwoBoxes(const std::string& w1, const std::string& w2)
{
  return "[Orte]\nAnzahl=2\nA1_x=1\nA1_y=1\nA1_gauge=1\nA1_gauge_x=1\nA1_gauge_y=1\n"
         "A2_x=3\nA2_y=1\nA2_gauge=1\nA2_gauge_x=1\nA2_gauge_y=1\n"
         "[Gewichte]\nw1=" + w1 + "\nw2=" + w2 + "\n"
         "[Schnittpunkte]\nAnzahl=1\nP1_x=2\nP1_y=1\n";
}

std::string Shown(const std::string& description)
{
  TWorkDir dir;
  dir.Write("maps/k.ini", description);
  std::ostringstream out;
  ShowMap("k", out);
  return out.str();
}

} // namespace

TEST(ShowMap, ListingThenTheVerdict)
{
  // With weight 1 at the origin f is |x| + |y|: 6 at (3 / 3), 2 at (-1 / -1). Both minima are
  // named, in the order of their numbers.
  EXPECT_EQ(Shown(Ties), Header +
                         " (1.00 / 1.00) | 2.00\n (2.00 / 0.00) | 2.00\n (1.00 / 0.00) | 1.00\n"
                         " (3.00 / 3.00) | 6.00\n (2.00 / 2.00) | 4.00\n (0.00 / 2.00) | 2.00\n"
                         " (0.00 / 1.00) | 1.00\n (-1.00 / -1.00) | 2.00\n"
                         "Minimum: P3 (1.00 / 0.00)\nMinimum: P7 (0.00 / 1.00)\n");
  // The sum is 1.5 - 3 = -1.5: the candidate is still listed with its value, but no minimum is
  // named.
  EXPECT_EQ(Shown(TwoBoxes("15E-1", "-3")),
            Header + " (2.00 / 1.00) | -1.50\n"
                     "Die Summe aller Gewichte ist mit -1.50 kleiner als 0, somit liegt das "
                     "Minima im Unendlichen.\n");
  EXPECT_EQ(Shown(TwoBoxes("2", "-2")),
            Header + " (2.00 / 1.00) | 0.00\n"
                     "Die Summe aller Gewichte ist gleich 0, somit kann keine Aussage über "
                     "ein Minima gegeben werden.\n");
}

TEST(ShowMap, AMissingDescriptionIsAnEmptyMap)
{
  TWorkDir dir;
  std::ostringstream out;
  ShowMap("fehlt", out);
  // Without sites the sum of the weights is 0, so the header is followed directly by the verdict
  // for a zero sum.
  EXPECT_EQ(out.str(), Header + "Die Summe aller Gewichte ist gleich 0, somit kann keine "
                                "Aussage über ein Minima gegeben werden.\n");
}

TEST(ShowMap, ShowsTheSeparatorOfTheLocale)
{
  // Set before Shown, so it holds for reading as well as printing; 15E-1 contains no separator and
  // still reads as 1.5.
  const TSeparator comma(',');
  const std::string shown = Shown(TwoBoxes("15E-1", "-3"));
  EXPECT_EQ(shown, Header + " (2,00 / 1,00) | -1,50\n"
                            "Die Summe aller Gewichte ist mit -1,50 kleiner als 0, somit "
                            "liegt das Minima im Unendlichen.\n");
}

TEST(ShowMap, AFailureComesAfterTheLinesMadeBeforeIt)
{
  // A huge weight: f is 0 at the site, candidate 1, and beyond a double at candidate 2.
  TWorkDir dir;
  // Candidate 2 is 8 away from the site, so f would be 8E308, while the largest double is about
  // 1.8E308.
  dir.Write("maps/k.ini",
            "[Orte]\nAnzahl=1\nA1_x=1\nA1_y=1\nA1_gauge=1\nA1_gauge_x=1\nA1_gauge_y=1\n"
            "[Gewichte]\nw1=1E308\n[Schnittpunkte]\nAnzahl=2\nP1_x=1\nP1_y=1\nP2_x=9\nP2_y=1\n");
  std::ostringstream out;
  try {
    ShowMap("k", out);
    // Without this a ShowMap that returned normally would skip the check of the message.
    ADD_FAILURE() << "no failure";
  } catch (const TFailure& failure) {
    EXPECT_STREQ(failure.what(), "Gleitkommaüberlauf");
  }
  EXPECT_EQ(out.str(), Header + " (1.00 / 1.00) | 0.00\n");
}
