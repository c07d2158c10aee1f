// "Warum hier?" and the weight's range as mapmaker warum and mapmaker gewicht print them
// for maps whose numbers are decimals, where a computation on the binary doubles would
// answer differently.
#include <filesystem>
#include <gtest/gtest.h>

#include "mapdata/file_access.h"
#include "mapmaker_run.h"
#include "named_case.h"
#include "work_dir.h"

namespace {

// Six sites with quarters, a negative weight and boxes wider than high. The exact minimum
// is the candidate (4.2 / 3.35) = (21/5, 67/20); as binary doubles f there seems to fall
// along (-1 / -1).
const char* const Quarters =
  "[Karte]\nTitel=Viertel\n[Orte]\nAnzahl=6\n"
  "A1_x=7\nA1_y=875E-2\nA1_gauge=2\nA1_gauge_x=3\nA1_gauge_y=2\n"
  "A2_x=3\nA2_y=275E-2\nA2_gauge=2\nA2_gauge_x=1\nA2_gauge_y=1\n"
  "A3_x=475E-2\nA3_y=225E-2\nA3_gauge=1\nA3_gauge_x=1\nA3_gauge_y=2\n"
  "A4_x=7\nA4_y=25E-1\nA4_gauge=1\nA4_gauge_x=1\nA4_gauge_y=1\n"
  "A5_x=3\nA5_y=375E-2\nA5_gauge=1\nA5_gauge_x=3\nA5_gauge_y=1\n"
  "A6_x=3\nA6_y=825E-2\nA6_gauge=1\nA6_gauge_x=2\nA6_gauge_y=1\n"
  "[Gewichte]\nw1=-1\nw2=15E-1\nw3=15E-1\nw4=1\nw5=15E-1\nw6=1\n";

// Sites in tenths, A1 weighing 0.3; every candidate is a short decimal.
const char* const Tenths =
  "[Karte]\nTitel=Zehntel\n[Orte]\nAnzahl=4\n"
  "A1_x=12E-1\nA1_y=34E-1\nA1_gauge=2\nA1_gauge_x=1\nA1_gauge_y=1\n"
  "A2_x=45E-1\nA2_y=21E-1\nA2_gauge=2\nA2_gauge_x=1\nA2_gauge_y=1\n"
  "A3_x=27E-1\nA3_y=63E-1\nA3_gauge=1\nA3_gauge_x=1\nA3_gauge_y=1\n"
  "A4_x=66E-1\nA4_y=48E-1\nA4_gauge=2\nA4_gauge_x=1\nA4_gauge_y=1\n"
  "[Gewichte]\nw1=3E-1\nw2=1\nw3=12E-1\nw4=7E-1\n";

// Two diamonds of one weight on a horizontal: f is 4 at both, so the two candidates are
// minimal together at A1's weight 1 and at no other.
const char* const Tie =
  "[Karte]\nTitel=Gleichstand\n[Orte]\nAnzahl=2\n"
  "A1_x=1\nA1_y=1\nA1_gauge=2\nA1_gauge_x=1\nA1_gauge_y=1\n"
  "A2_x=5\nA2_y=1\nA2_gauge=2\nA2_gauge_x=1\nA2_gauge_y=1\n"
  "[Gewichte]\nw1=1\nw2=1\n";

// Boxes whose diagonals are parallel as the decimals 0.3 : 0.75 = 0.8 : 2, though not as
// the binary doubles of these numbers.
const char* const ParallelAsDecimals =
  "[Karte]\nTitel=Parallel\n[Orte]\nAnzahl=2\n"
  "A1_x=1\nA1_y=1\nA1_gauge=1\nA1_gauge_x=3E-1\nA1_gauge_y=75E-2\n"
  "A2_x=5\nA2_y=4\nA2_gauge=1\nA2_gauge_x=8E-1\nA2_gauge_y=2\n"
  "[Gewichte]\nw1=1\nw2=1\n";

// A working directory with the source built into maps/ and the shipped maps beside it.
class TeachingAnswers : public testing::Test {
protected:
  void Build(const std::string& name, const char* source)
  {
    dir_.Write(name + ".ini", source);
    std::filesystem::create_directories("maps");
    const TRun built = RunMapmaker({"build", QString::fromStdString(name + ".ini"), "maps"});
    ASSERT_EQ(built.status, 0) << built.err;
  }

  void Ship(const std::string& name)
  {
    const std::optional<std::string> shipped = ReadFileBytes(RUN_DIR "/maps/" + name + ".ini");
    ASSERT_TRUE(shipped);
    dir_.Write("maps/" + name + ".ini", *shipped);
  }

  TWorkDir dir_;
};

std::vector<std::string> Lines(const std::string& text)
{
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1)
    lines.push_back(text.substr(from, end - from));
  return lines;
}

} // namespace

// The point may be typed in each of the forms a user writes; the proof is the same, and
// on the exact numbers no direction falls.
TEST_F(TeachingAnswers, WarumFindsTheExactMinimumAMinimumInEveryForm)
{
  ASSERT_NO_FATAL_FAILURE(Build("viertel", Quarters));
  const std::pair<const char*, const char*> forms[] = {{"42E-1", "335E-2"}, {"4,2", "3,35"}, {"21/5", "67/20"}};
  std::string first;
  for (const auto& [x, y] : forms) {
    SCOPED_TRACE(std::string(x) + " " + y);
    const TRun run = RunMapmaker({"warum", "viertel", x, y});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 22u) << run.out;
    EXPECT_EQ(lines[1], "(1 / 0)      4/3");
    EXPECT_EQ(lines[4], "(1 / 1)      37/12");
    EXPECT_EQ(lines[14], "(-1 / -1)    7/6");
    for (std::size_t k = 1; k + 1 < lines.size(); ++k)
      EXPECT_NE(lines[k][lines[k].rfind(' ') + 1], '-') << lines[k];
    EXPECT_EQ(lines.back(), "In keiner Richtung fällt f: X ist ein lokales Minimum");
    if (first.empty())
      first = run.out;
    EXPECT_EQ(run.out, first);
  }
  // The binary doubles of 4.2 and 3.35 lie a hair beside the crossing, inside a cell
  // where f falls: what a proof on the stored doubles would have said.
  const TRun beside = RunMapmaker({"warum", "viertel", "4.20000000000000017763568394002504646778106689453125",
                                   "3.350000000000000088817841970012523233890533447265625"});
  EXPECT_EQ(Lines(beside.out).back(),
            "f fällt am steilsten in Richtung d = (-1 / -1): f(X + t·d) = f(X) - 37/12·t für kleine t ≥ 0");
}

// Breakpoints, stay interval and values all keep to the data's tenths and hundredths.
TEST_F(TeachingAnswers, GewichtOfATenthIsInTenths)
{
  ASSERT_NO_FATAL_FAILURE(Build("zehntel", Tenths));
  const TRun run = RunMapmaker({"gewicht", "zehntel", "1"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "Gewicht von A1: w = 0.3\n"
            "Die minimalen Schnittpunkte bleiben minimal für -0.3 ≤ w ≤ 0.9.\n"
            "w ≤ -2.4: f* = 11.94 + 8·w an P12 (4.5 / 8.1)\n"
            "-2.4 ≤ w ≤ -1.7: f* = 9.54 + 7·w an P18 (6.9 / 2.1)\n"
            "-1.7 ≤ w ≤ -1.35: f* = 9.03 + 6.7·w an P14 (6.6 / 2.1)\n"
            "-1.35 ≤ w ≤ -0.3: f* = 6.33 + 4.7·w an P11 (4.5 / 4.8)\n"
            "-0.3 ≤ w ≤ 0.9: f* = 6.24 + 4.4·w an P10 (4.5 / 4.5)\n"
            "0.9 ≤ w ≤ 1.7: f* = 7.23 + 3.3·w an P9 (4.5 / 3.4)\n"
            "w ≥ 1.7: f* = 12.84 + 0·w an P3 (1.2 / 3.4)\n"
            "Grau, w ≤ -2.9: Die Summe aller Gewichte ist für w = -2.9 gleich 0 und darunter "
            "kleiner als 0; das Programm nennt dann kein Minimum.\n"
            "Rot, w < -2.3: Die Zielfunktion fällt in Richtung (1.00 / 1.00) ohne Grenze, die "
            "Karte hat kein Minimum\n");
}

// On the shipped map the two candidates on one line of A2's weight are one piece.
TEST_F(TeachingAnswers, GewichtNamesEveryCandidateOfAPiece)
{
  ASSERT_NO_FATAL_FAILURE(Ship("gemischt"));
  const TRun run = RunMapmaker({"gewicht", "gemischt", "2"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("\n-2.5 ≤ w ≤ -1.5: f* = 13.5 + 8·w an P2 (2 / 7), P6 (4 / 9)\n"), std::string::npos)
    << run.out;
  // The grey region's edge is where the sum is 0; below it the sum is no one number.
  EXPECT_NE(run.out.find("\nGrau, w ≤ -3.5: Die Summe aller Gewichte ist für w = -3.5 gleich 0 und "
                         "darunter kleiner als 0; das Programm nennt dann kein Minimum.\n"),
            std::string::npos)
    << run.out;
}

TEST_F(TeachingAnswers, GewichtOfATieStaysAtOneWeight)
{
  ASSERT_NO_FATAL_FAILURE(Build("gleich", Tie));
  const TRun run = RunMapmaker({"gewicht", "gleich", "1"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "Gewicht von A1: w = 1\n"
            "Die minimalen Schnittpunkte bleiben minimal nur für w = 1.\n"
            "w ≤ 1: f* = 0 + 4·w an P2 (5 / 1)\n"
            "w ≥ 1: f* = 4 + 0·w an P1 (1 / 1)\n"
            "Grau, w ≤ -1: Die Summe aller Gewichte ist für w = -1 gleich 0 und darunter "
            "kleiner als 0; das Programm nennt dann kein Minimum.\n"
            "Rot, w < -1: Die Zielfunktion fällt in Richtung (1.00 / 0.00) ohne Grenze, die "
            "Karte hat kein Minimum\n");
}

// Lines parallel as decimals have no crossing, whatever their doubles' products say.
TEST_F(TeachingAnswers, GewichtOnBoxesParallelAsDecimals)
{
  ASSERT_NO_FATAL_FAILURE(Build("parallel", ParallelAsDecimals));
  const TRun run = RunMapmaker({"gewicht", "parallel", "1"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
}

TEST_F(TeachingAnswers, WarumTakesAPointInDecimals)
{
  ASSERT_NO_FATAL_FAILURE(Ship("kasten"));
  const TRun run = RunMapmaker({"warum", "kasten", "2.25", "7.25"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "Richtung d   f'(X; d)\n"
                     "(1 / 1)      -1.5\n"
                     "(-1 / 1)     5.5\n"
                     "(-1 / -1)    1.5\n"
                     "(1 / -1)     -5.5\n"
                     "f fällt am steilsten in Richtung d = (1 / -1): f(X + t·d) = f(X) - 5.5·t "
                     "für kleine t ≥ 0\n");
}

namespace {

struct TRefusedCase : TNamedCase {
  QStringList arguments;
  const char* err;
};

class TeachingAnswersRefuse : public testing::TestWithParam<TRefusedCase> {};

} // namespace

// Nothing is printed but the reason, and the status is 1.
TEST_P(TeachingAnswersRefuse, WithStatus1AndTheReason)
{
  TWorkDir dir;
  const std::optional<std::string> shipped = ReadFileBytes(RUN_DIR "/maps/kasten.ini");
  ASSERT_TRUE(shipped);
  dir.Write("maps/kasten.ini", *shipped);
  const TRun run = RunMapmaker(GetParam().arguments);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, GetParam().err);
}

INSTANTIATE_TEST_SUITE_P(
  TeachingAnswers, TeachingAnswersRefuse,
  testing::Values(
    TRefusedCase{{"ANumberWithALetter"},
                 {"warum", "kasten", "2.25x", "7"},
                 "Der Wert „2.25x“ von X ist keine Zahl; erlaubt sind ganze Zahlen, Dezimalzahlen "
                 "mit Punkt oder Komma wie 2.25 und 2,25, die Form 225E-2 und Brüche wie 9/4.\n"},
    TRefusedCase{{"AFractionWithoutDenominator"},
                 {"warum", "kasten", "2", "9/"},
                 "Der Wert „9/“ von Y ist keine Zahl; erlaubt sind ganze Zahlen, Dezimalzahlen "
                 "mit Punkt oder Komma wie 2.25 und 2,25, die Form 225E-2 und Brüche wie 9/4.\n"},
    TRefusedCase{{"ASiteBeyondTheMaps"},
                 {"gewicht", "kasten", "5"},
                 "Die Karte kasten hat keinen Ort A5, nur A1 bis A4.\n"},
    TRefusedCase{{"SiteZero"},
                 {"gewicht", "kasten", "0"},
                 "Die Karte kasten hat keinen Ort A0, nur A1 bis A4.\n"},
    TRefusedCase{{"ASiteNumberWithDecimals"},
                 {"gewicht", "kasten", "1.5"},
                 "Die Karte kasten hat keinen Ort A1.5, nur A1 bis A4.\n"},
    TRefusedCase{{"AMissingMap"},
                 {"gewicht", "fehlt", "1"},
                 "Datei maps/fehlt.ini kann nicht geöffnet werden.\n"}),
  CaseName);

// On the lake the proof at the shore point lists the edge's directions and the ones into
// the water, and calls it the minimum among the allowed points; in the water there is no
// proof, only that the point is not allowed.
TEST_F(TeachingAnswers, WarumOnTheShoreOfTheShippedLake)
{
  ASSERT_NO_FATAL_FAILURE(Ship("see"));
  const TRun run = RunMapmaker({"warum", "see", "5", "6,8"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "Richtung d   f'(X; d)\n"
                     "(1 / 0)      1.5        verboten\n"
                     "(5 / 1)      8          Kante\n"
                     "(0 / 1)      0.5\n"
                     "(-1 / 0)     1.5\n"
                     "(-5 / -1)    7          Kante\n"
                     "(0 / -1)     -0.5       verboten\n"
                     "In keiner erlaubten Richtung fällt f: X ist ein Minimum unter den erlaubten "
                     "Punkten\n");
  EXPECT_EQ(RunMapmaker({"warum", "see", "5", "4.5"}).out,
            "Richtung d   f'(X; d)\nX liegt im Sperrgebiet 1 und ist nicht erlaubt\n");
}

// The weight's range on the lake runs over the restricted candidates: the shore point is
// a piece of the envelope, the point in the water none.
TEST_F(TeachingAnswers, GewichtOnTheLakeRunsOverTheAllowedCandidates)
{
  ASSERT_NO_FATAL_FAILURE(Ship("see"));
  const TRun run = RunMapmaker({"gewicht", "see", "2"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("\n2 ≤ w ≤ 23/9: f* = 41.9 + 6.3·w an P10 (5 / 6.8)\n"), std::string::npos)
    << run.out;
  EXPECT_EQ(run.out.find("(5 / 4.5)"), std::string::npos) << run.out;
}
