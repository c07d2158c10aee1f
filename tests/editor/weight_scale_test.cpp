// The weight slider's scale: every position is a decimal of its step, its weight the
// double nearest that decimal, and the scale covers the weights shown in at most
// MaxPositions positions; and the plot drawn from a range filled by hand.
#include <QImage>
#include <charconv>
#include <gtest/gtest.h>
#include <string>

#include "editor/editor_picture.h"
#include "editor/weight_plot.h"
#include "editor/weight_scale.h"

namespace {

// The decimal digits * 10^exponent, read as C++ reads a number: the nearest double.
double Decimal(std::int64_t digits, int exponent)
{
  const std::string text = std::to_string(digits) + "e" + std::to_string(exponent);
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

} // namespace

TEST(WeightScale, PositionsAreDecimalsCoveringTheWeightsShown)
{
  const std::vector<std::vector<double>> cases{
    {1}, {1, 2, -2}, {0.29, 0.3}, {-7.125, 1e4}, {3, 1e7}, {-1e12, 5}};
  for (const std::vector<double>& shown : cases) {
    const TWeightScale scale = WeightScale(shown);
    EXPECT_LE(scale.last, MaxPositions);
    for (double w : shown)
      if (std::abs(w) <= MaxSweptWeight) {
        EXPECT_LE(FirstWeight(scale), w - 1);
        EXPECT_GE(LastWeight(scale), w + 1);
      }
    for (int p = 0; p <= scale.last; ++p)
      ASSERT_EQ(PositionWeight(scale, p), Decimal((scale.first + p) * scale.digit, scale.exponent))
        << "position " << p << " of the scale for " << shown.front();
    const int middle = scale.last / 2;
    EXPECT_EQ(WeightPosition(scale, PositionWeight(scale, middle)), middle);
  }
}

TEST(WeightPlot, ShadesTheWeightsWithoutAPositiveSumAndMarksTheBreakpoint)
{
  // f* = min(w, 4 - w) over [0, 4]: the breakpoint at 2; the sum not positive up to 1.
  TWeightRange range;
  range.site = 1;
  range.pieces = {{0, 2, true, false, {0}, 0, 1}, {2, 0, false, true, {1}, 4, -1}};
  range.sumNotPositiveFrom = 1;
  range.unboundedBelow = -10;
  TWeightPlot plot;
  plot.resize(416, 216);
  plot.Show(range, {{1, 1}, {2, 3}}, 0, 4, 3);
  EXPECT_EQ(plot.Breakpoints(), std::vector<TRational>{2});
  EXPECT_EQ(plot.accessibleDescription(),
            "w von 0 bis 4, f* von 0 bis 2\n"
            "w ≤ 2: f* = 0 + 1·w an P1 (1 / 1)\n"
            "w ≥ 2: f* = 4 - 1·w an P2 (2 / 3)\n"
            "Gewicht jetzt: w = 3, f* = 1");
  const QImage picture = plot.grab().toImage();
  const QRectF area = plot.Area();
  // Just above the w axis, below the envelope: shaded below w = 1, white beyond.
  const int y = int(area.bottom()) - 3;
  EXPECT_NE(picture.pixel(int(plot.Column(0.8)), y), qRgb(255, 255, 255));
  EXPECT_EQ(picture.pixel(int(plot.Column(1.3)), y), qRgb(255, 255, 255));
  // The current weight's dashed line at w = 3, in the colour of the chosen point.
  int dashes = 0;
  for (int row = int(area.top()); row < int(area.bottom()); ++row)
    dashes += QColor(picture.pixel(int(std::lround(plot.Column(3))), row)) == ProbeColour;
  EXPECT_GT(dashes, area.height() / 3);
}
