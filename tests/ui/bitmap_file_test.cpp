// Bitmap files: the two failures with the path as the program spells it, and what is
// refused as no readable bitmap; the decoded picture of a whole file.
#include <QBuffer>
#include <functional>
#include <gtest/gtest.h>

#include "model/failure.h"
#include "named_case.h"
#include "ui/bitmap_file.h"
#include "window_fixture.h"
#include "work_dir.h"

namespace {

// Each row is an aggregate: its first string fills the TNamedCase base, and the rest follow in
// field order.
struct TBadFile : TNamedCase {
  const char* spelled;  // as the program names the file
  // Runs before the read and puts the bad file in place; an empty body leaves the file missing.
  std::function<void(const TWorkDir&)> make;
  // Compared in full, so the path must keep its own slash or backslash, and there is no final full
  // stop, unlike in the message boxes.
  const char* message;
};

class BitmapRefused : public testing::TestWithParam<TBadFile> {};

TEST_P(BitmapRefused, WithItsMessage)
{
  const TBadFile& bad = GetParam();
  TWorkDir dir;
  bad.make(dir);
  try {
    ReadBitmapFile(bad.spelled);
    // FAIL records the failure and returns from the test, so a read that succeeds never reaches
    // the message check.
    FAIL() << "no failure";
  } catch (const TFailure& failure) {
    EXPECT_STREQ(failure.what(), bad.message);
  }
}

INSTANTIATE_TEST_SUITE_P(ReadBitmapFile, BitmapRefused, testing::Values(
  TBadFile{"Missing", "maps\\gibtsnicht.bmp", [](const TWorkDir&) {},
           "Datei maps\\gibtsnicht.bmp kann nicht geöffnet werden"},
  TBadFile{"AFolder", "maps/ordner.bmp",
           [](const TWorkDir& d) { d.Write("maps/ordner.bmp/x", ""); },
           "Datei maps/ordner.bmp kann nicht geöffnet werden"},
  TBadFile{"Empty", "leer.bmp", [](const TWorkDir& d) { d.Write("leer.bmp", ""); },
           "Datei leer.bmp ist kein gültiges Bitmap"},
  TBadFile{"NotABitmap", "text.bmp",
           [](const TWorkDir& d) { d.Write("text.bmp", "[Orte]\r\nAnzahl=1\r\n"); },
           "Datei text.bmp ist kein gültiges Bitmap"},
  TBadFile{"APngNamedBmp", "png.bmp",
           [](const TWorkDir& d) {
             // The PNG is complete and decodable, so the case passes only if the content has to be
             // a bitmap, whatever Qt could read.
             QByteArray png;
             QBuffer buffer(&png);
             buffer.open(QIODevice::WriteOnly);
             GridPicture(qRgb(9, 9, 9), 20).save(&buffer, "PNG");
             d.Write("png.bmp", png.toStdString());
           },
           "Datei png.bmp ist kein gültiges Bitmap"},
  TBadFile{"HeaderCutShort", "kurz.bmp",
           [](const TWorkDir& d) {
             // The 14-byte file header and 16 bytes of the 40-byte information header remain:
             // width, height and bit count are there, the compression field is not.
             d.Write("kurz.bmp", BitmapBytes(GridPicture(qRgb(9, 9, 9), 20)).substr(0, 30));
           },
           "Datei kurz.bmp ist kein gültiges Bitmap"},
  // The decoder would show the missing rows as whatever memory held.
  TBadFile{"PixelDataCutShort", "halb.bmp",
           [](const TWorkDir& d) {
             const std::string whole = BitmapBytes(GridPicture(qRgb(9, 9, 9), 20));
             d.Write("halb.bmp", whole.substr(0, whole.size() / 2));
           },
           "Datei halb.bmp ist kein gültiges Bitmap"}
), CaseName);

TEST(ReadBitmapFile, DecodesAWholeFile)
{
  TWorkDir dir;
  const QImage grid = GridPicture(qRgb(255, 255, 224), 40);
  dir.Write("karte.bmp", BitmapBytes(grid));
  // QImage comparison also looks at the pixel format, so the decoded picture is brought to RGB32
  // first.
  EXPECT_EQ(ReadBitmapFile("karte.bmp").convertToFormat(QImage::Format_RGB32), grid);
}

} // namespace
