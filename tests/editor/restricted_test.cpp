// The editor on the shipped map see, a lake that holds f's unrestricted minimum (5 / 4,5)
// with the restricted one on its shore (5 / 6,8): the region drawn, both minima in the
// analysis, the proof with the allowed and the forbidden directions, and the candidates
// following a corner's drag.
#include <QLabel>
#include <cstdlib>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "editor/map_area.h"
#include "editor_fixture.h"
#include "tools/descent_proof.h"
#include "tools/region_picture.h"
#include "ui/map_view.h"

namespace {

const QString Restricted = "Unter den erlaubten Punkten ist f minimal an ";
const QString Unrestricted = "Ohne Sperrgebiet läge das Minimum bei (5 / 4,5)";

QString Verdict(QWidget& window)
{
  return window.findChild<QLabel*>("proofVerdict")->text();
}

QStringList Rows(QWidget& window)
{
  const auto* slopes = window.findChild<QTreeWidget*>("proofSlopes");
  QStringList rows;
  for (int i = 0; i < slopes->topLevelItemCount(); ++i)
    rows << slopes->topLevelItem(i)->text(0);
  return rows;
}

QString BoldRow(QWidget& window)
{
  const auto* slopes = window.findChild<QTreeWidget*>("proofSlopes");
  for (int i = 0; i < slopes->topLevelItemCount(); ++i)
    if (slopes->topLevelItem(i)->font(0).bold())
      return slopes->topLevelItem(i)->text(0);
  return "";
}

void AltClick(QWidget* area, TPoint p)
{
  QTest::mouseClick(area, Qt::LeftButton, Qt::AltModifier, Pixel(p));
}

} // namespace

// The source and the map mapmaker built from it.
TEST_F(EditorTest, SeeShowsTheLakeBothMinimaAndTheProofOnTheShore)
{
  for (const char* path : {DATA_MAPS "/see.ini", RUN_DIR "/maps/see.ini"}) {
    SCOPED_TRACE(path);
    ASSERT_TRUE(window_.OpenFile(QString::fromUtf8(path)));
    ASSERT_EQ(window_.Source().regions.size(), 1u);
    // The outline halfway along the edge from (7 / 2,5) to (7,5 / 5).
    const QColor outline(Area()->grab().toImage().pixel(Pixel({7.25, 3.75})));
    EXPECT_LT(std::abs(outline.red() - RegionColour.red()) +
                std::abs(outline.green() - RegionColour.green()) +
                std::abs(outline.blue() - RegionColour.blue()),
              90)
      << outline.name().toStdString();
    const QString analysis = AnalysisText();
    EXPECT_TRUE(analysis.contains(Restricted + "P") && analysis.contains("(5 / 6,8)"))
      << analysis.toStdString();
    EXPECT_TRUE(analysis.contains(Unrestricted)) << analysis.toStdString();

    AltClick(Area(), {5, 6.8});
    EXPECT_EQ(Verdict(window_),
              "In keiner erlaubten Richtung fällt f: X ist ein Minimum unter den erlaubten "
              "Punkten");
    EXPECT_FALSE(Rows(window_).filter("verboten").isEmpty()) << Rows(window_).join("\n").toStdString();
    EXPECT_FALSE(Rows(window_).filter("Kante").isEmpty());

    AltClick(Area(), {5, 4.5});
    EXPECT_EQ(Verdict(window_), "X liegt im Sperrgebiet 1 und ist nicht erlaubt");
    EXPECT_TRUE(Rows(window_).isEmpty());
  }
}

// On the north shore west of the minimum f falls fastest into the lake; the arrow and the
// bold row take the steepest allowed direction.
TEST_F(EditorTest, TheSteepestDescentOnTheShoreIsAnAllowedDirection)
{
  ASSERT_TRUE(window_.OpenFile(DATA_MAPS "/see.ini"));
  const TPoint at{4.75, 6.75};  // on the grid of quarters the clicks snap to
  const TDescentProof free = ProveAt(window_.Source().sites, DecimalPoint(at));
  const TDescentProof proof =
    ProveAt(window_.Source().sites, window_.Source().regions, DecimalPoint(at));
  ASSERT_GE(free.steepest, 0);
  ASSERT_GE(proof.steepest, 0);
  EXPECT_NE(proof.slopes[proof.steepest].direction, free.slopes[free.steepest].direction);
  EXPECT_EQ(proof.slopes[proof.steepest].forbiddenBy, 0);

  AltClick(Area(), at);
  EXPECT_TRUE(Verdict(window_).startsWith("f fällt am steilsten")) << Verdict(window_).toStdString();
  EXPECT_EQ(BoldRow(window_).toStdString(), ProofText(proof)[proof.steepest + 1]) << Rows(window_).join("\n").toStdString();
  EXPECT_FALSE(BoldRow(window_).contains("verboten"));
}

// The lake's corner (5,5 / 5,5) dragged to the north: where its edges meet the lines
// changes with every step of the drag, and so do the candidates; the exact notes wait for its end.
TEST_F(EditorTest, ACornerDragUpdatesTheCandidatesAndTheMinimaAfterIt)
{
  ASSERT_TRUE(window_.OpenFile(DATA_MAPS "/see.ini"));
  const std::vector<TPoint> before = window_.State().analysis.map.candidates;
  QWidget* area = Area();
  QTest::mousePress(area, Qt::LeftButton, {}, Pixel({5.5, 5.5}));
  QTest::mouseMove(area, Pixel({5.5, 6}));
  QTest::mouseMove(area, Pixel({5.25, 6.25}));
  EXPECT_EQ(window_.Source().regions[0].corners[3].x, 5.25);
  EXPECT_EQ(window_.Source().regions[0].corners[3].y, 6.25);
  const std::vector<TPoint>& during = window_.State().analysis.map.candidates;
  const auto flat = [](const std::vector<TPoint>& points) {
    std::vector<std::pair<double, double>> xy;
    for (TPoint p : points)
      xy.emplace_back(p.x, p.y);
    return xy;
  };
  EXPECT_NE(flat(during), flat(before));
  EXPECT_FALSE(AnalysisText().contains(Unrestricted)) << AnalysisText().toStdString();
  EXPECT_TRUE(AnalysisText().contains(
    "Schnittpunkte: " + QString::number(during.size()) + " von höchstens"));
  QTest::mouseRelease(area, Qt::LeftButton, {}, Pixel({5.25, 6.25}));
  EXPECT_TRUE(AnalysisText().contains(Unrestricted)) << AnalysisText().toStdString();
  EXPECT_TRUE(AnalysisText().contains(Restricted)) << AnalysisText().toStdString();
}
