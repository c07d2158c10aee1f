#include "tools/map_source.h"

#include <gtest/gtest.h>

#include "decimal_separator.h"
#include "model/failure.h"
#include "work_dir.h"

namespace {

// One box site and one diamond site; "T\xe4ler" is "Täler" in Windows-1252.
const std::string GoodSource =
  "; Ein Kommentar\n[Karte]\nTitel=T\xe4ler\n[Orte]\nAnzahl=2\n"
  "A1_x=25E-1\nA1_y=-3\nA1_gauge=1\nA1_gauge_x=2\nA1_gauge_y=5E-1\n"
  "A2_x=7\nA2_y=8\nA2_gauge=2\nA2_gauge_x=1\nA2_gauge_y=1\n"
  "[Gewichte]\nw1=15E-1\nw2=-1\n";

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
  text.replace(text.find(from), from.size(), to);
  return text;
}

std::string ReadingFailure(const std::string& file)
{
  try {
    ReadMapSource(file);
  } catch (const TFailure& failure) {
    return failure.what();
  }
  return "(keine)";
}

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
  EXPECT_EQ(source.name, "tal");
  EXPECT_EQ(source.title, "Täler");
  ASSERT_EQ(source.sites.size(), 2u);
  const TSite& a = source.sites[0];
  EXPECT_EQ((std::vector<double>{a.x, a.y, a.w, double(a.kind), a.gx, a.gy}),
            (std::vector<double>{2.5, -3, 1.5, 1, 2, 0.5}));
  const TSite& b = source.sites[1];
  EXPECT_EQ((std::vector<double>{b.x, b.y, b.w, double(b.kind), b.gx, b.gy}),
            (std::vector<double>{7, 8, -1, 2, 1, 1}));
}

TEST(ReadMapSource, ReadsTheSameUnderEitherSeparator)
{
  TWorkDir dir;
  dir.Write("tal.ini", GoodSource);
  const TSite read = ReadMapSource("tal.ini").sites[0];
  const TSeparator comma(',');
  const TSite withComma = ReadMapSource("tal.ini").sites[0];
  EXPECT_EQ((std::vector<double>{read.x, read.y, read.w, read.gx, read.gy}),
            (std::vector<double>{withComma.x, withComma.y, withComma.w, withComma.gx,
                                 withComma.gy}));
}

TEST(ReadMapSource, RefusesWhatWouldNotMakeAMap)
{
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
  for (const auto& c : cases)
    EXPECT_EQ(FailureOf("tal.ini", Replaced(GoodSource, c.from, c.to)), c.message) << c.to;
}

TEST(ReadMapSource, NameOfOneToEightCharacters)
{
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
