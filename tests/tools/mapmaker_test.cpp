// The tool run as map authors and the build run it: exit status, standard output and
// standard error.
#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>
#ifndef _WIN32
#include "file_size_limit.h"
#endif

#include "mapdata/file_access.h"
#include "mapmaker_run.h"
#include "program_run.h"
#include "tools/map_source.h"
#include "ui/builtin_pictures.h"
#include "work_dir.h"

namespace {

const std::string Header = "       X       |  f(X)\n---------------+--------\n";

const char* const Source =
  "[Karte]\nTitel=Zwei\n[Orte]\nAnzahl=2\n"
  "A1_x=1\nA1_y=1\nA1_gauge=2\nA1_gauge_x=1\nA1_gauge_y=1\n"
  "A2_x=3\nA2_y=2\nA2_gauge=2\nA2_gauge_x=1\nA2_gauge_y=1\n"
  "[Gewichte]\nw1=2\nw2=1\n";

} // namespace

TEST(Mapmaker, ShowPrintsTheMinimaWithTheLocalesSeparator)
{
  TWorkDir dir;
  dir.Write("maps/k.ini", "[Orte]\nAnzahl=1\nA1_x=1\nA1_y=1\nA1_gauge=2\nA1_gauge_x=1\n"
                          "A1_gauge_y=1\n[Gewichte]\nw1=1\n[Schnittpunkte]\nAnzahl=1\n"
                          "P1_x=1\nP1_y=1\n");
  const TRun point = RunMapmaker({"show", "k"});
  EXPECT_EQ(point.status, 0);
  EXPECT_EQ(point.out, Header + " (1.00 / 1.00) | 0.00\nMinimum: P1 (1.00 / 1.00)\n");
  const TRun comma = RunMapmaker({"show", "k"}, ',');
  EXPECT_EQ(comma.out, Header + " (1,00 / 1,00) | 0,00\nMinimum: P1 (1,00 / 1,00)\n");
}

TEST(Mapmaker, ShowReportsAFailureWithTheErrorBoxText)
{
  TWorkDir dir;
  dir.Write("maps/k.ini", "[Orte]\nAnzahl=1\nA1_gauge=1\n[Gewichte]\nw1=1\n"
                          "[Schnittpunkte]\nAnzahl=1\nP1_x=2\n");
  const TRun run = RunMapmaker({"show", "k"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, Header);
  EXPECT_EQ(run.err, "Gleitkommadivision durch Null.\n");
}

// A wide diamond: at (1 / 0) f = x/2 + |y| falls only towards the site.
TEST(Mapmaker, WarumPrintsTheProofWithTheLocalesSeparator)
{
  TWorkDir dir;
  dir.Write("maps/k.ini", "[Orte]\nAnzahl=1\nA1_x=0\nA1_y=0\nA1_gauge=2\nA1_gauge_x=2\n"
                          "A1_gauge_y=1\n[Gewichte]\nw1=1\n");
  const TRun run = RunMapmaker({"warum", "k", "1", "0"}, ',');
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "Richtung d   f'(X; d)\n"
                     "(1 / 0)      0,5\n"
                     "(0 / 1)      1\n"
                     "(-1 / 0)     -0,5\n"
                     "(0 / -1)     1\n"
                     "f fällt am steilsten in Richtung d = (-1 / 0): f(X + t·d) = f(X) - 0,5·t "
                     "für kleine t ≥ 0 (d hat die Länge 1)\n");
  EXPECT_EQ(RunMapmaker({"warum", "k", "5E-1", "0"}).out.find("(1 / 0)      0.5\n"), 22u);
}

TEST(Mapmaker, WarumRefusesBadInput)
{
  TWorkDir dir;
  dir.Write("maps/k.ini", "[Orte]\nAnzahl=1\nA1_gauge=2\nA1_gauge_x=1\nA1_gauge_y=1\n");
  dir.Write("maps/f.ini", "[Orte]\nAnzahl=1\nA1_gauge=3\nA1_gauge_x=1\nA1_gauge_y=1\n");
  const struct { QStringList arguments; const char* err; } cases[] = {
    {{"warum", "k", "4.5.1", "0"},
     "Der Wert „4.5.1“ von X ist keine Zahl; erlaubt sind ganze Zahlen, Dezimalzahlen mit "
     "Punkt oder Komma wie 2.25 und 2,25, die Form 225E-2 und Brüche wie 9/4.\n"},
    {{"warum", "k", "0", "1/0"},
     "Der Wert „1/0“ von Y ist keine Zahl; erlaubt sind ganze Zahlen, Dezimalzahlen mit "
     "Punkt oder Komma wie 2.25 und 2,25, die Form 225E-2 und Brüche wie 9/4.\n"},
    {{"warum", "fehlt", "0", "0"}, "Datei maps/fehlt.ini kann nicht geöffnet werden.\n"},
    {{"warum", "f", "0", "0"},
     "Die Gauge-Art A1_gauge = 3 ist weder 1 (Kasten) noch 2 (Raute)\n"},
  };
  for (const auto& c : cases) {
    const TRun run = RunMapmaker(c.arguments);
    EXPECT_EQ(run.status, 1) << c.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
  }
}

TEST(Mapmaker, BuildWritesTheMapOrLeavesTheOldOne)
{
  TWorkDir dir;
  dir.Write("k.ini", Source);
  dir.Write("maps/k.ini", "alt");
  std::string refused = Source;
  refused.replace(refused.find("A2_gauge=2"), 10, "A2_gauge=5");
  dir.Write("q/k.ini", refused);

  const TRun failed = RunMapmaker({"build", "q/k.ini", "maps"});
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.err, "q/k.ini: Die Gauge-Art A2_gauge = 5 ist weder 1 (Kasten) noch 2 "
                        "(Raute)\n");
  EXPECT_EQ(ReadFileBytes("maps/k.ini"), "alt");
  EXPECT_FALSE(std::filesystem::exists("maps/k.bmp"));

  const TRun built = RunMapmaker({"build", "k.ini", "maps"});
  EXPECT_EQ(built.status, 0);
  EXPECT_EQ(built.err, "");
  EXPECT_EQ(RunMapmaker({"show", "k"}).out,
            Header + " (1.00 / 1.00) | 3.00\n (1.00 / 2.00) | 4.00\n"
                     " (3.00 / 1.00) | 5.00\n (3.00 / 2.00) | 6.00\n"
                     "Minimum: P1 (1.00 / 1.00)\n");
}

// The description and the picture are made before either is written: a site without a
// pixel is refused before anything is written, and a picture the disk cannot take
// leaves the old map as it was.
TEST(Mapmaker, BuildWritesNeitherFileWhenOneFails)
{
  TWorkDir dir;
  std::filesystem::create_directory("maps");
  std::string distant = Source;
  distant.replace(distant.find("A1_x=1"), 6, "A1_x=1E10");
  dir.Write("k.ini", distant);
  const TRun refused = RunMapmaker({"build", "k.ini", "maps"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "k.ini: A1 liegt außerhalb jeder Bildzeile.\n");
  EXPECT_FALSE(std::filesystem::exists("maps/k.ini"));
  EXPECT_FALSE(std::filesystem::exists("maps/k.bmp"));
#ifndef _WIN32
  dir.Write("k.ini", Source);
  dir.Write("maps/k.ini", "alt");
  {
    // Room for the description, not for the picture.
    const TFileSizeLimit full(100000);
    const TRun cut = RunMapmaker({"build", "k.ini", "maps"});
    EXPECT_EQ(cut.status, 1);
    EXPECT_EQ(cut.err, "k.ini: Datei maps/k.bmp kann nicht erstellt werden.\n");
  }
  EXPECT_EQ(ReadFileBytes("maps/k.ini"), "alt");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("maps"), {}), 1);
#endif
}

// The picture font is the one the tool carries: with none of the machine's fonts to be
// found (on Linux an empty font configuration; the Wine prefix of the Windows suite has
// no Liberation fonts), a shipped source builds to the shipped map. Windows draws the
// glyphs with its own rasteriser, so there the picture is only checked to be written.
TEST(Mapmaker, BuildNeedsNoneOfTheMachinesFonts)
{
  TWorkDir dir;
  std::filesystem::create_directory("maps");
#ifndef _WIN32
  dir.Write("no-fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
  qputenv("FONTCONFIG_FILE", QByteArray::fromStdString((dir.path() / "no-fonts.conf").string()));
#endif
  const TRun run = RunMapmaker({"build", DATA_MAPS "/kasten.ini", "maps"});
  qunsetenv("FONTCONFIG_FILE");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(ReadFileBytes("maps/kasten.ini"), ReadFileBytes(RUN_DIR "/maps/kasten.ini"));
#ifdef _WIN32
  EXPECT_TRUE(std::filesystem::exists("maps/kasten.bmp"));
#else
  EXPECT_TRUE(ReadFileBytes("maps/kasten.bmp") == ReadFileBytes(RUN_DIR "/maps/kasten.bmp"));
#endif
}

TEST(Mapmaker, BuildWarnsForARoundedCandidate)
{
  TWorkDir dir;
  std::filesystem::create_directory("maps");
  dir.Write("k.ini", "[Karte]\nTitel=Drittel\n[Orte]\nAnzahl=2\n"
                     "A1_x=0\nA1_y=0\nA1_gauge=1\nA1_gauge_x=1\nA1_gauge_y=1\n"
                     "A2_x=1\nA2_y=0\nA2_gauge=1\nA2_gauge_x=2\nA2_gauge_y=1\n"
                     "[Gewichte]\nw1=1\nw2=1\n");
  const TRun run = RunMapmaker({"build", "k.ini", "maps"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.err.find("k.ini: Warnung: Der Schnittpunkt P4 (0.33 / -0.33) lässt sich "
                         "nicht exakt schreiben"),
            std::string::npos)
    << run.err;
  EXPECT_TRUE(std::filesystem::exists("maps/k.bmp"));
}

TEST(Mapmaker, PinAndIconAreTheBuiltInPictures)
{
  TWorkDir dir;
  EXPECT_EQ(RunMapmaker({"pin", "cursor.bmp"}).status, 0);
  EXPECT_EQ(RunMapmaker({"icon", "symbol.png"}).status, 0);
  EXPECT_EQ(QImage("cursor.bmp").convertToFormat(QImage::Format_RGB32), BuiltInPin());
  EXPECT_EQ(QImage("symbol.png").convertToFormat(QImage::Format_RGB32), WindowIcon());
}

TEST(Mapmaker, WrongWordsGiveTheUsage)
{
  for (const QStringList& arguments :
       {QStringList{}, QStringList{"zeige", "k"}, QStringList{"build", "k.ini"},
        QStringList{"warum", "k", "1"}, QStringList{"blatt", "k.ini"}}) {
    const TRun run = RunMapmaker(arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.rfind("Aufruf: mapmaker show NAME", 0), 0u) << run.err;
  }
}

namespace {

// The output of one of poppler's tools on the file, "" when it fails.
std::string Poppler(const QString& tool, const QStringList& arguments)
{
  QProcess process;
  if (!RunToEnd(process, tool, arguments, QIODevice::ReadOnly | QIODevice::Text))
    return "";
  return process.readAllStandardOutput().toStdString();
}

// The text of one page, each run of blanks and line ends one blank, with one at each
// end, so that a line is found as " " + its words + " ".
std::string Words(const std::string& text)
{
  return (" " + QString::fromStdString(text).simplified() + " ").toStdString();
}

std::string PageWords(const std::string& pdf, int page)
{
  const QString number = QString::number(page);
  return Words(
    Poppler(PDFTOTEXT_PATH,
            {"-layout", "-f", number, "-l", number, QString::fromStdString(pdf), "-"}));
}

std::vector<std::string> Lines(const std::string& text)
{
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1)
    lines.push_back(text.substr(from, end - from));
  return lines;
}

// The value of the key in the built description, in the form it is written.
std::string DescriptionValue(const std::string& description, const std::string& key)
{
  const std::size_t at = description.find("\n" + key + "=");
  if (at == std::string::npos)
    return "";
  const std::size_t from = at + key.size() + 2;
  return description.substr(from, description.find('\r', from) - from);
}

// The worksheet of the source against what the tool says of the same map built: page 1
// holds the title, every site and the question but nothing of the solution, page 2 every
// line that mapmaker show prints for the built map and, where it has a minimum, every
// line that mapmaker warum prints at the first minimal candidate.
void ExpectWorksheet(const std::string& source, char separator)
{
  std::filesystem::create_directories("maps");
  const std::string name = std::filesystem::path(source).stem().string();
  const std::string pdf = name + ".pdf";
  const TRun sheet =
    RunMapmaker({"blatt", QString::fromStdString(source), QString::fromStdString(pdf)}, separator);
  ASSERT_EQ(sheet.status, 0) << sheet.err;
  EXPECT_EQ(sheet.err, "");
  ASSERT_EQ(RunMapmaker({"build", QString::fromStdString(source), "maps"}).status, 0);
  const TRun show = RunMapmaker({"show", QString::fromStdString(name)}, separator);
  ASSERT_EQ(show.status, 0);

  const TMapSource map = ReadMapSource(source);
  const std::string info = Poppler(PDFINFO_PATH, {QString::fromStdString(pdf)});
  EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Title:           " + map.title + "\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Creator:         Vadoredizavoz\n"), std::string::npos) << info;

  const std::string task = PageWords(pdf, 1);
  EXPECT_NE(task.find(Words(map.title)), std::string::npos) << task;
  // On a map with regions the question asks for the minimum outside them.
  EXPECT_NE(task.find(map.regions.empty() ? " Wo liegt das Minimum von f? Begründen Sie. "
                                          : " Wo liegt das Minimum von f, wenn "),
            std::string::npos)
    << task;
  for (int i = 1; i <= int(map.sites.size()); ++i)
    EXPECT_NE(task.find(" A" + std::to_string(i) + " "), std::string::npos) << i << task;
  // No line of the listing, no candidate's point and no minimum.
  EXPECT_EQ(task.find('|'), std::string::npos) << task;
  EXPECT_EQ(task.find(" / "), std::string::npos) << task;
  EXPECT_EQ(task.find("Minimum:"), std::string::npos) << task;
  EXPECT_EQ(task.find("Beweis"), std::string::npos) << task;
  EXPECT_EQ(task.find("Richtung"), std::string::npos) << task;

  const std::string solution = PageWords(pdf, 2);
  EXPECT_NE(solution.find(Words(map.title)), std::string::npos) << solution;
  // A listing too long for the page at a readable size keeps the candidates far from the
  // minimum as their number and value ("P17 34,00"); the header's two lines come first.
  const std::vector<std::string> shown = Lines(show.out);
  for (std::size_t k = 0; k < shown.size(); ++k) {
    const std::size_t bar = shown[k].find(" | ");
    // Appended piece by piece: GCC 12 warns falsely on "P" + a temporary string.
    std::string compact = shown[k];
    if (bar != std::string::npos && k >= 2) {
      compact = "P";
      compact += std::to_string(k - 1);
      compact += ' ';
      compact += shown[k].substr(bar + 3);
    }
    EXPECT_TRUE(solution.find(Words(shown[k])) != std::string::npos ||
                solution.find(Words(compact)) != std::string::npos)
      << shown[k];
  }

  const std::size_t minimum = show.out.find("Minimum: P");
  if (minimum == std::string::npos)
    return;
  const std::string j = std::to_string(std::stoi(show.out.substr(minimum + 10)));
  const std::string description = ReadFileBytes("maps/" + name + ".ini").value_or("");
  const auto value = [&](const char* axis) {
    return QString::fromStdString(DescriptionValue(description, "P" + j + axis));
  };
  const TRun why = RunMapmaker({"warum", QString::fromStdString(name), value("_x"), value("_y")},
                               separator);
  ASSERT_EQ(why.status, 0) << why.err;
  EXPECT_NE(solution.find(" Beweis am Minimum P" + j + " "), std::string::npos) << solution;
  for (const std::string& line : Lines(why.out))
    EXPECT_NE(solution.find(Words(line)), std::string::npos) << line;
}

} // namespace

TEST(Mapmaker, BlattWritesTheTaskAndTheSolutionOfEveryShippedMap)
{
  TWorkDir dir;
  const std::optional<std::string> catalogue = ReadFileBytes(DATA_MAPS "/index.txt");
  ASSERT_TRUE(catalogue);
  for (std::string name : Lines(*catalogue)) {
    name.erase(name.find_last_not_of('\r') + 1);
    SCOPED_TRACE(name);
    ExpectWorksheet(DATA_MAPS "/" + name + ".ini", '.');
  }
}

TEST(Mapmaker, BlattPrintsTheNumbersWithTheLocalesSeparator)
{
  TWorkDir dir;
  dir.Write("k.ini", Source);
  ExpectWorksheet("k.ini", ',');
  EXPECT_NE(PageWords("k.pdf", 2).find(" Minimum: P1 (1,00 / 1,00) "), std::string::npos);
}

// A source that cannot be built gets the refusal mapmaker build gives it, and the file
// named stays as it was; one that cannot be written is never left half written.
TEST(Mapmaker, BlattRefusesWhatBuildRefusesAndWritesNothing)
{
  TWorkDir dir;
  std::filesystem::create_directory("maps");
  std::string kind = Source;
  kind.replace(kind.find("A2_gauge=2"), 10, "A2_gauge=5");
  std::string outside = Source;
  outside.replace(outside.find("w2=1"), 4, "w2=3");
  outside.replace(outside.find("A2_x=3"), 6, "A2_x=12");
  for (const std::string& refused : {kind, outside}) {
    dir.Write("q.ini", refused);
    dir.Write("alt.pdf", "alt");
    const TRun sheet = RunMapmaker({"blatt", "q.ini", "alt.pdf"});
    const TRun build = RunMapmaker({"build", "q.ini", "maps"});
    EXPECT_EQ(sheet.status, 1);
    EXPECT_EQ(build.status, 1);
    EXPECT_EQ(sheet.err, build.err);
    EXPECT_EQ(ReadFileBytes("alt.pdf"), "alt");
    EXPECT_EQ(RunMapmaker({"blatt", "q.ini", "neu.pdf"}).status, 1);
    EXPECT_FALSE(std::filesystem::exists("neu.pdf"));
  }
  dir.Write("k.ini", Source);
  std::filesystem::create_directory("ordner.pdf");
  const TRun folder = RunMapmaker({"blatt", "k.ini", "ordner.pdf"});
  EXPECT_EQ(folder.status, 1);
  EXPECT_EQ(folder.err, "k.ini: Datei ordner.pdf kann nicht erstellt werden.\n");
  EXPECT_TRUE(std::filesystem::is_directory("ordner.pdf"));
#ifndef _WIN32
  dir.Write("alt.pdf", "alt");
  {
    const TFileSizeLimit full(1000);
    EXPECT_EQ(RunMapmaker({"blatt", "k.ini", "alt.pdf"}).status, 1);
  }
  EXPECT_EQ(ReadFileBytes("alt.pdf"), "alt");
#endif
}
