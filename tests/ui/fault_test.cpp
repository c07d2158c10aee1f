// Bad input and faults met through the real window, each in a fixture folder of its own:
// a scratch file that cannot be written, a damaged catalogue, damaged pictures and
// descriptions, and floating-point failures. Each scenario shows its boxes, keeps the
// steps before the failure and runs none after it, leaves every file but "temp.ini" as
// it was, and the next map loads afterwards.
#include <QAbstractItemView>
#include <QBuffer>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#ifdef _WIN32
#include <windows.h>
#include <psapi.h>
#else
#include <sys/resource.h>

#include "file_size_limit.h"
#endif

#include "folder_snapshot.h"
#include "mapdata/map_file.h"
#include "model/problem.h"
#include "named_case.h"
#include "ui/map_view.h"
#include "ui/picture_control.h"
#include "window_fixture.h"

namespace {

using namespace std::string_literals;

const QStringList Header = {"       X       |  f(X)", "---------------+--------"};
const QStringList QuadListing = Header + QStringList{" (1.00 / 1.00) | 4.00",
                                                     " (3.00 / 1.00) | 2.00",
                                                     " (2.00 / 1.00) | 3.00"};
const QStringList QuadWeights = {"[Gewichte]", "", " w1 = 1.000", " w2 = 2.000"};
const QPoint QuadMinimum(240, 540);
// A press on "quad" before the failing step, whose pin and readout show what it kept.
const QPoint QuadPress(300, 300);
const QPoint QuadPin(4 + 300 - 9, 4 + 300);
const QString QuadReadout = "(4.00 / 5.00)  ->  12.00";
const QString ZeroSum = "Die Summe aller Gewichte ist gleich 0, somit kann keine Aussage über "
                        "ein Minima gegeben werden.";
const QString CatalogueMissing = "Datei maps\\index.txt kann nicht geöffnet werden.";
const QString ScratchNotCreated = "Datei temp.ini kann nicht erstellt werden.";

QString PictureMissing(const QString& name)
{
  return "Datei maps/" + name + ".bmp kann nicht geöffnet werden.";
}

QString NoBitmap(const QString& name)
{
  return "Datei maps/" + name + ".bmp ist kein gültiges Bitmap.";
}

QStringList Lines(const QString& text)
{
  QStringList lines = text.split('\n');
  if (lines.back().isEmpty())
    lines.removeLast();
  return lines;
}

std::string FileText(const std::filesystem::path& path)
{
  std::ifstream file(path, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// A map of the scenario's own, without a description when it is empty, at the end of
// the catalogue.
void AddMap(TWindowTest& t, const std::string& name, const std::string& picture,
            const std::string& description)
{
  t.dir.Write("maps/" + name + ".bmp", picture);
  if (!description.empty())
    t.dir.Write("maps/" + name + ".ini", description);
  t.dir.Write("maps/index.txt", FileText(t.dir.path() / "maps/index.txt") + name + "\r\n");
}

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// A bitmap's file header, information header and palette, as the format lays them out.
std::string BitmapHeader(std::int32_t width, std::int32_t height, int bits, int compression,
                         std::uint32_t dataSize, const std::vector<QRgb>& palette = {})
{
  std::string bytes;
  auto put = [&bytes](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
      bytes += char(value >> (8 * i) & 0xFF);
  };
  const std::uint32_t offset = 54 + 4 * std::uint32_t(palette.size());
  bytes += "BM";
  put(offset + dataSize, 4);
  put(0, 4);
  put(offset, 4);
  put(40, 4);
  put(std::uint32_t(width), 4);
  put(std::uint32_t(height), 4);
  put(1, 2);
  put(bits, 2);
  put(compression, 4);
  put(dataSize, 4);
  put(0, 4);
  put(0, 4);
  put(std::uint32_t(palette.size()), 4);
  put(0, 4);
  for (QRgb colour : palette)
    put(colour & 0xFFFFFF, 4);
  return bytes;
}

constexpr int Rle8 = 1;
const QRgb RleGround = qRgb(224, 224, 255);

// 40 x 40 pixels in 8-bit run-length code: the first row black, then the end of the
// bitmap, which leaves every other pixel out; they take the first palette colour. The
// first row is the bottom one, or with a negative height the top one.
std::string EarlyEndingRle(std::int32_t height)
{
  const std::string data = "\x28\x01\x00\x01"s;
  return BitmapHeader(40, height, 8, Rle8, std::uint32_t(data.size()), {RleGround, qRgb(0, 0, 0)}) +
         data;
}

std::function<QImage()> EarlyEndingRlePicture(int blackRow)
{
  return [blackRow] {
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(RleGround);
    for (int x = 0; x < 40; ++x)
      picture.setPixel(x, blackRow, qRgb(0, 0, 0));
    return picture;
  };
}

// 255 sites at (1, 1), odd ones of box gauge and even ones of diamond gauge, every one
// of weight 1, and 255 candidates at (j mod 10, j div 30), all keys written.
std::string FullMap()
{
  std::string orte = "[Orte]\r\nAnzahl=255\r\n", gewichte = "[Gewichte]\r\n",
              punkte = "[Schnittpunkte]\r\nAnzahl=255\r\n";
  // Appended piece by piece: GCC 12 warns falsely about a literal + a temporary string.
  auto entry = [](std::string& section, const std::string& key, int value) {
    section += key;
    section += '=';
    section += std::to_string(value);
    section += "\r\n";
  };
  for (int i = 1; i <= 255; ++i) {
    for (const char* suffix : {"_x", "_y", "_gauge_x", "_gauge_y"})
      entry(orte, IndexedKey("A", i, suffix), 1);
    entry(orte, IndexedKey("A", i, "_gauge"), i % 2 ? GaugeBox : GaugeDiamond);
    entry(gewichte, IndexedKey("w", i), 1);
    entry(punkte, IndexedKey("P", i, "_x"), i % 10);
    entry(punkte, IndexedKey("P", i, "_y"), i / 30);
  }
  return orte + gewichte + punkte;
}

// f = 128 max(dx, dy) + 127 (dx + dy), whole numbers at every candidate.
QStringList FullListing()
{
  QStringList lines = Header;
  for (int j = 1; j <= 255; ++j) {
    const int dx = std::abs(j % 10 - 1), dy = std::abs(j / 30 - 1);
    lines << QString(" (%1.00 / %2.00) | %3.00").arg(j % 10).arg(j / 30)
                 .arg(128 * std::max(dx, dy) + 127 * (dx + dy));
  }
  return lines;
}

QStringList FullWeights()
{
  QStringList lines = {"[Gewichte]", ""};
  for (int i = 1; i <= 255; ++i)
    lines << QString(" w%1 = 1.000").arg(i);
  return lines;
}

// A site at the origin whose box is 1E-300 wide, of weight 1E10: f overflows wherever
// x is 1 or more, at candidate 3 of the longer map.
std::string HeavyMap(bool longer)
{
  return std::string("[Orte]\r\nAnzahl=1\r\nA1_x=0\r\nA1_y=0\r\nA1_gauge=1\r\n"
                     "A1_gauge_x=1E-300\r\nA1_gauge_y=1\r\n[Gewichte]\r\nw1=1E10\r\n") +
         "[Schnittpunkte]\r\nAnzahl=" + (longer ? "4" : "2") +
         "\r\nP1_x=0\r\nP1_y=0\r\nP2_x=0\r\nP2_y=0.5\r\n" +
         (longer ? "P3_x=1\r\nP3_y=0\r\nP4_x=0\r\nP4_y=0\r\n" : "");
}

const QRgb HeavyGround = qRgb(255, 224, 224);

// One site that adds nothing to f (no gauge kind) of weight 1, so every candidate is
// minimal: the second lies where no pixel does.
const std::string FarMap = "[Orte]\r\nAnzahl=1\r\nA1_x=0\r\nA1_y=0\r\n[Gewichte]\r\nw1=1\r\n"
                           "[Schnittpunkte]\r\nAnzahl=3\r\nP1_x=1\r\nP1_y=1\r\n"
                           "P2_x=1E10\r\nP2_y=0\r\nP3_x=2\r\nP3_y=2\r\n";
const QStringList HeavyListing = Header + QStringList{" (0.00 / 0.00) | 0.00",
                                                      " (0.00 / 0.50) | 5000000000.00"};
const QStringList HeavyWeights = {"[Gewichte]", "", " w1 = 10000000000.000"};

// --- What each system offers to make a write fail ------------------------------------

#ifdef _WIN32
// Another program holds the file open and shares it with nobody, as an editor may;
// administrators cannot open it either.
class THeldOpen {
public:
  explicit THeldOpen(const std::filesystem::path& file)
    : handle_(CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr))
  {
    EXPECT_NE(handle_, INVALID_HANDLE_VALUE);
  }
  ~THeldOpen() { CloseHandle(handle_); }
  THeldOpen(const THeldOpen&) = delete;
  THeldOpen& operator=(const THeldOpen&) = delete;

private:
  HANDLE handle_;
};

long PeakMegabytes()
{
  PROCESS_MEMORY_COUNTERS counters{};
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  return long(counters.PeakWorkingSetSize / (1024 * 1024));
}
#else
long PeakMegabytes()
{
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}
#endif

// --- The scenario table -------------------------------------------------------------

using TSteps = std::function<void(TWindowTest&)>;

// The window after the steps. The picture is made when the test runs, under the
// application.
struct TExpected {
  std::function<QImage()> picture;
  QStringList listing;
  QStringList weightsText;
  std::vector<double> weights;  // of the sites in the store
  std::optional<QPoint> pin;    // none: hidden
  QString readout;
  std::optional<QStringList> entries;  // none: not looked at
};

struct TFault : TNamedCase {
  TSteps prepare;  // spoils the fixture folder before the program starts
  TSteps steps;    // starts the program and does what the user does, up to the failure
  QStringList boxes;
  TExpected after;
  TSteps repair = {};  // what the user puts right before going on, if anything
};

std::function<QImage()> Grid(QRgb ground, std::vector<QPoint> markers = {})
{
  return [ground, markers] {
    QImage picture = GridPicture(ground);
    for (QPoint at : markers)
      DrawMarker(picture, at.x(), at.y());
    return picture;
  };
}

void StartWithQuad(TWindowTest& t)
{
  t.Start();
  t.Pick("quad");
  t.PressMap(QuadPress);
}

TSteps Choose(const QString& name)
{
  return [name](TWindowTest& t) {
    t.Start();
    t.Pick(name);
  };
}

TSteps ChooseAfterQuad(const QString& name)
{
  return [name](TWindowTest& t) {
    StartWithQuad(t);
    t.Pick(name);
  };
}

// An entry wider than the list is picked by the part of it that the list shows.
TSteps ChooseWideAfterQuad(const QString& name)
{
  return [name](TWindowTest& t) {
    StartWithQuad(t);
    QComboBox* chooser = t.ComboBox1();
    chooser->showPopup();
    QAbstractItemView* list = chooser->view();
    const QModelIndex entry = list->model()->index(chooser->findText(name, Qt::MatchExactly), 0);
    list->scrollTo(entry);
    const QRect shown = list->visualRect(entry).intersected(list->viewport()->rect());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, shown.center());
  };
}

class Fault : public TWindowTest, public testing::WithParamInterface<TFault> {
public:
  void ExpectWindow(const TExpected& expected);
  // The program goes on: "quad" loads, picked from the list, or typed where the list
  // lacks it, which loads each partial name first.
  void LoadQuad();
};

void Fault::ExpectWindow(const TExpected& expected)
{
  EXPECT_TRUE(Image0()->Picture() == expected.picture());
  EXPECT_EQ(ListingLines(), expected.listing);
  EXPECT_EQ(Lines(Memo2()->toPlainText()), expected.weightsText);
  ASSERT_EQ(SiteCount, expected.weights.size());
  for (int i = 1; i <= SiteCount; ++i)
    EXPECT_EQ(Sites[i].w, expected.weights[i - 1]) << "site " << i;
  EXPECT_EQ(ImageP()->isVisible(), expected.pin.has_value());
  if (expected.pin) {
    EXPECT_EQ(ImageP()->pos(), *expected.pin);
  }
  EXPECT_EQ(Edit1()->text(), expected.readout);
  if (expected.entries) {
    QStringList entries;
    for (int row = 0; row < ComboBox1()->count(); ++row)
      entries << ComboBox1()->itemText(row);
    EXPECT_EQ(entries, *expected.entries);
  }
}

void Fault::LoadQuad()
{
  if (ComboBox1()->findText("quad", Qt::MatchExactly) >= 0) {
    Pick("quad");
    EXPECT_EQ(boxes.TakeTexts(), QStringList{});
  } else {
    ASSERT_EQ(ComboBox1()->currentText(), "");
    TypeIntoChooser("quad");
    EXPECT_EQ(boxes.TakeTexts(),
              (QStringList{PictureMissing("q"), PictureMissing("qu"), PictureMissing("qua")}));
  }
  ExpectWindow({Grid(QuadGround, {QuadMinimum}), QuadListing, QuadWeights, {1, 2}, {}, "", {}});
}

TEST_P(Fault, ShowsItsBoxKeepsTheStepsBeforeAndLeavesTheFolder)
{
  const TFault& scenario = GetParam();
  WriteStandardFiles();
  scenario.prepare(*this);
  const auto before = FolderSnapshot(dir.path());

  scenario.steps(*this);
  ASSERT_FALSE(HasFatalFailure());
  if (IsSkipped())
    return;
  EXPECT_EQ(boxes.TakeTexts(), scenario.boxes);
  ExpectWindow(scenario.after);
  EXPECT_EQ(FolderSnapshot(dir.path()), before);

  if (scenario.repair)
    scenario.repair(*this);
  const auto repaired = FolderSnapshot(dir.path());
  LoadQuad();
  EXPECT_EQ(FolderSnapshot(dir.path()), repaired);
}

// --- Applying when "temp.ini" cannot be written ---------------------------------------

// After a press on "quad", the weight of site 2 edited and applied: the picture is not
// reloaded, the weights stay, the edit and the pin and readout stay.
void StartAndEdit(TWindowTest& t)
{
  StartWithQuad(t);
  t.Memo2()->setPlainText("[Gewichte]\n\n w1 = 1.000\n w2 = 0.5\n");
}

void EditAndApply(TWindowTest& t)
{
  StartAndEdit(t);
  t.Click(t.Button1());
}

const TExpected ApplyFailed = {Grid(QuadGround, {QuadMinimum}), QuadListing,
                               {"[Gewichte]", "", " w1 = 1.000", " w2 = 0.5"}, {1, 2},
                               QuadPin, QuadReadout, {}};

// Root writes wherever permissions forbid it, so the folder cannot be made read-only
// for the test; a link that leads back to itself cannot be created through, by anyone.
// On Windows, a file that another program holds open cannot be, by anyone.
#ifdef _WIN32
const TFault ScratchCannotBeCreated{"CannotBeCreated",
  [](TWindowTest& t) { t.dir.Write("temp.ini", "w2=9"); },
  [](TWindowTest& t) {
    StartAndEdit(t);
    const THeldOpen held(t.dir.path() / "temp.ini");
    t.Click(t.Button1());
  },
  {ScratchNotCreated}, ApplyFailed};
const TFault ScratchDiskFull{"DiskFullWhileWriting", [](TWindowTest&) {},
  [](TWindowTest&) {
    GTEST_SKIP() << "Windows has no limit on a process's file size, and a full disk would "
                    "need a volume of its own";
  },
  {ScratchNotCreated}, ApplyFailed};
#else
const TFault ScratchCannotBeCreated{"CannotBeCreated",
  [](TWindowTest& t) { std::filesystem::create_symlink("temp.ini", t.dir.path() / "temp.ini"); },
  EditAndApply, {ScratchNotCreated}, ApplyFailed};
const TFault ScratchDiskFull{"DiskFullWhileWriting", [](TWindowTest&) {},
  [](TWindowTest& t) {
    StartAndEdit(t);
    const TFileSizeLimit full(8);
    t.Click(t.Button1());
  },
  {ScratchNotCreated}, ApplyFailed};
#endif

INSTANTIATE_TEST_SUITE_P(ScratchFile, Fault, testing::Values(
  ScratchCannotBeCreated,
  TFault{"IsAFolder", [](TWindowTest& t) { t.dir.Write("temp.ini/weights.ini", "w2=9"); },
         EditAndApply, {ScratchNotCreated}, ApplyFailed},
  ScratchDiskFull
), CaseName);

// --- The catalogue at start-up --------------------------------------------------------

const TExpected StartedWithoutMaps = {Grid(StartGround), Header, {}, {}, {}, "", QStringList{}};

void RemoveMaps(TWindowTest& t)
{
  std::filesystem::remove_all(t.dir.path() / "maps");
}

const QString LongName(100000, 'x');
const QString NulName = QString("x") + QChar(u'\0') + "y";

INSTANTIATE_TEST_SUITE_P(Catalogue, Fault, testing::Values(
  TFault{"MapsFolderMissing", RemoveMaps, [](TWindowTest& t) { t.Start(); },
         {CatalogueMissing}, StartedWithoutMaps,
         [](TWindowTest& t) { t.WriteStandardFiles(); }},
  TFault{"MapsFolderIsAFile",
         [](TWindowTest& t) { RemoveMaps(t); t.dir.Write("maps", "keine Karten"); },
         [](TWindowTest& t) { t.Start(); }, {CatalogueMissing}, StartedWithoutMaps,
         [](TWindowTest& t) { RemoveMaps(t); t.WriteStandardFiles(); }},
  TFault{"Missing", [](TWindowTest& t) { std::filesystem::remove(t.dir.path() / "maps/index.txt"); },
         [](TWindowTest& t) { t.Start(); }, {CatalogueMissing}, StartedWithoutMaps},
  TFault{"IsAFolder",
         [](TWindowTest& t) {
           std::filesystem::remove(t.dir.path() / "maps/index.txt");
           t.dir.Write("maps/index.txt/quad", "");
         },
         [](TWindowTest& t) { t.Start(); }, {CatalogueMissing}, StartedWithoutMaps},
  TFault{"Empty", [](TWindowTest& t) { t.dir.Write("maps/index.txt", ""); },
         [](TWindowTest& t) { t.Start(); }, {}, StartedWithoutMaps},
  // Windows-1252 names: the map files have the names in the file system's UTF-8.
  TFault{"EightBitNames",
         [](TWindowTest& t) {
           t.dir.Write("maps/index.txt", "Stra\xDF" "e\r\n\x80\x81\r\nquad\r\n");
           t.dir.Write("maps/Straße.bmp", BitmapBytes(GridPicture(NoDescriptionGround)));
           t.dir.Write("maps/Straße.ini", QuadMap("1", "2"));
         },
         [](TWindowTest& t) {
           t.Start();
           t.Pick("Straße");
           t.Pick("€\u0081");
         },
         {PictureMissing("€\u0081")},
         {Grid(NoDescriptionGround, {QuadMinimum}), Header, QuadWeights, {}, {}, "",
          QStringList{"Straße", "€\u0081", "quad"}}},
  TFault{"LongLine",
         [](TWindowTest& t) { t.dir.Write("maps/index.txt", "quad\r\n" + LongName.toStdString() + "\r\n"); },
         ChooseWideAfterQuad(LongName), {PictureMissing(LongName)},
         {Grid(QuadGround, {QuadMinimum}), Header, QuadWeights, {}, {}, "",
          QStringList{"quad", LongName}}},
  // No file can have the name, and the one named up to the NUL is not it. The box's
  // text ends at the NUL, as a C string does.
  TFault{"NameWithNul",
         [](TWindowTest& t) {
           t.dir.Write("maps/index.txt", "quad\r\nx\0y\r\n"s);
           t.dir.Write("maps/x", BitmapBytes(GridPicture(NoDescriptionGround)));
         },
         ChooseAfterQuad(NulName), {"Datei maps/x."},
         {Grid(QuadGround, {QuadMinimum}), Header, QuadWeights, {}, {}, "",
          QStringList{"quad", NulName}}}
), CaseName);

// --- Map pictures ---------------------------------------------------------------------

// "quad" was shown with its marker, pin and readout; the bad picture ends the load after
// the store, pin, readout and listing were cleared, before the description is read.
const TExpected PictureRefused = {Grid(QuadGround, {QuadMinimum}), Header, QuadWeights, {},
                                  {}, "", {}};

TSteps AddPicture(const std::string& picture)
{
  return [picture](TWindowTest& t) { AddMap(t, "bild", picture, QuadMap("1", "2")); };
}

// A header that claims far more than the file or the memory holds fails before the
// memory is taken.
TSteps ChooseWithoutTakingMemory(const QString& name)
{
  return [name](TWindowTest& t) {
    StartWithQuad(t);
    const long before = PeakMegabytes();
    t.Pick(name);
    EXPECT_LT(PeakMegabytes() - before, 64);
  };
}

std::string PngBytes()
{
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QImage(40, 40, QImage::Format_RGB32).save(&buffer, "PNG");
  return png.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Picture, Fault, testing::Values(
  TFault{"CutShort",
         [](TWindowTest& t) {
           const std::string whole = BitmapBytes(GridPicture(NoDescriptionGround));
           AddPicture(whole.substr(0, whole.size() / 2))(t);
         },
         ChooseAfterQuad("bild"), {NoBitmap("bild")}, PictureRefused},
  TFault{"ZeroBytes", AddPicture(""), ChooseAfterQuad("bild"), {NoBitmap("bild")},
         PictureRefused},
  TFault{"PngNamedBmp", [](TWindowTest& t) { AddPicture(PngBytes())(t); },
         ChooseAfterQuad("bild"), {NoBitmap("bild")}, PictureRefused},
  TFault{"ClaimsAGigabyte", AddPicture(BitmapHeader(16384, 16384, 32, 0, 0) + std::string(64, 'x')),
         ChooseWithoutTakingMemory("bild"), {NoBitmap("bild")}, PictureRefused},
  TFault{"ClaimsTheWidestRow", AddPicture(BitmapHeader(0x7FFFFFFF, 1, 24, 0, 0) + std::string(64, 'x')),
         ChooseWithoutTakingMemory("bild"), {NoBitmap("bild")}, PictureRefused},
  TFault{"CompressedClaimsAGigabyte",
         AddPicture(BitmapHeader(16000, 16000, 8, Rle8, 2, {RleGround, 0}) + "\0\1"s),
         ChooseWithoutTakingMemory("bild"), {NoBitmap("bild")}, PictureRefused},
  // A header size the decoder does not know makes it read the old core header: one
  // pixel wide, 24830 rows from the top, 24 bits, and one byte of them. Found by fuzzing.
  TFault{"UnknownHeaderCutShort",
         AddPicture("BM\x2a\0\0\0\0\0\0\0\x1a\0\0\0\x0c\xfd\xff\xff\x01\0\x02\x9f\x01\0\x18\0\0"s),
         ChooseAfterQuad("bild"), {NoBitmap("bild")}, PictureRefused},
  // No failure: the pixels that run-length code leaves out are no memory left over.
  TFault{"CompressedEndsEarly", [](TWindowTest& t) { AddMap(t, "rle", EarlyEndingRle(40), ""); },
         ChooseAfterQuad("rle"), {ZeroSum},
         {EarlyEndingRlePicture(39), Header, {"[Gewichte]", ""}, {}, {}, "", {}}},
  TFault{"TopDownCompressedEndsEarly",
         [](TWindowTest& t) { AddMap(t, "rle", EarlyEndingRle(-40), ""); },
         ChooseAfterQuad("rle"), {ZeroSum},
         {EarlyEndingRlePicture(0), Header, {"[Gewichte]", ""}, {}, {}, "", {}}}
), CaseName);

// --- Map descriptions -----------------------------------------------------------------

const TExpected QuadShown = {Grid(QuadGround, {QuadMinimum}), QuadListing, QuadWeights, {1, 2},
                             {}, "", {}};

TSteps AddDescription(const std::string& description)
{
  return [description](TWindowTest& t) {
    AddMap(t, "karte", BitmapBytes(GridPicture(QuadGround)), description);
  };
}

INSTANTIATE_TEST_SUITE_P(Description, Fault, testing::Values(
  TFault{"LinesOfAMegabyte",
         AddDescription(Replaced(QuadMap("1", "2"), "[Orte]\r\n",
                                 "[Orte]\r\nNotiz=" + std::string(1 << 20, 'x') + "\r\n" +
                                 std::string(1 << 20, 'y') + "\r\n")),
         Choose("karte"), {}, QuadShown},
  // A value ends at a NUL; a NUL in a key makes another key.
  TFault{"NulBytes",
         AddDescription(Replaced(Replaced(QuadMap("1", "2"), "w1=1\r\n",
                                          "w1=1\0 9\r\n\0\0\0\r\nw2\0=7\r\n"s),
                                 "[Orte]\r\n", "[Orte]\r\n\0\r\n"s)),
         Choose("karte"), {}, QuadShown},
  TFault{"CrOnlyLines", AddDescription(Replaced(QuadMap("1", "2"), "\r\n", "\r")),
         Choose("karte"), {}, QuadShown},
  TFault{"FullTables", AddDescription(FullMap()), Choose("karte"), {},
         {Grid(QuadGround, {{120, 540}, {120, 540}, {120, 540}}), FullListing(), FullWeights(),
          std::vector<double>(255, 1), {}, "", {}}},
  // The first of repeated sections alone is searched, the first of repeated keys wins.
  TFault{"RepeatedSectionsAndKeys",
         AddDescription(Replaced(QuadMap("1", "2"), "w2=2\r\n",
                                 "w1=5\r\n[Orte]\r\nAnzahl=9\r\n[Gewichte]\r\nw2=2\r\n")),
         Choose("karte"), {},
         {Grid(QuadGround, {{120, 540}}),
          Header + QStringList{" (1.00 / 1.00) | 0.00", " (3.00 / 1.00) | 2.00",
                               " (2.00 / 1.00) | 1.00"},
          {"[Gewichte]", "", " w1 = 1.000", " w2 = 0.000"}, {1, 0}, {}, "", {}}}
), CaseName);

// --- Floating-point failures ----------------------------------------------------------

INSTANTIATE_TEST_SUITE_P(FloatingPoint, Fault, testing::Values(
  // The listing holds candidates 1 and 2; no verdict, so neither box nor marker.
  TFault{"AtCandidate3",
         [](TWindowTest& t) { AddMap(t, "schwer", BitmapBytes(GridPicture(HeavyGround)), HeavyMap(true)); },
         ChooseAfterQuad("schwer"), {"Gleitkommaüberlauf."},
         {Grid(HeavyGround), HeavyListing, HeavyWeights, {1e10}, {}, "", {}}},
  // The marker of candidate 1 stays; candidate 3's is not drawn.
  TFault{"MarkerBeyondAnyPixel",
         [](TWindowTest& t) { AddMap(t, "fern", BitmapBytes(GridPicture(HeavyGround)), FarMap); },
         ChooseAfterQuad("fern"), {"Ungültige Gleitkommaoperation."},
         {Grid(HeavyGround, {{120, 540}}),
          Header + QStringList{" (1.00 / 1.00) | 0.00", " (10000000000.00 / 0.00) | 0.00",
                               " (2.00 / 2.00) | 0.00"},
          {"[Gewichte]", "", " w1 = 1.000"}, {1}, {}, "", {}}},
  // The pin has moved to the second press; the readout is the first press's.
  TFault{"DuringAPress",
         [](TWindowTest& t) { AddMap(t, "schwer", BitmapBytes(GridPicture(HeavyGround)), HeavyMap(false)); },
         [](TWindowTest& t) {
           t.Start();
           t.Pick("schwer");
           t.PressMap({60, 600});
           t.PressMap({120, 600});
         },
         {"Gleitkommaüberlauf."},
         {Grid(HeavyGround, {{60, 600}}), HeavyListing, HeavyWeights, {1e10},
          QPoint(4 + 120 - 9, 4 + 600), "(0.00 / 0.00)  ->  0.00", {}}}
), CaseName);

} // namespace
