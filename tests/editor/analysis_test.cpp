// The analysis panel as cells are typed: each refusal of mapmaker build in its own words,
// export disabled while one stands; a warning alone leaves export enabled.
#include <QAction>
#include <QApplication>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>

#include "editor/random_map.h"
#include "editor_fixture.h"
#include "named_case.h"

namespace {

// Diamonds on the diagonal at (k/2, k/2), the last on the x of the one before: 15
// verticals and 16 horizontals, 240 candidates.
std::vector<TSite> DiamondDiagonal()
{
  std::vector<TSite> sites;
  // x is 7 for both k = 14 and k = 15 while y goes on to 7.5, so moving the last diamond alone off
  // that x adds one vertical and with it 16 candidates.
  for (int k = 0; k < 16; ++k)
    sites.push_back(Diamond(k < 15 ? k / 2.0 : 7, k / 2.0, 1));
  return sites;
}

// One edit that turns an exportable map into a refused or warned one: the cell by row and column,
// both counted from 0, the text typed there with a decimal comma, and the line expected in the
// panel. In the cases below column 1 is x, 4 the gauge's x extent and 6 the weight.
struct TRefusalCase : TNamedCase {
  std::vector<TSite> sites;
  int row;
  int column;
  const char* typed;
  const char* line;
  // False for a refusal, true for a warning; it decides both the state of the export action and
  // whether the closing sentence about the map folder is expected.
  bool exportable;
};

class RefusalTest : public EditorTest, public testing::WithParamInterface<TRefusalCase> {};

} // namespace

TEST_P(RefusalTest, ShownLiveWithExportDisabled)
{
  OpenSites(GetParam().sites);
  // The map has to be exportable before the cell is typed, otherwise a map refused from the start
  // would pass without the edit having done anything.
  ASSERT_TRUE(Action("actionExport")->isEnabled()) << AnalysisText().toStdString();
  TypeIntoCell(GetParam().row, GetParam().column, GetParam().typed);
  EXPECT_TRUE(AnalysisText().contains(QString::fromUtf8(GetParam().line)))
    << AnalysisText().toStdString();
  EXPECT_EQ(Action("actionExport")->isEnabled(), GetParam().exportable);
  // The sentence has to appear exactly when export is disabled, so the warning case also checks
  // that it is absent.
  EXPECT_EQ(AnalysisText().contains("kann nicht in einen Kartenordner übernommen werden"),
            !GetParam().exportable);
}

// The first case moves the last diamond from x 7 to 7.5, which gives 16 verticals by 16
// horizontals, 256 candidates and one too many. UnboundedBelow leaves a weight sum of 1.5 - 1 =
// 0.5, so a positive sum alone does not keep a map from being refused. In MinimumOutside the
// weight 3 outweighs the 1 and holds the minimum at the second site, which takes it along to x =
// 15.
INSTANTIATE_TEST_SUITE_P(
  Cases, RefusalTest,
  testing::Values(
    TRefusalCase{{"MoreThan255Candidates"}, DiamondDiagonal(), 15, 1, "7,5",
                 "Abgelehnt: Die Karte hat 256 Schnittpunkte im Kartenbereich, mehr als 255.",
                 false},
    TRefusalCase{{"ExtentNotPositive"}, {Box(3, 3, 2), Diamond(6, 6, 1)}, 0, 4, "0",
                 "Abgelehnt: Die Ausdehnung A1_gauge_x muss größer als 0 sein.", false},
    TRefusalCase{{"UnboundedBelow"}, {Box(3, 3, 2), Diamond(6, 6, -1)}, 0, 6, "1,5",
                 "Abgelehnt: Die Zielfunktion fällt in Richtung (1,00 / 1,00) ohne Grenze, die "
                 "Karte hat kein Minimum.",
                 false},
    TRefusalCase{{"MinimumOutside"}, {Diamond(5, 5, 1), Diamond(7, 5, 3)}, 1, 1, "15",
                 "Abgelehnt: Das Minimum liegt bei (15,00 / 5,00) außerhalb des Kartenbereichs.",
                 false},
    TRefusalCase{{"CandidateNotExact"}, {Box(0, 0, 1), Box(1, 0, 1)}, 1, 4, "2",
                 "Warnung: 2 Schnittpunkte nicht genau darstellbar.",
                 true}),
  CaseName);

TEST_F(EditorTest, TheVerdictInTheProgramsWords)
{
  OpenSites({Box(2, 2, 1.5), Box(6, 6, -3)});
  EXPECT_TRUE(AnalysisText().contains("Gewichtssumme: -1,50\nDie Summe aller Gewichte ist mit "
                                      "-1,50 kleiner als 0, somit liegt das Minima im Unendlichen."))
    << AnalysisText().toStdString();
  // The sum goes from 1.5 - 3 = -1.5 to 1.5 - 1.5 = 0, which moves the verdict from the wording
  // for a negative sum to the one for zero.
  TypeIntoCell(1, 6, "-1,5");
  EXPECT_TRUE(AnalysisText().contains("Die Summe aller Gewichte ist gleich 0, somit kann keine "
                                      "Aussage über ein Minima gegeben werden."));
  // Two diamonds of equal weight: every point between them is optimal, and both
  // candidates are marked.
  OpenSites({Diamond(2, 2, 1), Diamond(4, 2, 1)});
  // The whole text is compared, so an extra line fails too. Two verticals and one shared
  // horizontal give 2 candidates; at either one the other site is 2 away with weight 1, hence f =
  // 2,00.
  EXPECT_EQ(AnalysisText(), "Schnittpunkte: 2 von höchstens 255\nGewichtssumme: 2,00\n"
                            "Minimum f = 2,00 an 2 Schnittpunkten:\n  P1 (2,00 / 2,00)\n"
                            "  P2 (4,00 / 2,00)\n");
}

// Boxes three times as wide as high make crossings at thirds, which no double holds.
TEST_F(EditorTest, InexactCandidatesAreOneLineThatOpensIntoTheList)
{
  OpenSites({Box(0, 0, 1, 3), Box(1, 0, 1), Box(2, 1, 1, 3)});
  const std::vector<std::string>& warnings = window_.State().analysis.map.warnings;
  // With a single warning there would be nothing to fold together, so the test insists on several.
  ASSERT_GT(warnings.size(), 1u);
  const QString line = QString("Warnung: %1 Schnittpunkte nicht genau darstellbar.").arg(warnings.size());
  EXPECT_TRUE(AnalysisText().contains(line + "\n")) << AnalysisText().toStdString();
  EXPECT_FALSE(AnalysisText().contains("lässt sich nicht exakt schreiben"));

  auto* panel = window_.findChild<QTreeWidget*>("analysis");
  const QList<QTreeWidgetItem*> found = panel->findItems(line, Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1);
  // The key acts on the panel's current item, so focus and current item are set before Right is
  // pressed to open the line.
  panel->setFocus();
  panel->setCurrentItem(found[0]);
  QTest::keyClick(panel, Qt::Key_Right);
  EXPECT_TRUE(found[0]->isExpanded());
  // One child for each warning: the summary line hides the details but drops none of them.
  ASSERT_EQ(found[0]->childCount(), int(warnings.size()));
  EXPECT_TRUE(found[0]->child(0)->text(0).startsWith("Der Schnittpunkt P"))
    << found[0]->child(0)->text(0).toStdString();
}

TEST(RandomMap, TheSameSeedGivesTheSameAcceptedMap)
{
  // The last seed is above 2147483647, so a seed that passed through a signed 32-bit number would
  // show in the title.
  for (std::uint32_t seed : {1u, 2u, 77u, 4000000000u}) {
    const TMapSource map = RandomMap(seed);
    EXPECT_EQ(Values(map.sites), Values(RandomMap(seed).sites));
    EXPECT_EQ(map.title, "Zufallskarte " + std::to_string(seed));
    ASSERT_GE(map.sites.size(), 2u);
    ASSERT_LE(map.sites.size(), 17u);
    for (const TSite& s : map.sites) {
      // Checks the quarter grid: 3.25 * 4 = 13 is whole, 3.3 * 4 = 13.2 is not. Multiplying by 4
      // is exact in a double, so no tolerance is needed.
      EXPECT_TRUE(s.x >= 0 && s.x <= 9 && s.x * 4 == std::floor(s.x * 4)) << s.x;
      EXPECT_TRUE(s.y >= 0 && s.y <= 9 && s.y * 4 == std::floor(s.y * 4)) << s.y;
      EXPECT_TRUE(s.gx == 0.5 || s.gx == 1 || s.gx == 2);
      EXPECT_TRUE(s.w == 0.5 || s.w == 1 || s.w == 2 || s.w == 3);
    }
    EXPECT_TRUE(AnalyseMap(ProblemOf(map.sites)).refusals.empty());
  }
  EXPECT_NE(Values(RandomMap(1).sites), Values(RandomMap(2).sites));
}

namespace {

// The row is tall enough for the whole text wrapped at its width, so nothing of it is
// cut with "…".
void ExpectEveryLineWhole(QTreeWidget* analysis)
{
  // The space the style leaves beside an item's text, taken off on both sides below so that the
  // text is wrapped at the width it really has.
  const int margin = analysis->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, analysis) + 1;
  for (int i = 0; i < analysis->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = analysis->topLevelItem(i);
    const QRect row = analysis->visualItemRect(item);
    // The height of 10000 is just room to wrap into; the rectangle returned is as high as the
    // wrapped text needs.
    const QRect text = analysis->fontMetrics().boundingRect(
      QRect(0, 0, row.width() - 2 * margin, 10000), Qt::TextWordWrap, item->text(0));
    EXPECT_GE(row.height(), text.height()) << item->text(0).toStdString();
  }
}

} // namespace

TEST_F(EditorTest, AMapWithoutSitesSaysHowToAddOneAndLongLinesWrap)
{
  EXPECT_EQ(AnalysisText(), "Noch keine Orte: ein Klick auf die Karte setzt einen Ort.\n");
  auto* analysis = window_.findChild<QTreeWidget*>("analysis");
  ExpectEveryLineWhole(analysis);

  // The program's verdict on a sum of 0 is longer than a line, here and on the projector.
  OpenSites({Box(2, 2, 1.5), Box(6, 6, -1.5)});
  // Item 2 follows the lines for the crossings and the weight sum; the assertion on its text stops
  // the test if that order changes.
  const QTreeWidgetItem* verdict = analysis->topLevelItem(2);
  ASSERT_TRUE(verdict->text(0).startsWith("Die Summe aller Gewichte ist gleich 0"));
  // On one line the verdict must be wider than its row, or the check for wrapping would pass
  // without any wrapping.
  ASSERT_GT(analysis->fontMetrics().horizontalAdvance(verdict->text(0)),
            analysis->visualItemRect(verdict).width());
  ExpectEveryLineWhole(analysis);
  window_.resize(1280, 720);
  // Lets the resize and the layout that follows it be handled before the rows are measured again.
  QApplication::processEvents();
  ExpectEveryLineWhole(analysis);
}
