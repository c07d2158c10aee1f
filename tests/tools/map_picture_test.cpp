#include "tools/map_picture.h"

#include <gtest/gtest.h>

#include "ui/map_view.h"

namespace {

QRgb At(const QImage& picture, TPoint p)
{
  const TPixel pixel = MapToPixel(p);
  return picture.pixel(pixel.px, pixel.py);
}

bool Dark(QRgb colour)
{
  return qRed(colour) < 80 && qGreen(colour) < 80 && qBlue(colour) < 80;
}

const TMapSource TwoSites{"k", "Zwei Orte", {{2, 3, 1, GaugeDiamond, 1, 1},
                                            {6, 8, 1, GaugeBox, 1, 1}}};

} // namespace

TEST(MapPicture, SitesCandidatesAndGridWhereTheMapViewPutsThem)
{
  LoadSites(TwoSites.sites);
  const TBuiltMap map = BuildMap();
  const QImage picture = MapPicture(TwoSites, map);
  ASSERT_EQ(picture.size(), QSize(660, 660));
  // The first two site colours, at the centres of the discs.
  EXPECT_EQ(At(picture, {2, 3}), qRgb(31, 119, 180));
  EXPECT_EQ(At(picture, {6, 8}), qRgb(214, 39, 40));
  // (2, 4) is no site, only a candidate where A1's vertical crosses a line of A2.
  EXPECT_TRUE(Dark(At(picture, {2, 4})));
  // Half a unit off every line: the white of the picture; on the grid: its light grey.
  EXPECT_EQ(At(picture, {8.5, 1.5}), qRgb(255, 255, 255));
  EXPECT_EQ(At(picture, {8.5, 1}), qRgb(228, 228, 228));
}

TEST(MapPicture, LabelsStandClearOfTheMinimumMarker)
{
  LoadSites(TwoSites.sites);
  const TBuiltMap map = BuildMap();
  const QImage picture = MapPicture(TwoSites, map);
  for (const TSite& s : TwoSites.sites) {
    QImage marked = picture;
    const TPixel at = MapToPixel({s.x, s.y});
    DrawMarker(marked, at.px, at.py);
    // The label's box, up and to the right of the marker's 16 x 16 pixels.
    const QRect label(at.px + 9, at.py - 22, 20, 14);
    int inked = 0;
    for (int y = label.top(); y <= label.bottom(); ++y)
      for (int x = label.left(); x <= label.right(); ++x) {
        EXPECT_EQ(marked.pixel(x, y), picture.pixel(x, y));
        inked += qGray(picture.pixel(x, y)) < 150;
      }
    EXPECT_GT(inked, 20);
  }
}

TEST(StartPicture, FillsTheMapArea)
{
  const QImage picture = StartPicture();
  ASSERT_EQ(picture.size(), QSize(660, 660));
  int dark = 0;
  for (int x = 0; x < 660; ++x)
    dark += Dark(picture.pixel(x, 220));
  EXPECT_GT(dark, 20);
}
