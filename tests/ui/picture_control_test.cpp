// The image control: a failed load keeps the previous picture, pictures are drawn on in
// 32-bit colour, shown unscaled from the top-left and clipped, and the transparent colour.
#include <QTest>
#include <gtest/gtest.h>

#include "model/failure.h"
#include "ui/builtin_pictures.h"
#include "ui/map_view.h"
#include "ui/picture_control.h"
#include "window_fixture.h"
#include "work_dir.h"

namespace {

// A failed load, whichever failure, leaves the picture with everything drawn on it.
TEST(PictureControl, AFailedLoadKeepsThePictureWithItsMarks)
{
  TWorkDir dir;
  dir.Write("text.bmp", "[Orte]\r\nAnzahl=1\r\n");
  TPictureControl control;
  control.SetPicture(GridPicture(qRgb(1, 2, 3), 40));
  DrawMarker(control.Picture(), 20, 20);
  const QImage before = control.Picture();
  for (const char* path : {"fehlt.bmp", "text.bmp"}) {
    EXPECT_THROW(control.LoadFromFile(path), TFailure) << path;
    EXPECT_EQ(control.Picture(), before) << path;
  }
}

// A bitmap with a palette is drawn on like any other, since markers set colours.
TEST(PictureControl, LoadsAPaletteBitmapForDrawing)
{
  TWorkDir dir;
  const QImage grid = GridPicture(qRgb(255, 255, 224), 40);
  dir.Write("karte.bmp", BitmapBytes(grid.convertToFormat(QImage::Format_Indexed8)));
  TPictureControl control;
  control.LoadFromFile("karte.bmp");
  ASSERT_EQ(control.Picture().size(), QSize(40, 40));
  EXPECT_EQ(control.Picture().pixel(30, 30), grid.pixel(30, 30));
  DrawMarker(control.Picture(), 20, 20);
  EXPECT_EQ(control.Picture().pixel(20, 20), qRgb(0, 0, 0));
  EXPECT_EQ(control.Picture().pixel(14, 20), qRgb(255, 255, 255));
}

// What the control shows, on a parent of a known colour.
QImage Shown(TPictureControl& control, QSize size)
{
  QWidget parent;
  parent.setAutoFillBackground(true);
  QPalette palette;
  palette.setColor(QPalette::Window, QColor(0, 0, 255));
  parent.setPalette(palette);
  parent.resize(size + QSize(10, 10));
  control.setParent(&parent);
  control.setGeometry(QRect(QPoint(0, 0), size));
  const QImage shown = parent.grab().toImage().copy(QRect(QPoint(0, 0), size));
  control.setParent(nullptr);
  return shown.convertToFormat(QImage::Format_RGB32);
}

TEST(PictureControl, ShowsThePictureUnscaledFromTheTopLeftAndClipped)
{
  QImage large(700, 680, QImage::Format_RGB32);
  for (int y = 0; y < large.height(); ++y)
    for (int x = 0; x < large.width(); ++x)
      large.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 64 + y / 256));
  TPictureControl control;
  control.SetPicture(large);
  const QImage shown = Shown(control, QSize(MapAreaSize, MapAreaSize));
  EXPECT_EQ(shown, large.copy(0, 0, MapAreaSize, MapAreaSize));

  control.SetPicture(GridPicture(qRgb(255, 255, 224), 100));
  const QImage small = Shown(control, QSize(MapAreaSize, MapAreaSize));
  EXPECT_EQ(small.pixel(30, 30), qRgb(255, 255, 224));
  EXPECT_EQ(small.pixel(99, 99), qRgb(255, 255, 224));
  EXPECT_EQ(small.pixel(100, 30), qRgb(0, 0, 255));
  EXPECT_EQ(small.pixel(30, 100), qRgb(0, 0, 255));
}

// The transparent colour is the bottom-left pixel's, of whatever picture is loaded.
TEST(PictureControl, LeavesOutTheColourOfTheBottomLeftPixel)
{
  const QRgb magenta = qRgb(255, 0, 255), green = qRgb(0, 255, 0), blue = qRgb(0, 0, 255);
  TPictureControl control;
  control.SetTransparent(true);
  const QImage pin = BuiltInPin();
  control.SetPicture(pin);
  QImage expected = pin;
  for (int y = 0; y < pin.height(); ++y)
    for (int x = 0; x < pin.width(); ++x)
      if (pin.pixel(x, y) == magenta)
        expected.setPixel(x, y, blue);
  EXPECT_EQ(Shown(control, pin.size()), expected);

  QImage other(9, 15, QImage::Format_RGB32);
  other.fill(magenta);
  other.setPixel(0, 14, green);
  other.setPixel(4, 4, green);
  control.SetPicture(other);
  const QImage shown = Shown(control, other.size());
  EXPECT_EQ(shown.pixel(0, 14), blue);
  EXPECT_EQ(shown.pixel(4, 4), blue);
  EXPECT_EQ(shown.pixel(0, 0), magenta);

  // A picture larger than the control: the key is still its own bottom-left pixel,
  // though that lies outside the part shown.
  QImage large(40, 60, QImage::Format_RGB32);
  large.fill(magenta);
  large.setPixel(0, 59, green);
  large.setPixel(2, 3, green);
  control.SetPicture(large);
  const QImage part = Shown(control, QSize(9, 15));
  EXPECT_EQ(part.pixel(2, 3), blue);
  EXPECT_EQ(part.pixel(8, 14), magenta);
}

} // namespace
