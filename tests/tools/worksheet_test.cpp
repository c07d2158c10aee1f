// The worksheet as a teacher writes it with mapmaker blatt and hands it out: read back
// from the PDF by poppler's tools, as a reader of the printed pages would see it.
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>
#include <set>

#include "mapdata/file_access.h"
#include "model/problem.h"
#include "program_run.h"
#include "tools/map_source.h"
#include "tools/worksheet.h"
#include "work_dir.h"

namespace {

struct TRun {
  int status;
  std::string out;
  std::string err;
};

TRun RunMapmaker(const QStringList& arguments)
{
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("LC_ALL");
  environment.remove("LC_NUMERIC");
  environment.insert("LANG", "de_DE.UTF-8");
  process.setProcessEnvironment(environment);
  RunToEnd(process, MAPMAKER_PATH, arguments, QIODevice::ReadWrite | QIODevice::Text);
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardOutput().toStdString(),
          process.readAllStandardError().toStdString()};
}

std::string Pdftotext(const QStringList& arguments)
{
  QProcess process;
  if (!RunToEnd(process, PDFTOTEXT_PATH, arguments, QIODevice::ReadOnly | QIODevice::Text))
    return "";
  return process.readAllStandardOutput().toStdString();
}

// The page's text, each run of blanks one blank, with one at each end.
std::string PageWords(const std::string& pdf, int page)
{
  const QString number = QString::number(page);
  const QString text = QString::fromStdString(
    Pdftotext({"-layout", "-f", number, "-l", number, QString::fromStdString(pdf), "-"}));
  return (" " + text.simplified() + " ").toStdString();
}

// A word of a page where pdftotext -bbox puts it, in points.
struct TWord {
  QString text;
  double xMin, yMin, xMax, yMax;
};

std::vector<TWord> PageBoxes(const std::string& pdf, int page)
{
  const QString number = QString::number(page);
  const QString html = QString::fromStdString(
    Pdftotext({"-bbox", "-f", number, "-l", number, QString::fromStdString(pdf), "-"}));
  static const QRegularExpression word(
    R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  std::vector<TWord> words;
  for (const QRegularExpressionMatch& m : word.globalMatch(html))
    words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                     m.captured(3).toDouble(), m.captured(4).toDouble()});
  return words;
}

// The word nearest to the right of the word on its line (found by where it is: poppler
// lists a column of numbers as a block of its own), that text, or none.
const TWord* NextOnLine(const std::vector<TWord>& words, const TWord& word,
                        const QString& text = "")
{
  const TWord* next = nullptr;
  for (const TWord& other : words)
    if (std::abs(other.yMin - word.yMin) < 0.5 && other.xMin > word.xMax &&
        (text.isEmpty() || other.text == text) && (!next || other.xMin < next->xMin))
      next = &other;
  return next;
}

// A candidate's number where it begins a row of the listing: the next word on its line
// is the candidate's point, as the listing prints it with two decimals, or its value, and
// the minimum's proof and verdict, which also name it, do not stand before it; the notes
// beside the map name it with its exact point.
bool BeginsListingRow(const std::vector<TWord>& words, const TWord& word)
{
  static const QRegularExpression number("^P\\d+$"), next("^\\(?-?\\d+,\\d\\d$");
  if (!number.match(word.text).hasMatch())
    return false;
  for (const TWord& other : words)
    if (std::abs(other.yMin - word.yMin) < 0.5 && other.xMax < word.xMin &&
        word.xMin - other.xMax < 10 && other.text.startsWith("Minimum"))
      return false;
  const TWord* after = NextOnLine(words, word);
  return after && next.match(after->text).hasMatch();
}

const char* const Source =
  "[Karte]\nTitel=Zwei Rauten\n[Orte]\nAnzahl=2\n"
  "A1_x=1\nA1_y=1\nA1_gauge=2\nA1_gauge_x=1\nA1_gauge_y=1\n"
  "A2_x=3\nA2_y=2\nA2_gauge=1\nA2_gauge_x=1\nA2_gauge_y=2\n"
  "[Gewichte]\nw1=2\nw2=1\n";

std::vector<std::string> ShippedMaps()
{
  std::vector<std::string> names;
  const std::string catalogue = ReadFileBytes(DATA_MAPS "/index.txt").value_or("");
  for (const QString& line : QString::fromStdString(catalogue).split('\n', Qt::SkipEmptyParts))
    names.push_back(line.trimmed().toStdString());
  return names;
}

} // namespace

// Page 1 is what the student gets: the teacher's title instead of the map's (which may
// name the answer), the date, the name field, f and its gauges in words, and nothing of
// the solution.
TEST(Worksheet, TaskExplainsTheObjectiveUnderItsOwnTitleAndGivesNothingAway)
{
  TWorkDir dir;
  dir.Write("k.ini", Source);
  const TRun run = RunMapmaker({"blatt", "k.ini", "k.pdf", "--titel", "Übung 3: Lager",
                                "--datum", "3.4.2025"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string task = PageWords("k.pdf", 1);
  for (const char* shown :
       {" Übung 3: Lager ", " Name: ", " Datum: 03.04.2025 ", " f(X) = Σ w", "(X − A",
        " Eichfunktion ", " Kasten gx × gy ", " Raute gx × gy ", " A1 1 1 Raute 1 × 1 2 ",
        " A2 3 2 Kasten 1 × 2 1 "})
    EXPECT_NE(task.find(shown), std::string::npos) << shown << task;
  for (const char* hidden : {"Zwei Rauten", "Minimum:", "|", "Beweis", "Gauge", " / "})
    EXPECT_EQ(task.find(hidden), std::string::npos) << hidden << task;
  EXPECT_NE(PageWords("k.pdf", 2).find(" Lösung: Übung 3: Lager "), std::string::npos);
}

// Every candidate once with its number, and in each column of the listing the bars one
// under the other, on every shipped map; and no line of it below 8 pt, which print needs
// (gross, with 255 candidates, cannot have them all in full at that size). The listing's
// font is monospaced with an advance of 0,6 em, so a word's width gives its size.
TEST(Worksheet, ListingNumbersEveryCandidateInAlignedColumnsAtPrintSize)
{
  TWorkDir dir;
  for (const std::string& name : ShippedMaps()) {
    SCOPED_TRACE(name);
    const std::string pdf = name + ".pdf";
    ASSERT_EQ(RunMapmaker({"blatt", QString::fromStdString(DATA_MAPS "/" + name + ".ini"),
                           QString::fromStdString(pdf)})
                .status,
              0);
    const std::vector<TWord> words = PageBoxes(pdf, 2);
    std::set<int> numbers;
    std::map<long, std::set<long>> barOffsets;  // per column, where its rows' bars are
    for (const TWord& number : words) {
      if (!BeginsListingRow(words, number))
        continue;
      EXPECT_TRUE(numbers.insert(number.text.mid(1).toInt()).second) << number.text.toStdString();
      const double points = (number.xMax - number.xMin) / (0.6 * number.text.size());
      EXPECT_GE(points, 7.99) << number.text.toStdString();
      if (const TWord* bar = NextOnLine(words, number, "|"))
        barOffsets[std::lround(number.xMin)].insert(std::lround((bar->xMin - number.xMin) * 10));
    }
    ASSERT_FALSE(numbers.empty());
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), int(numbers.size()));
    for (const auto& [column, offsets] : barOffsets)
      EXPECT_EQ(offsets.size(), 1u) << "column at " << column;
  }
}

// The same seed gives the same sheet, to the byte of its text, another seed other
// weights; the seed is named on the solution, and the map's own weights stay without one.
TEST(Worksheet, VariantDrawsOtherWeightsTheSameWayEveryTime)
{
  TWorkDir dir;
  dir.Write("k.ini", Source);
  const auto text = [](const std::vector<QString>& options) {
    QStringList arguments{"blatt", "k.ini", "v.pdf", "--datum", "17.12.2026"};
    for (const QString& option : options)
      arguments << option;
    EXPECT_EQ(RunMapmaker(arguments).status, 0);
    return Pdftotext({"-layout", "v.pdf", "-"});
  };
  const std::string plain = text({}), first = text({"--variante", "17"}),
                    again = text({"--variante", "17"}), other = text({"--variante", "18"});
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
  EXPECT_NE(PageWords("v.pdf", 2).find(" Variante 18 "), std::string::npos);
  EXPECT_EQ(plain.find("Variante"), std::string::npos);
  EXPECT_NE(QString::fromStdString(plain).simplified().indexOf("A1 1 1 Raute 1 × 1 2 "), -1);
}

// Weights drawn as users write them, tenths, with their sign; a map that its draw would
// turn into another task (another sign of the sum) or one that cannot be built gets the
// next draw.
TEST(Worksheet, VariantWeightsAreShortDecimalsOfTheSameSign)
{
  const std::vector<TSite> sites{{1, 1, 2, GaugeDiamond, 1, 1},
                                 {3, 2, -0.7, GaugeBox, 1, 2},
                                 {5, 4, 1.5, GaugeBox, 0.5, 1}};
  std::set<double> drawn;
  for (std::uint32_t seed : {0u, 1u, 17u, 4294967295u}) {
    const std::vector<TSite> variant = VariantSites(sites, {}, seed);
    const std::vector<TSite> again = VariantSites(sites, {}, seed);
    double sum = 0;
    for (std::size_t i = 0; i < sites.size(); ++i) {
      EXPECT_EQ(variant[i].w < 0, sites[i].w < 0) << seed << " " << i;
      const double tenths = variant[i].w * 10;
      EXPECT_EQ(tenths, std::round(tenths)) << variant[i].w;
      EXPECT_EQ(variant[i].w, again[i].w);
      EXPECT_EQ(variant[i].x, sites[i].x);
      sum += variant[i].w;
      drawn.insert(variant[i].w);
    }
    EXPECT_GT(sum, 0) << seed;
  }
  EXPECT_GT(drawn.size(), 3u);
}

// The teacher's point gets its proof beside the minimum's, the lines mapmaker warum
// prints there.
TEST(Worksheet, ProvesAlsoAtTheTeachersPoint)
{
  TWorkDir dir;
  dir.Write("k.ini", Source);
  std::filesystem::create_directory("maps");
  ASSERT_EQ(RunMapmaker({"build", "k.ini", "maps"}).status, 0);
  ASSERT_EQ(RunMapmaker({"blatt", "k.ini", "k.pdf", "--punkt", "2,5", "1/2"}).status, 0);
  const TRun why = RunMapmaker({"warum", "k", "2,5", "1/2"});
  ASSERT_EQ(why.status, 0) << why.err;
  const std::string solution = PageWords("k.pdf", 2);
  EXPECT_NE(solution.find(" Beweis am Minimum P"), std::string::npos) << solution;
  EXPECT_NE(solution.find(" Beweis an X = (2,5 / 0,5) "), std::string::npos) << solution;
  for (const QString& line : QString::fromStdString(why.out).split('\n', Qt::SkipEmptyParts))
    EXPECT_NE(solution.find((" " + line.simplified() + " ").toStdString()), std::string::npos)
      << line.toStdString();
}

// The shipped map see, a lake that holds f's unrestricted minimum: the task shows the
// lake and asks for the minimum outside it; the solution names both minima and proves
// the restricted one on the shore, with the directions into the lake forbidden. A
// variant's weights keep the map buildable with its lake, and its task the restricted one.
TEST(Worksheet, ARegionMakesTheTaskTheRestrictedOneAndTheSolutionNamesBothMinima)
{
  TWorkDir dir;
  const char* const question = " Wo liegt das Minimum von f, wenn der Standort nicht im "
                               "Sperrgebiet liegen darf? Begründen Sie. ";
  ASSERT_EQ(RunMapmaker({"blatt", DATA_MAPS "/see.ini", "see.pdf"}).status, 0);
  const std::string task = PageWords("see.pdf", 1);
  for (const char* shown : {" Sperrgebiet 1", question})
    EXPECT_NE(task.find(shown), std::string::npos) << shown << task;
  EXPECT_EQ(task.find("Beweis"), std::string::npos) << task;
  // In reading order, where the notes beside the map are not interleaved with its labels.
  const QString read = QString::fromStdString(Pdftotext({"-f", "2", "-l", "2", "see.pdf", "-"}));
  const std::string solution = (" " + read.simplified() + " ").toStdString();
  for (const char* shown :
       {" Beweis am Minimum P10 (5 / 6,8) ",
        " Unter den erlaubten Punkten ist f minimal an P10 (5 / 6,8), f = 57,65. ",
        " Ohne Sperrgebiet läge das Minimum bei (5 / 4,5) im Sperrgebiet 1, f = 56,5. ",
        " (1 / 0) 1,5 verboten (5 / 1) 8 Kante ",
        " In keiner erlaubten Richtung fällt f: X ist ein Minimum unter den erlaubten Punkten "})
    EXPECT_NE(solution.find(shown), std::string::npos) << shown << solution;

  ASSERT_EQ(RunMapmaker({"blatt", DATA_MAPS "/see.ini", "v.pdf", "--variante", "3"}).status, 0);
  EXPECT_NE(PageWords("v.pdf", 1).find(question), std::string::npos);
  EXPECT_NE(PageWords("v.pdf", 2).find(" Unter den erlaubten Punkten ist f minimal an P"),
            std::string::npos);
}

// An option the verb does not know, or without its values, gets the usage; a value that
// is none gets a German message naming it; either way nothing is written.
TEST(Worksheet, BlattRefusesABadOptionAndWritesNothing)
{
  TWorkDir dir;
  dir.Write("k.ini", Source);
  const struct {
    QStringList options;
    int status;
    std::string message;
  } cases[] = {
    {{"--farbe", "rot"}, 2, "Aufruf: mapmaker"},
    {{"--titel"}, 2, "Aufruf: mapmaker"},
    {{"--punkt", "1"}, 2, "Aufruf: mapmaker"},
    {{"--datum", "1.1.2026", "--datum", "2.1.2026"}, 2, "Aufruf: mapmaker"},
    {{"--datum", "31.02.2026"}, 1, "Das Datum „31.02.2026“ ist kein Tag"},
    {{"--datum", "2026-12-17"}, 1, "Das Datum „2026-12-17“ ist kein Tag"},
    {{"--variante", "-3"}, 1, "Die Variante „-3“ ist keine ganze Zahl"},
    {{"--variante", "4294967296"}, 1, "Die Variante „4294967296“ ist keine ganze Zahl"},
    {{"--punkt", "1", "zwei"}, 1, "Der Wert „zwei“ von Y ist keine Zahl"},
    {{"--titel", "  "}, 1, "Der Titel des Arbeitsblatts ist leer"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options.join(' ').toStdString());
    const TRun run = RunMapmaker(QStringList{"blatt", "k.ini", "neu.pdf"} + c.options);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << run.err;
    EXPECT_FALSE(std::filesystem::exists("neu.pdf"));
  }
}
