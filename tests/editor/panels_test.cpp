// The panels "Warum hier?" and "Gewicht von A…" through the real window: a point chosen
// by Alt+click, by a click on a candidate and in the probe mode, its proof and arrow,
// the weight's slider swept and released as one step, and the plot of its range.
#include <QAbstractSlider>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>
#include <cmath>
#include <string>

#include "editor/map_area.h"
#include "editor/sites_table.h"
#include "editor/weight_plot.h"
#include "editor/weight_scale.h"
#include "editor_fixture.h"
#include "tools/descent_proof.h"
#include "tools/weight_range.h"
#include "ui/map_view.h"

namespace {

// Three diamonds: P4 (6 / 2) is the minimum, 4 + 4 w, while the weight w of A3 is below
// 2, and P3 (6 / 6), 12, above it.
const std::vector<TSite> Corner{Diamond(2, 2), Diamond(6, 2), Diamond(6, 6)};

QString Verdict(QWidget& window)
{
  return window.findChild<QLabel*>("proofVerdict")->text();
}

TPoint OnlyMinimum(const TEditorWindow& window)
{
  const TVerdict& verdict = *window.State().verdict;
  EXPECT_EQ(verdict.minima.count, 1);
  return window.State().analysis.map.candidates[verdict.minima.number[0] - 1];
}

int ColourDistance(QRgb a, QColor b)
{
  return std::abs(qRed(a) - b.red()) + std::abs(qGreen(a) - b.green()) +
         std::abs(qBlue(a) - b.blue());
}

// The slider's handle dragged to each of the weights in turn, and back to where it was
// pressed when returning, then released.
void Sweep(QSlider* slider, const std::vector<double>& weights, const TWeightScale& scale,
           bool returning = false)
{
  QStyleOptionSlider option;
  option.initFrom(slider);
  option.orientation = slider->orientation();
  option.minimum = slider->minimum();
  option.maximum = slider->maximum();
  option.sliderPosition = slider->value();
  option.sliderValue = slider->value();
  const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &option,
                                                       QStyle::SC_SliderHandle, slider);
  const QRect groove = slider->style()->subControlRect(QStyle::CC_Slider, &option,
                                                       QStyle::SC_SliderGroove, slider);
  const QPoint start = handle.center();
  QTest::mousePress(slider, Qt::LeftButton, {}, start);
  QPoint at = start;
  for (double w : weights) {
    const int pixel = QStyle::sliderPositionFromValue(
      slider->minimum(), slider->maximum(), WeightPosition(scale, w),
      groove.width() - handle.width());
    at = QPoint(groove.left() + handle.width() / 2 + pixel, start.y());
    QTest::mouseMove(slider, at);
  }
  // The slider takes the handle's pixel to the nearest value, which need not be the one it
  // was pressed at: the pixel beside it that gives that value.
  for (int dx = 0; returning && dx <= 6; ++dx) {
    at = start + QPoint(dx % 2 ? -(dx + 1) / 2 : dx / 2, 0);
    QTest::mouseMove(slider, at);
    if (slider->value() == option.sliderValue)
      break;
  }
  QTest::mouseRelease(slider, Qt::LeftButton, {}, at);
}

} // namespace

TEST_F(EditorTest, AltClickShowsTheProofWithTheFallingDirectionAndItsArrow)
{
  OpenSites(Corner);
  const TPoint at{3.5, 4};
  QTest::mouseClick(Area(), Qt::LeftButton, Qt::AltModifier, Pixel(at));
  EXPECT_EQ(window_.Source().sites.size(), 3u);
  // Proved where the click snaps to on the grid, at its decimals.
  const TDescentProof proof = ProveAt(Corner, DecimalPoint(at));
  ASSERT_GE(proof.steepest, 0);
  EXPECT_TRUE(Verdict(window_).startsWith("f fällt am steilsten in Richtung "))
    << Verdict(window_).toStdString();
  const std::vector<std::string> text = ProofText(proof);
  EXPECT_EQ(Verdict(window_).toStdString(), text.back());
  auto* slopes = window_.findChild<QTreeWidget*>("proofSlopes");
  ASSERT_EQ(slopes->topLevelItemCount(), int(proof.slopes.size()));
  EXPECT_EQ(slopes->topLevelItem(1)->text(0).toStdString(), text[2]);
  EXPECT_EQ(slopes->accessibleDescription(), Verdict(window_));

  // Half a unit along the arrow, from the point's pixel, lies the arrow's colour.
  const TPoint d = DirectionPoint(proof.slopes[proof.steepest].direction);
  const double length = std::hypot(d.x, d.y);
  const QPoint on = Pixel(at) + QPoint(int(std::lround(30 * d.x / length)),
                                       int(std::lround(-30 * d.y / length)));
  EXPECT_LT(ColourDistance(Area()->grab().toImage().pixel(on), ProbeColour), 60);
}

TEST_F(EditorTest, AClickOnTheMinimumsCandidateProvesItAndAMoveProvesItAnew)
{
  ASSERT_TRUE(window_.OpenFile(DATA_MAPS "/gross.ini"));
  const TPoint minimum = OnlyMinimum(window_);
  // Beside the dot, within reach of it.
  ClickAt({minimum.x + 0.04, minimum.y});
  EXPECT_EQ(window_.Source().sites.size(), 17u);
  EXPECT_EQ(Verdict(window_), "In keiner Richtung fällt f: X ist ein Minimum");
  EXPECT_EQ(window_.findChild<QLabel*>("proofPoint")->text(), "X = (4,5 / 4)");

  // A15 dragged away: the same point, proved for the map as it now is.
  DragFromTo({4.5, 3.5}, {{1, 1}});
  EXPECT_TRUE(Verdict(window_).startsWith("f fällt am steilsten in Richtung "))
    << Verdict(window_).toStdString();
  EXPECT_EQ(window_.findChild<QLabel*>("proofPoint")->text(), "X = (4,5 / 4)");
}

TEST_F(EditorTest, InTheProbeModeAClickChoosesAPointAndAddsNoSite)
{
  OpenSites(Corner);
  Action("actionProbe")->trigger();
  ClickAt({4, 4});
  EXPECT_EQ(window_.Source().sites.size(), 3u);
  EXPECT_EQ(window_.findChild<QLabel*>("proofPoint")->text(), "X = (4 / 4)");
  Action("actionProbe")->trigger();
  ClickAt({4, 4});
  EXPECT_EQ(window_.Source().sites.size(), 4u);
}

TEST_F(EditorTest, ASweepOfTheWeightMovesTheMinimumAndIsOneStepToUndo)
{
  OpenSites(Corner);
  ClickAt({6, 6});
  auto* panel = window_.findChild<QWidget*>("weightPanel");
  EXPECT_EQ(panel->accessibleName(), "Gewicht von A3");
  EXPECT_EQ(window_.findChild<QLabel*>("weightStay")->text(),
            "Die minimalen Schnittpunkte bleiben minimal für 0 ≤ w ≤ 2.");
  auto* slider = window_.findChild<QSlider*>("weightSlider");
  const TWeightScale scale = WeightScale({1, 0, 2});
  QUndoStack& steps = *window_.UndoStack();
  const int before = steps.count();

  Sweep(slider, {1.5, 2.5, 2.9}, scale);
  EXPECT_GT(window_.Source().sites[2].w, 2);
  EXPECT_EQ(OnlyMinimum(window_).y, 6);
  EXPECT_EQ(window_.findChild<QLabel*>("weightStay")->text(),
            "Die minimalen Schnittpunkte bleiben minimal für w ≥ 2.");
  EXPECT_EQ(steps.count(), before + 1);

  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(window_.Source().sites[2].w, 1);
  EXPECT_EQ(OnlyMinimum(window_).y, 2);

  // Swept away and back to where it began: no step, and the weight as it was.
  Sweep(slider, {2.5}, scale, true);
  EXPECT_EQ(window_.Source().sites[2].w, 1);
  EXPECT_EQ(steps.index(), before);
  EXPECT_FALSE(window_.isWindowModified());
}

TEST_F(EditorTest, ThePlotsBreakpointsAreTheWeightRangesOnTheLargestMap)
{
  ASSERT_TRUE(window_.OpenFile(DATA_MAPS "/gross.ini"));
  const auto expectRangeOf = [this](int site) {
    const TWeightRange range = WeightRange(window_.Source().sites,
                                           window_.Exact().problem.candidates, site);
    std::vector<TRational> breakpoints;
    for (std::size_t i = 1; i < range.pieces.size(); ++i)
      breakpoints.push_back(range.pieces[i].from);
    EXPECT_EQ(window_.findChild<TWeightPlot*>("weightPlot")->Breakpoints(), breakpoints)
      << "A" << site;
  };
  for (int site : {1, 3, 17}) {
    window_.findChild<TSitesTable*>("sitesTable")->SelectSite(site);
    expectRangeOf(site);
  }
  // Derived again once a drag of the site ends, for the map it left.
  DragFromTo({5, 5}, {{5.5, 5.5}, {6, 5.25}});
  ASSERT_EQ(window_.Selected(), 3);
  EXPECT_TRUE(window_.findChild<QWidget*>("weightPanel")->isEnabled());
  expectRangeOf(3);
}

namespace {

// A map of the editor's own "Zufallskarte" in quarters whose minimum P18 (4.2 / 3.35),
// 21/5 and 67/20, lies where the boxes' lines cross: as doubles it falls into a
// neighbouring cell, whose slopes the proof once printed ("f fällt in Richtung (-1 / -1)").
const std::vector<TSite> Crossing{
  {7, 8.75, -1, GaugeDiamond, 3, 2}, {3, 2.75, 1.5, GaugeDiamond, 1, 1},
  {4.75, 2.25, 1.5, GaugeBox, 1, 2}, {7, 2.5, 1, GaugeBox, 1, 1},
  {3, 3.75, 1.5, GaugeBox, 3, 1},    {3, 8.25, 1, GaugeBox, 2, 1},
};

} // namespace

TEST_F(EditorTest, TheMinimumOnCrossingBoxLinesIsProvedAtItsExactPoint)
{
  OpenSites(Crossing);
  ASSERT_EQ(window_.State().verdict->minima.count, 1);
  ASSERT_EQ(window_.State().verdict->minima.number[0], 18);
  ClickAt({4.2, 3.35});
  EXPECT_EQ(window_.findChild<QLabel*>("proofPoint")->text(), "X = (4,2 / 3,35)");
  EXPECT_EQ(Verdict(window_), "In keiner Richtung fällt f: X ist ein lokales Minimum");
  EXPECT_FALSE(AnalysisText().contains("Exakt gerechnet")) << AnalysisText().toStdString();
}

// Three diamonds in tenths where f is exactly 12.4 at P2 and at P5; the program's
// rounded sums tell them apart and mark P5 alone, which the analysis says.
TEST_F(EditorTest, ATieThatRoundingBreaksIsNamedInTheAnalysis)
{
  OpenSites({Diamond(7.4, 5.8, 1.1), Diamond(7, 0.8, 0.3), Diamond(0.5, 4.1, 1.4)});
  EXPECT_TRUE(AnalysisText().contains(
    "Exakt gerechnet ist f minimal an P2 (0,5 / 4,1) und P5 (7 / 4,1) (f = 12,4); das "
    "Programm rechnet mit gerundeten Zahlen und markiert P5 (7 / 4,1).\n"))
    << AnalysisText().toStdString();
}

TEST_F(EditorTest, APointTypedIntoTheProofPanelIsProvedAtTheTypedValue)
{
  OpenSites(Crossing);
  auto* input = window_.findChild<QLineEdit*>("proofPointInput");
  ASSERT_NE(input, nullptr);
  const struct { const char* typed; const char* point; const char* verdict; } cases[] = {
    {"21/5 / 67/20", "X = (4,2 / 3,35)", "In keiner Richtung fällt f: X ist ein lokales Minimum"},
    {"4,2 / 3,35", "X = (4,2 / 3,35)", "In keiner Richtung fällt f: X ist ein lokales Minimum"},
    {"4.2; 3.35", "X = (4,2 / 3,35)", "In keiner Richtung fällt f: X ist ein lokales Minimum"},
    // Beside the minimum f falls back towards it.
    {"4,3 / 3,35", "X = (4,3 / 3,35)", "f fällt am steilsten in Richtung"},
    // Not a point: the panel says what it takes and keeps the point it had.
    {"4,2", "X = (4,3 / 3,35)", "„4,2“ ist kein Punkt"},
    {"4,2 / drei", "X = (4,3 / 3,35)", "„4,2 / drei“ ist kein Punkt"},
  };
  for (const auto& c : cases) {
    input->setText(QString::fromUtf8(c.typed));
    QTest::keyClick(input, Qt::Key_Return);
    EXPECT_EQ(window_.findChild<QLabel*>("proofPoint")->text(), QString::fromUtf8(c.point)) << c.typed;
    EXPECT_TRUE(Verdict(window_).startsWith(QString::fromUtf8(c.verdict)))
      << c.typed << ": " << Verdict(window_).toStdString();
  }
  EXPECT_EQ(window_.Source().sites.size(), Crossing.size());
}

// The shipped map abstoss has its minimum P9 on the site A3 (5 / 8): a click there
// selects the site and proves the point; a site that is no minimum is only selected.
TEST_F(EditorTest, AClickOnASiteThatIsTheMinimumSelectsItAndProvesItsPoint)
{
  ASSERT_TRUE(window_.OpenFile(DATA_MAPS "/abstoss.ini"));
  ClickAt({2, 2});
  EXPECT_EQ(window_.Selected(), 1);
  EXPECT_EQ(window_.findChild<QLabel*>("proofPoint")->text(), "Kein Punkt gewählt");
  ClickAt({5, 8});
  EXPECT_EQ(window_.Selected(), 3);
  EXPECT_EQ(window_.findChild<QLabel*>("proofPoint")->text(), "X = (5 / 8)");
  EXPECT_EQ(Verdict(window_), "In keiner Richtung fällt f: X ist ein lokales Minimum");
  EXPECT_EQ(window_.Source().sites.size(), 4u);
}

TEST_F(EditorTest, TheProbeModeShowsThatItIsOnForAsLongAsItIs)
{
  auto* status = window_.findChild<QLabel*>("probeStatus");
  ASSERT_NE(status, nullptr);
  auto* panel = window_.findChild<QGroupBox*>("proofPanel");
  EXPECT_FALSE(status->isVisibleTo(&window_));
  Action("actionProbe")->trigger();
  EXPECT_TRUE(status->isVisibleTo(&window_));
  EXPECT_EQ(panel->title(), "Warum hier? – Punkt prüfen ist an");
  // A message about the map does not hide it.
  ClickAt({4, 4});
  EXPECT_TRUE(status->isVisibleTo(&window_));
  Action("actionProbe")->trigger();
  EXPECT_FALSE(status->isVisibleTo(&window_));
  EXPECT_EQ(panel->title(), "Warum hier?");
}

// The panels' texts reach a screen reader beside their names, and so does what the map
// area shows.
TEST_F(EditorTest, AScreenReaderHearsTheProofAndTheMapsState)
{
  ASSERT_TRUE(window_.OpenFile(DATA_MAPS "/abstoss.ini"));
  const auto spoken = [this](const char* name) {
    QAccessibleInterface* label =
      QAccessible::queryAccessibleInterface(window_.findChild<QWidget*>(name));
    return label->text(QAccessible::Name) + ": " + label->text(QAccessible::Description);
  };
  EXPECT_EQ(spoken("mapArea"), "Kartenfläche: 4 Orte, Minimum an P9 (5,00 / 8,00), kein Ort "
                               "gewählt");
  ClickAt({5, 8});
  EXPECT_EQ(spoken("proofPoint"), "Gewählter Punkt: X = (5 / 8)");
  EXPECT_EQ(spoken("proofVerdict"), "Urteil: In keiner Richtung fällt f: X ist ein lokales Minimum");
  EXPECT_EQ(spoken("mapArea"), "Kartenfläche: 4 Orte, Minimum an P9 (5,00 / 8,00), gewählt: "
                               "Ort A3, Punkt X = (5 / 8)");
  OpenSites({});
  EXPECT_EQ(spoken("mapArea"),
            "Kartenfläche: Keine Orte; ein Klick auf die Karte setzt einen Ort, kein Ort gewählt");
}

// A slider that sweeps nothing keeps no handle where the last site's weight left it.
TEST_F(EditorTest, TheSliderRestsAtItsStartWhenItSweepsNothing)
{
  OpenSites({Diamond(2, 2), Diamond(6, 2), Diamond(6, 6, 3.7)});
  auto* slider = window_.findChild<QSlider*>("weightSlider");
  ClickAt({6, 6});
  ASSERT_TRUE(slider->isEnabled());
  ASSERT_GT(slider->value(), slider->minimum());

  Key(Qt::Key_Delete);
  EXPECT_FALSE(slider->isEnabled());
  EXPECT_EQ(slider->value(), slider->minimum());
  EXPECT_EQ(slider->minimum(), slider->maximum());

  // Beyond the weights a slider sweeps.
  ClickAt({6, 2});
  ASSERT_GT(slider->value(), slider->minimum());
  TypeIntoCell(1, 6, "2E9");
  EXPECT_FALSE(slider->isEnabled());
  EXPECT_EQ(slider->value(), slider->minimum());
  EXPECT_EQ(slider->minimum(), slider->maximum());
}
