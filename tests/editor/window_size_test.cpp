// The editor on the screens of a classroom: a school laptop's 1366 x 768 and a
// projector's 1280 x 720. Every control lies inside the window and none on the map; the
// map is shown a picture pixel a screen pixel where it fits and smaller where it does
// not, with a click meaning the same point.
#include <QAbstractButton>
#include <QApplication>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <cmath>

#include "editor/map_area.h"
#include "editor_fixture.h"
#include "ui/map_view.h"

namespace {

struct TScreen {
  int width, height;
  bool mapAtFullSize;
};

class WindowSizeTest : public EditorTest, public testing::WithParamInterface<TScreen> {};

// Where the map's picture is drawn, in the window's coordinates.
QRect PictureRect(TMapArea* area, QWidget* window)
{
  const int side = int(std::floor(MapAreaSize * area->Scale()));
  return QRect(area->mapTo(window, QPoint(0, 0)), QSize(side, side));
}

} // namespace

TEST_P(WindowSizeTest, EveryControlIsOnTheScreenAndNoneOnTheMap)
{
  const TScreen screen = GetParam();
  ASSERT_TRUE(window_.OpenFile(DATA_MAPS "/gemischt.ini"));
  // Its status line and the regions panel's title are the longest the window shows.
  Action("actionDrawRegion")->trigger();
  EXPECT_LE(window_.minimumSizeHint().width(), screen.width);
  EXPECT_LE(window_.minimumSizeHint().height(), screen.height);
  window_.resize(screen.width, screen.height);
  QApplication::processEvents();
  ASSERT_EQ(window_.size(), QSize(screen.width, screen.height));

  TMapArea* area = Area();
  EXPECT_EQ(area->Scale() == 1, screen.mapAtFullSize) << area->Scale();
  EXPECT_GE(area->Scale(), 0.8);
  const QRect map = PictureRect(area, &window_);
  const QRect inside = window_.rect();
  EXPECT_TRUE(inside.contains(map)) << map.x() << " " << map.y() << " " << map.width();
  // The controls a user works with, and the panels' texts, each whole inside the window
  // and none over the map's picture.
  int seen = 0;
  for (QWidget* w : window_.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&window_) || w == area || w->isAncestorOf(area) || area->isAncestorOf(w) ||
        w->objectName().isEmpty() || w->objectName().startsWith("qt_"))
      continue;
    const QRect at(w->mapTo(&window_, QPoint(0, 0)), w->size());
    EXPECT_TRUE(inside.contains(at)) << w->objectName().toStdString();
    EXPECT_FALSE(at.intersects(map)) << w->objectName().toStdString();
    ++seen;
  }
  EXPECT_GT(seen, 15);
}

// At any size a click on the map adds the site at the point under the mouse.
TEST_P(WindowSizeTest, AClickMeansThePointUnderTheMouse)
{
  const TScreen screen = GetParam();
  window_.resize(screen.width, screen.height);
  QApplication::processEvents();
  const double scale = Area()->Scale();
  const QPoint pixel = Pixel({4.25, 3.5});
  QTest::mouseClick(Area(), Qt::LeftButton, {},
                    QPoint(int(std::lround((pixel.x() + 0.5) * scale)),
                           int(std::lround((pixel.y() + 0.5) * scale))));
  ASSERT_EQ(window_.Source().sites.size(), 1u);
  EXPECT_EQ(window_.Source().sites[0].x, 4.25);
  EXPECT_EQ(window_.Source().sites[0].y, 3.5);
}

INSTANTIATE_TEST_SUITE_P(Classroom, WindowSizeTest,
                         testing::Values(TScreen{1366, 768, true}, TScreen{1280, 720, false}),
                         [](const testing::TestParamInfo<TScreen>& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });
