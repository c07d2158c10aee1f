// Forbidden regions through mouse and key events on the real widgets: drawn corner by
// corner and closed either way, cancelled, refused and left open, a corner dragged, a
// region deleted from its context menu and with Bearbeiten > Löschen, each one step to
// undo and redo; the table of regions, the drawing mode and what a screen reader hears.
#include <QAccessible>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QTableView>
#include <QTest>

#include "editor/map_area.h"
#include "editor_fixture.h"

namespace {

std::vector<double> Flat(const std::vector<TPoint>& points)
{
  std::vector<double> values;
  for (TPoint p : points)
    values.insert(values.end(), {p.x, p.y});
  return values;
}

using TRegionList = std::vector<std::vector<double>>;

// Every region's corners, one after another.
TRegionList Regions(const TMapSource& source)
{
  TRegionList regions;
  for (const TRegion& region : source.regions)
    regions.push_back(Flat(region.corners));
  return regions;
}

const std::vector<TPoint> Triangle = {{1.5, 1}, {4, 1}, {4, 2.25}};
const std::vector<TPoint> Square = {{5, 1}, {8, 1}, {8, 4}, {5, 4}};

} // namespace

TEST_F(EditorTest, ARegionDrawnCornerByCornerIsClosedEitherWayAsOneStep)
{
  const std::pair<const char*, std::function<void()>> closings[] = {
    {"a click on the first corner", [this] {
       ClickAt({4, 2.25});
       ClickAt({1.55, 1.05});
     }},
    {"a double click", [this] { DoubleClickAt({4, 2.25}); }},
  };
  for (const auto& [way, close] : closings) {
    // A site on a corner: in the drawing mode the click sets a corner there.
    OpenSites({Box(4, 1)});
    Action("actionDrawRegion")->trigger();
    ClickAt({1.4, 0.9});
    ClickAt({4, 1});
    EXPECT_TRUE(window_.Source().regions.empty()) << way;
    close();
    EXPECT_EQ(Regions(window_.Source()), (TRegionList{Flat(Triangle)})) << way;
    EXPECT_TRUE(window_.Draft().empty()) << way;
    EXPECT_EQ(window_.Source().sites.size(), 1u) << way;
    EXPECT_EQ(window_.SelectedRegion(), 1) << way;
    EXPECT_EQ(UndoStack()->count(), 1) << way;
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(window_.Source().regions.empty()) << way;
    EXPECT_FALSE(window_.isWindowModified()) << way;
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Regions(window_.Source()), (TRegionList{Flat(Triangle)})) << way;
    Action("actionDrawRegion")->trigger();
  }
}

TEST_F(EditorTest, EscapeCancelsTheOpenRegionAndBackspaceTakesBackACorner)
{
  Action("actionDrawRegion")->trigger();
  ClickAt({1, 1});
  ClickAt({3, 1});
  ClickAt({3, 3});
  Key(Qt::Key_Backspace);
  EXPECT_EQ(Flat(window_.Draft()), Flat({{1, 1}, {3, 1}}));
  Key(Qt::Key_Escape);
  EXPECT_TRUE(window_.Draft().empty());
  EXPECT_EQ(Status(), "Das offene Sperrgebiet ist verworfen.");
  EXPECT_TRUE(window_.Source().regions.empty());
  EXPECT_EQ(UndoStack()->count(), 0);
  // The next click begins a region anew rather than closing the one cancelled.
  ClickAt({1, 1});
  EXPECT_EQ(Flat(window_.Draft()), Flat({{1, 1}}));
  // Leaving the mode cancels it too.
  Action("actionDrawRegion")->trigger();
  EXPECT_TRUE(window_.Draft().empty());
  EXPECT_TRUE(window_.Source().regions.empty());
}

// The rule itself is RegionFaults' (map_source_test); here the window's answer to it.
TEST_F(EditorTest, ARegionThatCrossesItselfIsRefusedAndStaysOpen)
{
  DrawRegion(Triangle);
  Action("actionDrawRegion")->trigger();
  for (TPoint p : std::vector<TPoint>{{5, 5}, {8, 8}, {8, 5}, {5, 8}, {5, 5}})
    ClickAt(p);
  EXPECT_EQ(Status(), "Sperrgebiet 2 überschneidet sich selbst: die Kante von Ecke 1 zu Ecke 2 "
                      "trifft die von Ecke 3 zu Ecke 4. Es bleibt offen: weitere Ecken setzen, die "
                      "Rücktaste nimmt die letzte zurück, Esc verwirft es.");
  EXPECT_EQ(Flat(window_.Draft()), Flat({{5, 5}, {8, 8}, {8, 5}, {5, 8}}));
  EXPECT_EQ(window_.Source().regions.size(), 1u);
  EXPECT_EQ(UndoStack()->count(), 1);
  // Nothing lost: without its last corner it is a triangle.
  Key(Qt::Key_Backspace);
  ClickAt({5, 5});
  EXPECT_EQ(Regions(window_.Source()),
            (TRegionList{Flat(Triangle), Flat({{5, 5}, {8, 8}, {8, 5}})}));
  EXPECT_TRUE(window_.Draft().empty());

  // Too few corners: a click on the first closes and is refused.
  ClickAt({1, 6});
  ClickAt({3, 6});
  ClickAt({1, 6});
  EXPECT_TRUE(Status().startsWith("Sperrgebiet 3 hat 2 Ecken, ein Sperrgebiet braucht "
                                  "mindestens 3. Es bleibt offen"))
    << Status().toStdString();
  EXPECT_EQ(window_.Draft().size(), 2u);
  EXPECT_EQ(window_.Source().regions.size(), 2u);
}

TEST_F(EditorTest, ADraggedCornerIsOneStepAndWaitsWhereTheRegionWouldCrossItself)
{
  DrawRegion({{1, 1}, {4, 1}, {4, 4}, {1, 4}});
  DrawRegion(Square);
  ASSERT_EQ(window_.SelectedRegion(), 2);
  // The press selects the corner's region.
  DragFromTo({4, 4}, {{3.6, 3.4}, {3.1, 2.9}});
  const auto first = [this] { return Flat(window_.Source().regions[0].corners); };
  EXPECT_EQ(first(), Flat({{1, 1}, {4, 1}, {3, 3}, {1, 4}}));
  EXPECT_EQ(window_.SelectedRegion(), 1);
  EXPECT_EQ(UndoStack()->count(), 3);
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(first(), Flat({{1, 1}, {4, 1}, {4, 4}, {1, 4}}));
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(first(), Flat({{1, 1}, {4, 1}, {3, 3}, {1, 4}}));

  // Beyond the opposite edge the edge from (4 / 1) would cross it: the corner stays at
  // the last point where it may be.
  QTest::mousePress(Area(), Qt::LeftButton, {}, Pixel({3, 3}));
  QTest::mouseMove(Area(), Pixel({2.5, 2.5}));
  QTest::mouseMove(Area(), Pixel({0.5, 2.5}));
  EXPECT_EQ(Status(), "Sperrgebiet 1 überschneidet sich selbst: die Kante von Ecke 2 zu Ecke 3 "
                      "trifft die von Ecke 4 zu Ecke 1. Die Ecke bleibt, wo sie war.");
  QTest::mouseRelease(Area(), Qt::LeftButton, {}, Pixel({0.5, 2.5}));
  EXPECT_EQ(first(), Flat({{1, 1}, {4, 1}, {2.5, 2.5}, {1, 4}}));
  EXPECT_EQ(UndoStack()->count(), 4);
}

TEST_F(EditorTest, ARegionIsDeletedFromItsContextMenuOrWithBearbeitenLoeschen)
{
  const std::pair<const char*, std::function<void()>> deletions[] = {
    {"the context menu inside", [this] { ChooseFromMenuAt({3.4, 1.5}, "Löschen"); }},
    {"the context menu on the outline", [this] { ChooseFromMenuAt({4, 1.6}, "Löschen"); }},
    {"Bearbeiten > Löschen", [this] {
       auto* table = window_.findChild<QTableView*>("regionsTable");
       QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                         table->visualRect(table->model()->index(0, 2)).center());
       EXPECT_EQ(window_.SelectedRegion(), 1);
       Action("actionDelete")->trigger();
     }},
  };
  for (const auto& [way, remove] : deletions) {
    OpenSites({Box(6, 6)});
    DrawRegion(Triangle);
    DrawRegion(Square);
    remove();
    EXPECT_EQ(Regions(window_.Source()), (TRegionList{Flat(Square)})) << way;
    EXPECT_EQ(window_.Source().sites.size(), 1u) << way;
    EXPECT_EQ(window_.SelectedRegion(), 0) << way;
    // Back in its place, the first.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Regions(window_.Source()), (TRegionList{Flat(Triangle), Flat(Square)})) << way;
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Regions(window_.Source()), (TRegionList{Flat(Square)})) << way;
  }
}

// Without a right button a tablet deletes through the menu.
TEST_F(EditorTest, BearbeitenLoeschenDeletesTheSelectedSiteAndIsOffWithNothingSelected)
{
  OpenSites({Box(2, 2), Box(6, 6)});
  QAction* remove = Action("actionDelete");
  QMenu* edit = nullptr;
  for (QAction* menu : window_.menuBar()->actions())
    if (menu->text() == "&Bearbeiten")
      edit = menu->menu();
  ASSERT_NE(edit, nullptr);
  EXPECT_TRUE(edit->actions().contains(remove));
  EXPECT_FALSE(remove->isEnabled());
  ClickAt({6, 6});
  EXPECT_TRUE(remove->isEnabled());
  remove->trigger();
  EXPECT_EQ(Values(window_.Source().sites), Values({Box(2, 2)}));
  EXPECT_FALSE(remove->isEnabled());
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Values(window_.Source().sites), Values({Box(2, 2), Box(6, 6)}));
}

TEST_F(EditorTest, TheRegionsTableListsTheCornersAndARowSelectsTheRegion)
{
  OpenSites({Box(2, 6), Box(6, 6)});
  DrawRegion(Triangle);
  DrawRegion(Square);
  auto* table = window_.findChild<QTableView*>("regionsTable");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->accessibleName(), "Sperrgebiete");
  const auto cell = [table](int row, int column) {
    return table->model()->index(row, column).data().toString();
  };
  EXPECT_EQ(table->model()->rowCount(), 2);
  EXPECT_EQ(cell(0, 0), "1");
  EXPECT_EQ(cell(0, 1), "3");
  EXPECT_EQ(cell(0, 2), "(1,5 / 1), (4 / 1), (4 / 2,25)");
  EXPECT_EQ(cell(1, 1), "4");

  QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                    table->visualRect(table->model()->index(0, 0)).center());
  EXPECT_EQ(window_.SelectedRegion(), 1);
  EXPECT_EQ(window_.Selected(), 0);
  EXPECT_TRUE(Area()->accessibleDescription().contains(
    "gewählt: Sperrgebiet 1 mit 3 Ecken (1,5 / 1), (4 / 1), (4 / 2,25)"))
    << Area()->accessibleDescription().toStdString();
  // A site selected takes the selection from the region, and the row's with it.
  ClickAt({2, 6});
  EXPECT_EQ(window_.Selected(), 1);
  EXPECT_EQ(window_.SelectedRegion(), 0);
  EXPECT_FALSE(table->selectionModel()->hasSelection());
  // The outline selects it on the map, and its row.
  ClickAt({6.5, 4});
  EXPECT_EQ(window_.SelectedRegion(), 2);
  EXPECT_EQ(table->currentIndex().row(), 1);
  EXPECT_EQ(window_.Source().sites.size(), 2u);
  // Inside it a click adds a site, which is then the one selected.
  ClickAt({6.5, 2.5});
  EXPECT_EQ(window_.Source().sites.size(), 3u);
  EXPECT_EQ(window_.Selected(), 3);
  EXPECT_EQ(window_.SelectedRegion(), 0);
}

TEST_F(EditorTest, TheDrawingModeSaysThatItIsOnAndTheScreenReaderHearsTheRegions)
{
  OpenSites({Box(2, 2), Box(6, 6)});
  auto* status = window_.findChild<QLabel*>("drawRegionStatus");
  auto* panel = window_.findChild<QGroupBox*>("regionsPanel");
  ASSERT_NE(status, nullptr);
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(status->isVisibleTo(&window_));
  Action("actionProbe")->trigger();
  Action("actionDrawRegion")->trigger();
  EXPECT_TRUE(status->isVisibleTo(&window_));
  EXPECT_EQ(panel->title(), "Sperrgebiete – Sperrgebiet zeichnen ist an");
  // Both modes take every click, so only one is on.
  EXPECT_FALSE(Action("actionProbe")->isChecked());
  ClickAt({1, 5});
  ClickAt({3, 5});
  EXPECT_EQ(Area()->accessibleDescription(),
            "2 Orte, Minimum an P1 (2,00 / 2,00) und 1 weiteren, kein Ort gewählt, neues "
            "Sperrgebiet mit 2 Ecken (1 / 5), (3 / 5)");
  DoubleClickAt({3, 7.5});
  EXPECT_EQ(Area()->accessibleDescription(),
            // The region's corner (1 / 5) is now a candidate, numbered before (2 / 2).
            "2 Orte, 1 Sperrgebiet, Minimum an P2 (2,00 / 2,00) und 1 weiteren, gewählt: "
            "Sperrgebiet 1 mit 3 Ecken (1 / 5), (3 / 5), (3 / 7,5)");
  Action("actionProbe")->trigger();
  EXPECT_FALSE(Action("actionDrawRegion")->isChecked());
  EXPECT_FALSE(status->isVisibleTo(&window_));
  EXPECT_EQ(panel->title(), "Sperrgebiete");
}

// Shaded, not covered: the level curves run on through a region, since f is the same
// there.
TEST_F(EditorTest, ARegionIsShadedOnTheMapWithTheLevelCurvesThrough)
{
  OpenSites({Box(2, 2), Diamond(6, 5, 2)});
  const QImage before = Area()->grab().toImage();
  DrawRegion({{0.5, 0.5}, {8.5, 0.5}, {8.5, 8.5}, {0.5, 8.5}});
  const QImage after = Area()->grab().toImage();
  const QRect inside(Pixel({1, 8}), Pixel({8, 1}));
  const QRect outside(Pixel({9, 9.8}), Pixel({9.8, 9}));
  EXPECT_NE(before.copy(inside), after.copy(inside));
  EXPECT_EQ(before.copy(outside), after.copy(outside));
  Action("layerLevels")->trigger();
  EXPECT_NE(Area()->grab().toImage().copy(inside), after.copy(inside));
}
