// The plot of f* as a user reads it off and uses it: the values of its axes, every
// piece's candidates named, the mouse's reading of w and f*(w), a click that chooses the
// weight as one step to undo, and the same content for a screen reader.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>
#include <gtest/gtest.h>

#include "editor/sites_table.h"
#include "editor/weight_panel.h"
#include "editor/weight_plot.h"
#include "editor_fixture.h"
#include "tools/weight_range.h"
#include "tools/weight_text.h"

namespace {

// f* = min(w / 3, 2 - w / 3): the breakpoint at 3, values in thirds.
TWeightRange Thirds()
{
  TWeightRange range;
  range.site = 1;
  range.pieces = {{0, 3, true, false, {0}, 0, TRational(1, 3)},
                  {3, 0, false, true, {1, 2}, 2, TRational(-1, 3)}};
  range.sumNotPositiveFrom = -20;
  range.unboundedBelow = -30;
  return range;
}

const std::vector<TExactPoint> ThreePoints{{1, 1}, {2, 3}, {4, 3}};

QPoint Inside(const TWeightPlot& plot, double weight)
{
  return QPoint(int(std::lround(plot.Column(weight))), int(plot.Area().center().y()));
}

bool Dark(QRgb pixel)
{
  return qGray(pixel) < 128;
}

// The move sent to the plot at once: QTest moves the system's cursor on Windows, and the
// move it makes arrives only with a later turn of the event loop.
void HoverAt(QWidget& widget, QPoint at)
{
  QMouseEvent move(QEvent::MouseMove, at, widget.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(&widget, &move);
}

class WeightPlotTest : public testing::Test {
protected:
  WeightPlotTest()
  {
    plot_.resize(416, 200);
    plot_.Show(Thirds(), ThreePoints, 0, 5, 1);
    plot_.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&plot_));
  }

  TWeightPlot plot_;
};

} // namespace

TEST_F(WeightPlotTest, TheMouseReadsOffWAsAShortDecimalAndFStarExactly)
{
  const struct { double at; const char* reading; } cases[] = {
    {0.7, "w = 0,7: f* = 7/30"},
    {2.6, "w = 2,6: f* = 13/15"},
    {3.4, "w = 3,4: f* = 13/15"},  // on the second piece
    {3, "w = 3: f* = 1"},
  };
  for (const auto& c : cases) {
    // A pixel beside the weight's column reads the same short decimal.
    HoverAt(plot_, Inside(plot_, c.at) + QPoint(1, 0));
    EXPECT_EQ(plot_.HoverText(), QString::fromUtf8(c.reading)) << c.at;
  }
  const std::vector<TPlotText> texts = plot_.Texts();
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                          [](const TPlotText& t) { return t.text == "w = 3: f* = 1"; }));
  // Off the plot's frame, over the axis' values, there is nothing to read off.
  HoverAt(plot_, QPoint(int(plot_.Column(2)), int(plot_.Area().bottom()) + 8));
  EXPECT_EQ(plot_.HoverText(), "");
}

// The ticks of the w axis are round multiples with the program's decimal comma, the
// breakpoints' values stand beside them, and each text drawn is in the picture.
TEST_F(WeightPlotTest, TheAxesShowRoundValuesAndTheBreakpointsWithoutOverlapping)
{
  const struct { double low, high; } ranges[] = {{0, 5}, {-0.3, 4.1}, {2.9, 3.2}, {-40, 60}};
  for (const auto& r : ranges) {
    plot_.Show(Thirds(), ThreePoints, r.low, r.high, 3.1);
    const std::vector<TPlotText> texts = plot_.Texts();
    const QImage picture = plot_.grab().toImage();
    const QRectF area = plot_.Area();
    std::vector<TRational> ticks;
    bool breakpoint = false;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const TPlotText& t = texts[i];
      EXPECT_TRUE(QRectF(plot_.rect()).contains(t.box)) << t.text.toStdString();
      for (std::size_t j = 0; j < i; ++j)
        EXPECT_FALSE(t.box.intersects(texts[j].box))
          << t.text.toStdString() << " over " << texts[j].text.toStdString();
      int dark = 0;
      for (int x = int(t.box.left()); x < int(t.box.right()); ++x)
        for (int y = int(t.box.top()); y < int(t.box.bottom()); ++y)
          dark += Dark(picture.pixel(x, y));
      EXPECT_GT(dark, 3) << "nothing drawn for " << t.text.toStdString();
      EXPECT_FALSE(t.text.contains('.')) << t.text.toStdString();
      breakpoint |= t.text == "3" && t.box.top() > area.bottom() + t.box.height();
      // The first row under the axis holds the ticks' values.
      if (t.box.top() < area.bottom() + t.box.height() && t.box.top() > area.bottom())
        ticks.push_back(*ParseRational(t.text.toStdString()));
    }
    EXPECT_EQ(breakpoint, r.low <= 3 && 3 <= r.high) << r.low;
    ASSERT_GE(ticks.size(), 3u) << r.low;
    const TRational step = ticks[1] - ticks[0];
    for (std::size_t i = 1; i < ticks.size(); ++i)
      EXPECT_EQ(ticks[i] - ticks[i - 1], step) << r.low;
    TRational digit = step;
    while (digit >= 10)
      digit /= 10;
    while (digit < 1)
      digit *= 10;
    EXPECT_TRUE(digit == 1 || digit == 2 || digit == 5) << step.str();
    EXPECT_GE(ticks.front(), ExactValue(r.low));
    EXPECT_LE(ticks.back(), ExactValue(r.high));
  }
}

TEST_F(WeightPlotTest, TheDescriptionListsTheAxesEveryPieceAndTheCurrentWeight)
{
  EXPECT_EQ(plot_.accessibleDescription().toStdString(),
            "w von 0 bis 5, f* von 0 bis 1\n" + PieceText(Thirds().pieces[0], ThreePoints) +
              "\n" + PieceText(Thirds().pieces[1], ThreePoints) +
              "\nGewicht jetzt: w = 1, f* = 1/3");
  plot_.ShowWeight(4.2);
  EXPECT_TRUE(plot_.accessibleDescription().endsWith("\nGewicht jetzt: w = 4,2, f* = 0,6"));
}

TEST(WeightPanel, AClickOnThePlotChoosesItsWeightAsAStepOfItsOwn)
{
  TWeightPanel panel;
  panel.resize(420, 300);
  panel.Show(2, 1, Thirds(), ThreePoints);
  panel.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
  auto* plot = panel.findChild<TWeightPlot*>("weightPlot");
  QSignalSpy chosen(&panel, &TWeightPanel::WeightChosen);
  for (double w : {2.3, 0.7, 3.9, 0.2}) {
    QTest::mouseClick(plot, Qt::LeftButton, {}, Inside(*plot, w) + QPoint(1, 0));
    ASSERT_EQ(chosen.count(), 1) << w;
    const QVariantList arguments = chosen.takeFirst();
    EXPECT_EQ(arguments[0].toInt(), 2);
    // The double of the decimal, as the table reads it when typed.
    EXPECT_EQ(arguments[1].toDouble(), w);
    EXPECT_EQ(arguments[2].toInt(), 0);
  }
  // A click on the axis' values or with the other button chooses nothing.
  QTest::mouseClick(plot, Qt::LeftButton, {}, QPoint(int(plot->Column(2)), int(plot->Area().bottom()) + 8));
  QTest::mouseClick(plot, Qt::RightButton, {}, Inside(*plot, 2));
  EXPECT_EQ(chosen.count(), 0);
}

namespace {

std::vector<int> InView(const TWeightRange& range, const TWeightPlot& plot)
{
  std::vector<int> pieces;
  const double left = plot.Area().left(), right = plot.Area().right();
  for (std::size_t i = 0; i < range.pieces.size(); ++i) {
    const TEnvelopePiece& p = range.pieces[i];
    if ((p.toOpen || plot.Column(p.to.convert_to<double>()) >= left) &&
        (p.fromOpen || plot.Column(p.from.convert_to<double>()) <= right))
      pieces.push_back(int(i));
  }
  return pieces;
}

} // namespace

// gemischt's A2 has the tie P2 = P6 for -2,5 ≤ w ≤ -1,5; gross has pieces too narrow for
// any name.
TEST_F(EditorTest, EveryPieceInViewHasAllItsCandidatesNamedOnThePlotOrBelowIt)
{
  const struct { const char* map; int site; } cases[] = {
    {"/gemischt.ini", 2}, {"/gemischt.ini", 4}, {"/gross.ini", 3}, {"/gross.ini", 17}};
  for (const auto& c : cases) {
    ASSERT_TRUE(window_.OpenFile(DATA_MAPS + QString(c.map)));
    Table()->SelectSite(c.site);
    const auto* plot = window_.findChild<TWeightPlot*>("weightPlot");
    const TWeightRange range =
      WeightRange(window_.Source().sites, window_.Exact().problem.candidates, c.site);
    QString drawn;
    for (const TPlotText& t : plot->Texts())
      drawn += t.text + "\n";
    for (int i : InView(range, *plot))
      for (int candidate : range.pieces[i].candidates)
        EXPECT_TRUE(drawn.contains(QRegularExpression("\\bP" + QString::number(candidate + 1) + "\\b")))
          << c.map << " A" << c.site << ": P" << candidate + 1 << " in\n" << drawn.toStdString();
  }
}

TEST_F(EditorTest, AClickOnTheWeightPlotSetsTheWeightAsOneStepToUndo)
{
  ASSERT_TRUE(window_.OpenFile(DATA_MAPS "/gemischt.ini"));
  Table()->SelectSite(2);
  auto* plot = window_.findChild<TWeightPlot*>("weightPlot");
  EXPECT_EQ(plot->accessibleDescription(),
            "w von -4 bis 5, f* von -20 bis 13,5\n"
            "w ≤ -2,5: f* = 16 + 9·w an P7 (4 / 10)\n"
            "-2,5 ≤ w ≤ -1,5: f* = 13,5 + 8·w an P2 (2 / 7), P6 (4 / 9)\n"
            "-1,5 ≤ w ≤ -0,5: f* = 7,5 + 4·w an P5 (4 / 5)\n"
            "-0,5 ≤ w ≤ 0,5: f* = 7 + 3·w an P4 (4 / 4)\n"
            "0,5 ≤ w ≤ 2,5: f* = 7,5 + 2·w an P11 (5 / 4)\n"
            "2,5 ≤ w ≤ 3,5: f* = 10 + 1·w an P10 (5 / 3)\n"
            "w ≥ 3,5: f* = 13,5 + 0·w an P9 (5 / 2)\n"
            "Gewicht jetzt: w = 2, f* = 11,5");
  QUndoStack& steps = *window_.UndoStack();
  const int before = steps.count();
  QTest::mouseClick(plot, Qt::LeftButton, {}, Inside(*plot, -1.4));
  EXPECT_EQ(window_.Source().sites[1].w, -1.4);
  EXPECT_EQ(steps.count(), before + 1);
  EXPECT_EQ(window_.findChild<QLabel*>("weightStay")->text(),
            "Die minimalen Schnittpunkte bleiben minimal für -1,5 ≤ w ≤ -0,5.");
  EXPECT_TRUE(plot->accessibleDescription().endsWith("Gewicht jetzt: w = -1,4, f* = 1,9"));
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(window_.Source().sites[1].w, 2);
}
