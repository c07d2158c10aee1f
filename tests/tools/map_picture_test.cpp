#include "tools/map_picture.h"

#include <QColor>
#include <gtest/gtest.h>

#include "tools/region_picture.h"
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
                                            {6, 8, 1, GaugeBox, 1, 1}}, {}};

} // namespace

TEST(MapPicture, SitesCandidatesAndGridWhereTheMapViewPutsThem)
{
  const TBuiltMap map = BuildMap(ProblemOf(TwoSites.sites));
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

// A label's ink is its text's colour, a darker shade of its site's; not one pixel of it
// lies in the box the minimum marker covers, the 16 x 16 pixels from 8 left of and
// above the site's pixel.
TEST(MapPicture, LabelsStandClearOfTheMinimumMarker)
{
  const TBuiltMap map = BuildMap(ProblemOf(TwoSites.sites));
  const QImage picture = MapPicture(TwoSites, map);
  const QRgb ink[] = {QColor(31, 119, 180).darker(130).rgb(), QColor(214, 39, 40).darker(130).rgb()};
  for (int i = 0; i < 2; ++i) {
    const TPixel at = MapToPixel({TwoSites.sites[i].x, TwoSites.sites[i].y});
    const QRect marker(at.px - 8, at.py - 8, 16, 16);
    int inked = 0;
    for (int y = marker.top() - 24; y <= marker.bottom() + 24; ++y)
      for (int x = marker.left() - 24; x <= marker.right() + 24; ++x)
        if (picture.pixel(x, y) == ink[i]) {
          ++inked;
          EXPECT_FALSE(marker.contains(x, y)) << "A" << i + 1 << " at (" << x << ", " << y << ")";
        }
    EXPECT_GT(inked, 10) << "A" << i + 1;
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

TEST(MapPicture, RegionsShadedOutlinedAndLabelledOverTheLines)
{
  TMapSource lake = TwoSites;
  lake.regions = {{{{3, 4}, {5.5, 4}, {5.5, 6.5}, {3, 6.5}}}};
  const QImage with = MapPicture(lake, BuildMap(ProblemOf(lake.sites), lake.regions));
  const QImage without = MapPicture(TwoSites, BuildMap(ProblemOf(TwoSites.sites)));
  // The outline on the edge's middle, and a blue wash inside where the picture was white.
  const QRgb edge = At(with, {4.25, 4});
  EXPECT_TRUE(qBlue(edge) > qRed(edge) + 60) << std::hex << edge;
  EXPECT_EQ(At(without, {3.6, 6.2}), qRgb(255, 255, 255));
  const QRgb inside = At(with, {3.6, 6.2});
  EXPECT_TRUE(qBlue(inside) > qRed(inside) && inside != qRgb(255, 255, 255)) << std::hex << inside;
  // Outside it nothing changed; the label's text is there.
  EXPECT_EQ(At(with, {8.5, 1.5}), At(without, {8.5, 1.5}));
  EXPECT_NE(with.copy(200, 200, 200, 200), without.copy(200, 200, 200, 200));
  const TPoint label = RegionLabelPoint(lake.regions[0]);
  EXPECT_EQ(label.x, 4.25);
  EXPECT_EQ(label.y, 5.25);
}

TEST(MapPicture, ANonConvexRegionsLabelStandsInsideIt)
{
  // A U: the middle of its height crosses both arms; the wider arm gets the label.
  const TRegion u{{{0, 0}, {6, 0}, {6, 4}, {4, 4}, {4, 2}, {1, 2}, {1, 4}, {0, 4}}};
  const TPoint label = RegionLabelPoint(u);
  EXPECT_EQ(label.y, 2);
  // y = 2 runs along an edge; the stretches are [0, 1] and [4, 6] by the half-open rule.
  EXPECT_EQ(label.x, 5);
}
