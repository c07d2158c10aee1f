// The window through mouse and key events on its real widgets: adding, selecting,
// dragging, moving and deleting sites, each undone and redone, and what the map area
// tells assistive technology.
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>

#include "editor/map_area.h"
#include "editor/sites_table.h"
#include "editor_fixture.h"

TEST_F(EditorTest, AClickAddsABoxOnTheGridAndUndoRemovesIt)
{
  ClickAt({2.1, 2.9});
  EXPECT_EQ(Values(window_.Source().sites), Values({Box(2, 3)}));
  EXPECT_EQ(window_.Selected(), 1);
  EXPECT_TRUE(window_.windowTitle().startsWith("Unbenannt[*]"));
  EXPECT_TRUE(window_.isWindowModified());

  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(window_.Source().sites.empty());
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Values(window_.Source().sites), Values({Box(2, 3)}));
  Key(Qt::Key_Z, Qt::ControlModifier);
  Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Values(window_.Source().sites), Values({Box(2, 3)}));
}

TEST_F(EditorTest, EachGridSnapsToExactBinaryValues)
{
  // Clicked at the pixels of these x, apart enough not to hit the sites made before.
  const std::tuple<const char*, double, double> grids[] = {
    {"grid1", 0.7, 1}, {"grid2", 2.7, 2.5}, {"grid4", 4.7, 4.75}, {"grid8", 6.68, 6.625},
    {"gridOff", 8.5, 8.5}};
  for (const auto& [name, x, expected] : grids) {
    Action(name)->trigger();
    ClickAt({x, x});
    EXPECT_EQ(window_.Source().sites.back().x, expected) << name;
    EXPECT_EQ(window_.Source().sites.back().y, expected) << name;
  }
}

TEST_F(EditorTest, AWholeDragIsOneStepToUndo)
{
  OpenSites({Box(2, 2), Box(6, 6)});
  DragFromTo({2, 2}, {{2.5, 2.2}, {3.1, 3.3}, {4.6, 5.1}});
  EXPECT_EQ(Values(window_.Source().sites), Values({Box(4.5, 5), Box(6, 6)}));
  EXPECT_EQ(window_.Selected(), 1);
  EXPECT_TRUE(window_.isWindowModified());

  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Values(window_.Source().sites), Values({Box(2, 2), Box(6, 6)}));
  EXPECT_FALSE(window_.isWindowModified());
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Values(window_.Source().sites), Values({Box(4.5, 5), Box(6, 6)}));
}

TEST_F(EditorTest, ArrowsMoveTheSelectedSiteOneGridStepAndDeleteRemovesIt)
{
  OpenSites({Box(2, 2), Box(6, 6)});
  ClickAt({6, 6});
  // Two boxes of equal weight: f is smallest all along the square between them, whose
  // corners A1 and A2 are both minimal; the press on A2 proves its point too.
  EXPECT_EQ(Area()->accessibleDescription(),
            "2 Orte, Minimum an P1 (2,00 / 2,00) und 1 weiteren, gewählt: Ort A2, "
            "Punkt X = (6 / 6)");
  Key(Qt::Key_Right);
  Key(Qt::Key_Up);
  Key(Qt::Key_Up);
  EXPECT_EQ(Values(window_.Source().sites), Values({Box(2, 2), Box(6.25, 6.5)}));
  // Arrow presses one after another are one step.
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Values(window_.Source().sites), Values({Box(2, 2), Box(6, 6)}));
  EXPECT_FALSE(window_.isWindowModified());
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Values(window_.Source().sites), Values({Box(2, 2), Box(6.25, 6.5)}));

  Key(Qt::Key_Delete);
  EXPECT_EQ(Values(window_.Source().sites), Values({Box(2, 2)}));
  EXPECT_EQ(Area()->accessibleDescription(),
            "1 Ort, Minimum an P1 (2,00 / 2,00), kein Ort gewählt, Punkt X = (6 / 6)");
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Values(window_.Source().sites), Values({Box(2, 2), Box(6.25, 6.5)}));
}

TEST_F(EditorTest, TheContextMenuChangesTheGaugeAndDeletes)
{
  OpenSites({Box(2, 2), Box(6, 6)});
  ChooseFromMenuAt({6, 6}, "Raute");
  EXPECT_EQ(window_.Source().sites[1].kind, GaugeDiamond);
  EXPECT_EQ(CellText(1, 3), "Raute");
  ChooseFromMenuAt({6, 6}, "Löschen");
  EXPECT_EQ(window_.Source().sites.size(), 1u);
  Key(Qt::Key_Z, Qt::ControlModifier);
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Values(window_.Source().sites), Values({Box(2, 2), Box(6, 6)}));
}

// A finger's press becomes Qt's left press at once, before it is known whether it is a
// tap, a drag or a long press. Without the grid a finger's tremor of 3 pixels would move a
// site; a touch lands a pixel off, which the quarter grid takes back.
TEST_F(EditorTest, AFingerAddsOnATapMovesWhenItDragsAndAddsOrMovesNothingOnALongPress)
{
  using enum THold;
  const struct {
    const char* name;
    const char* grid;
    std::vector<TPoint> path;
    THold hold;
    QString item;
    std::vector<TSite> after;
  } cases[] = {
    {"a tap on empty ground", "grid4", {{2, 3}}, Short, {}, {Box(6, 6), Box(2, 3)}},
    {"a finger moved on empty ground", "grid4", {{2, 3}, {3.4, 3.7}}, Short, {}, {Box(6, 6)}},
    {"a site dragged", "grid4", {{6, 6}, {6.5, 6}, {7.3, 5.1}}, Short, {}, {Box(7.25, 5)}},
    {"a site touched with a trembling finger", "gridOff", {{6, 6}, {6.05, 6}}, Short, {}, {Box(6, 6)}},
    {"a long press on empty ground", "grid4", {{2, 3}}, Long, {}, {Box(6, 6)}},
    {"a long press on a site, trembling", "gridOff", {{6, 6}, {6.05, 5.95}}, Long, {}, {Box(6, 6)}},
    {"a long press on a site, and Löschen", "grid4", {{6, 6}}, Long, "Löschen", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Action(c.grid)->trigger();
    OpenSites({Box(6, 6)});
    FingerAlong(c.path, c.hold, c.item);
    EXPECT_EQ(Values(window_.Source().sites), Values(c.after));
  }
}

TEST_F(EditorTest, CellsTakeTheLocalesNumbersAndRefuseOthersWithTheReason)
{
  OpenSites({Box(2, 2), Box(6, 6)});
  TypeIntoCell(0, 1, "2,75");
  TypeIntoCell(0, 6, "-1,5E1");
  EXPECT_EQ(Values(window_.Source().sites), Values({Box(2.75, 2, -15), Box(6, 6)}));
  EXPECT_EQ(CellText(0, 1), "2,75");
  // Text that is no number, and a number beyond the range of a double, are refused with
  // the reason, and the old value stays; also when saving takes them.
  TypeIntoCell(1, 2, "x");
  EXPECT_EQ(Status(), "y von A2: „x“ ist keine Zahl wie -1,5; der alte Wert bleibt.");
  TypeIntoCell(1, 6, "1e400");
  EXPECT_EQ(Status(), "Gewicht von A2: „1e400“ ist zu groß für eine Zahl; der alte Wert bleibt.");
  EXPECT_EQ(CellText(1, 6), "1");
  QTest::keyClicks(OpenCell(1, 6), "1e400");
  EXPECT_FALSE(window_.SaveTo("karte.ini"));
  EXPECT_TRUE(window_.isWindowModified());
  EXPECT_EQ(Values(window_.Source().sites), Values({Box(2.75, 2, -15), Box(6, 6)}));
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Values(window_.Source().sites), Values({Box(2.75, 2), Box(6, 6)}));
}

// The map files are Windows-1252, which has no Ω: it would be saved as "?".
TEST_F(EditorTest, ATitleWithACharacterTheFilesLackIsRefused)
{
  OpenSites({Box(2, 2)});
  auto* title = window_.findChild<QLineEdit*>("mapTitle");
  title->setFocus();
  title->end(false);
  // As typed; the test library types only Latin-1.
  title->insert(" Ω");
  QTest::keyClick(title, Qt::Key_Return);
  EXPECT_EQ(window_.Source().title, "Prüfkarte");
  EXPECT_EQ(title->text(), "Prüfkarte");
  EXPECT_EQ(Status(), "Das Zeichen „Ω“ lässt sich im Titel nicht speichern, die Karten sind in "
                      "Windows-1252 geschrieben; der alte Titel bleibt.");
  EXPECT_FALSE(window_.isWindowModified());
}

TEST_F(EditorTest, EveryControlHasAnAccessibleName)
{
  OpenSites({Box(2, 2)});
  EXPECT_EQ(Area()->accessibleName(), "Kartenfläche");
  for (QWidget* widget : window_.findChildren<QWidget*>()) {
    const bool control = qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractItemView*>(widget) ||
                         qobject_cast<QPlainTextEdit*>(widget) || qobject_cast<TMapArea*>(widget) ||
                         qobject_cast<QAbstractSlider*>(widget) ||
                         qobject_cast<QAbstractButton*>(widget);
    if (control && widget->isVisible()) {
      EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->metaObject()->className();
    }
  }
}

// "Minima" is the program's word in its verdicts, quoted as it is; the editor's own
// texts say "Minimum".
TEST_F(EditorTest, TheMenusSayMinimum)
{
  for (const QAction* action : window_.findChildren<QAction*>())
    EXPECT_FALSE(action->text().contains("Minima")) << action->text().toStdString();
}

TEST_F(EditorTest, EachLayerOfTheViewMenuCanBeSwitchedOff)
{
  OpenSites({Box(2, 2), {6, 5, 2, GaugeDiamond, 1, 1}});
  const QImage all = Area()->grab().toImage();
  for (const char* layer : {"layerGrid", "layerAxes", "layerLines", "layerFigures",
                            "layerCandidates", "layerSites", "layerMinima", "layerLevels"}) {
    Action(layer)->trigger();
    EXPECT_NE(Area()->grab().toImage(), all) << layer;
    Action(layer)->trigger();
    EXPECT_EQ(Area()->grab().toImage(), all) << layer;
  }
}
