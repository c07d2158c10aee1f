// Zufallskarte with the teacher's choices: the defaults give the maps a seed gave before,
// each choice holds for every site of maps mapmaker build accepts, and the dialog makes
// the map of what was chosen in it.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "editor/random_dialog.h"
#include "editor/random_map.h"
#include "editor_fixture.h"
#include "named_case.h"

// Pins two whole maps as literals, coordinates, weights, kinds and gauges, in the order the sites
// are generated. A change in RandomMap that alters or reorders even one number for seed 3 or 2024
// under the default options fails here, so a new choice has to leave the default result as it is.
TEST(RandomMap, TheDefaultsGiveTheMapsASeedGaveBefore)
{
  const std::vector<TSite> seed3{
    {0.5, 7.75, 0.5, GaugeDiamond, 1, 0.5}, {8.75, 8.75, 1, GaugeDiamond, 1, 0.5},
    {0.25, 2, 0.5, GaugeDiamond, 0.5, 0.5}, {1.25, 6, 0.5, GaugeDiamond, 0.5, 1},
    {1, 7.75, 2, GaugeBox, 1, 2},           {6.75, 6.75, 1, GaugeDiamond, 0.5, 2},
    {6.5, 6.5, 0.5, GaugeDiamond, 1, 0.5},  {0.25, 9, 1, GaugeDiamond, 1, 2},
    {1, 4, 2, GaugeBox, 1, 0.5},            {6, 0.25, 0.5, GaugeDiamond, 1, 2},
    {7, 0, 2, GaugeBox, 0.5, 1},            {8, 3, 3, GaugeDiamond, 0.5, 2}};
  const std::vector<TSite> seed2024{
    {8, 6, 2, GaugeBox, 0.5, 2},          {4, 7.5, 3, GaugeDiamond, 2, 1},
    {8, 2, 1, GaugeBox, 0.5, 2},          {4.5, 5.25, 3, GaugeDiamond, 0.5, 1},
    {5.25, 0.25, 2, GaugeBox, 0.5, 2},    {3.5, 7.5, 0.5, GaugeDiamond, 2, 2},
    {2.5, 6, 2, GaugeDiamond, 0.5, 0.5},  {3, 1.25, 2, GaugeDiamond, 0.5, 2},
    {8.25, 3.25, 0.5, GaugeBox, 0.5, 0.5}, {5.75, 8, 2, GaugeBox, 0.5, 0.5}};
  EXPECT_EQ(Values(RandomMap(3).sites), Values(seed3));
  // Here the options are passed as empty braces, above they are left out; both must mean the
  // defaults.
  EXPECT_EQ(Values(RandomMap(2024, {}).sites), Values(seed2024));
}

namespace {

// The name sits in the base class, so each case needs its own inner braces for it before those of
// the options.
struct TOptionsCase : TNamedCase {
  TRandomOptions options;
};

class RandomOptionsTest : public testing::TestWithParam<TOptionsCase> {};

} // namespace

TEST_P(RandomOptionsTest, HoldForEverySiteOfAnAcceptedMap)
{
  const TRandomOptions options = GetParam().options;
  // The last seed lies above 2147483647, so it would not survive a detour through a signed 32-bit
  // int.
  for (std::uint32_t seed : {1u, 77u, 4000000000u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const TMapSource map = RandomMap(seed, options);
    // A second call with the same seed and options must repeat the map, so no state may carry over
    // between calls.
    EXPECT_EQ(Values(map.sites), Values(RandomMap(seed, options).sites));
    // A count of 0 leaves the number of sites open, so only the other counts are compared.
    EXPECT_TRUE(options.sites == 0 || int(map.sites.size()) == options.sites) << map.sites.size();
    for (const TSite& s : map.sites) {
      EXPECT_TRUE(!options.unitGauges || (s.gx == 1 && s.gy == 1)) << s.gx << " " << s.gy;
      // A choice that is off passes at once. Switched on, a weight of 0.5 fails, since its floor
      // is 0, while 2 passes.
      EXPECT_TRUE(!options.wholeWeights || s.w == std::floor(s.w)) << s.w;
      // With both kinds allowed the expected kind is the site's own, so the comparison below holds
      // for either.
      const std::int32_t only = options.gauges == TRandomGauges::BoxesOnly      ? GaugeBox
                                : options.gauges == TRandomGauges::DiamondsOnly ? GaugeDiamond
                                                                                : s.kind;
      EXPECT_EQ(s.kind, only);
    }
    EXPECT_TRUE(AnalyseMap(ProblemOf(map.sites)).refusals.empty());
  }
}

// The options are filled by position: number of sites, unit gauges, whole weights, kinds. So {0,
// false, true} leaves the count open and the gauges free and asks only for whole weights.
INSTANTIATE_TEST_SUITE_P(
  Choices, RandomOptionsTest,
  testing::Values(
    TOptionsCase{{"TwoSites"}, {2}},
    TOptionsCase{{"SeventeenSites"}, {17}},
    TOptionsCase{{"UnitGauges"}, {0, true}},
    TOptionsCase{{"WholeWeights"}, {0, false, true}},
    TOptionsCase{{"BoxesOnly"}, {0, false, false, TRandomGauges::BoxesOnly}},
    TOptionsCase{{"DiamondsOnly"}, {0, false, false, TRandomGauges::DiamondsOnly}},
    TOptionsCase{{"AllAtOnce"}, {17, true, true, TRandomGauges::DiamondsOnly}}),
  CaseName);

namespace {

template <class T>
T* Control(QWidget* dialog, const char* name)
{
  T* control = dialog->findChild<T*>(name);
  EXPECT_NE(control, nullptr) << name;
  return control;
}

// The dialog "Zufallskarte…" opens, once it is open.
void WhenOpen(const std::function<void(TRandomDialog*)>& step)
{
  // The dialog is modal, so the trigger that opens it does not return until it closes. The step
  // therefore has to run from a timer inside the dialog's own event loop. If the dialog is not yet
  // active after 10 ms, the function schedules itself again; the step is captured by copy because
  // it outlives this call.
  QTimer::singleShot(10, [step] {
    if (auto* dialog = qobject_cast<TRandomDialog*>(QApplication::activeModalWidget()))
      step(dialog);
    else
      WhenOpen(step);
  });
}

void TypeInto(QAbstractSpinBox* box, const QString& text)
{
  box->setFocus();
  // Selecting everything first lets the typed digits replace what the box shows, be it a number or
  // the word "zufällig".
  box->selectAll();
  QTest::keyClicks(box, text);
}

} // namespace

TEST_F(EditorTest, TheRandomMapDialogMakesTheMapOfItsChoicesAndOffersThemAgain)
{
  // Must be set up before the action is triggered, because the trigger blocks while the dialog is
  // open.
  WhenOpen([](TRandomDialog* dialog) {
    EXPECT_EQ(Control<QSpinBox>(dialog, "randomSites")->text(), "zufällig");
    EXPECT_EQ(Control<QComboBox>(dialog, "randomGauges")->currentText(), "Kästen und Rauten");
    EXPECT_EQ(dialog->findChild<QLabel*>("randomSeedHint")->text(),
              "Gleiche Zahl, gleiche Karte: wer dieselbe Zahl eingibt, bekommt dieselbe Karte.");
    TypeInto(Control<QSpinBox>(dialog, "randomSites"), "5");
    QTest::mouseClick(Control<QCheckBox>(dialog, "randomWholeWeights"), Qt::LeftButton);
    auto* gauges = Control<QComboBox>(dialog, "randomGauges");
    gauges->setFocus();
    // Two steps down from "Kästen und Rauten" reach the entry for diamonds only.
    QTest::keyClick(gauges, Qt::Key_Down);
    QTest::keyClick(gauges, Qt::Key_Down);
    TypeInto(Control<QSpinBox>(dialog, "randomSeed"), "4711");
    QTest::mouseClick(Control<QPushButton>(dialog, "randomAccept"), Qt::LeftButton);
  });
  Action("actionRandom")->trigger();
  // The unit gauges box was never clicked, hence the false in second place.
  const TRandomOptions chosen{5, false, true, TRandomGauges::DiamondsOnly};
  EXPECT_EQ(Values(window_.Source().sites), Values(RandomMap(4711, chosen).sites));
  EXPECT_EQ(window_.Source().title, "Zufallskarte 4711");
  EXPECT_EQ(Status(), "Zufallskarte mit dem Startwert 4711");

  // Opened again it offers the same choices; cancelled, it leaves the map.
  const std::vector<double> made = Values(window_.Source().sites);
  // Can be captured by reference, since the trigger below returns only after the step has filled
  // it and closed the dialog.
  TRandomOptions offered;
  WhenOpen([&offered](TRandomDialog* dialog) {
    offered = dialog->Options();
    QTest::mouseClick(Control<QPushButton>(dialog, "randomCancel"), Qt::LeftButton);
  });
  Action("actionRandom")->trigger();
  EXPECT_TRUE(offered == chosen);
  EXPECT_EQ(Values(window_.Source().sites), made);
}
