// Pixels of the map picture and map coordinates: 60 pixels per unit, the origin at pixel
// (60, 600), Trunc cutting toward zero, and the invalid-operation failure where no int
// pixel lies.
#include <gtest/gtest.h>
#include <cmath>

#include "model/failure.h"
#include "ui/map_view.h"

namespace {

TEST(MapToPixel, CutsTowardZero)
{
  const struct { TPoint p; int px; int py; } cases[] = {
    {{1.999, 0.5}, 179, 570},   // Trunc(119.94) + 60, 600 - 30
    {{-0.01, 0}, 60, 600},      // Trunc(-0.6) is 0, not -1
    {{0.5, 1.999}, 90, 481},    // 600 - Trunc(119.94), not 600 - 120
    {{0, -0.01}, 60, 600},
    {{-1, 10}, 0, 0},
    {{35791393.1, -35791384.1}, 2147483646, 2147483646},  // the largest that fit
  };
  for (const auto& c : cases) {
    const TPixel pixel = MapToPixel(c.p);
    EXPECT_EQ(pixel.px, c.px) << c.p.x;
    EXPECT_EQ(pixel.py, c.py) << c.p.y;
  }
}

TEST(MapToPixel, RaisesTheInvalidOperationWhereNoPixelFits)
{
  const TPoint points[] = {
    {1E10, 0}, {0, 1E300}, {-1E300, 0}, {NAN, 0}, {0, NAN},
    {35791393.34, 0},   // Trunc fits an int, the column 60 further on does not
    {0, -35791394.14},  // 600 - Trunc overflows
  };
  for (TPoint p : points) {
    try {
      MapToPixel(p);
      ADD_FAILURE() << "no failure at (" << p.x << ", " << p.y << ")";
    } catch (const TFailure& failure) {
      EXPECT_STREQ(failure.what(), InvalidOpMessage);
    }
  }
}

} // namespace
