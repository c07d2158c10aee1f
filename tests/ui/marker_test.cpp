// The marker and the ellipse primitive, pixel for pixel against patterns worked out
// from the box rule: a box (l, t, r, b) covers columns l..r-1 and rows t..b-1, a pixel
// belongs to the ellipse when its centre lies inside the inscribed ellipse, and the
// pixels with a 4-neighbour outside it are the outline.
#include <QImage>
#include <functional>
#include <limits>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "named_case.h"
#include "ui/builtin_pictures.h"
#include "ui/map_view.h"

namespace {

// '#' black, '.' white, 't' the pin's transparent magenta, '-' the untouched ground.
std::vector<std::string> Pattern(const QImage& picture)
{
  std::vector<std::string> rows;
  for (int y = 0; y < picture.height(); ++y) {
    std::string row;
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb c = picture.pixel(x, y);
      row += c == qRgb(0, 0, 0)         ? '#'
             : c == qRgb(255, 255, 255) ? '.'
             : c == qRgb(255, 0, 255)   ? 't'
                                        : '-';
    }
    rows.push_back(row);
  }
  return rows;
}

struct TDrawing : TNamedCase {
  int width;
  int height;
  std::function<void(QImage&)> draw;
  std::vector<std::string> expected;
};

class Drawing : public testing::TestWithParam<TDrawing> {};

TEST_P(Drawing, SetsExactlyThePatternsPixels)
{
  const TDrawing& drawing = GetParam();
  QImage picture(drawing.width, drawing.height, QImage::Format_RGB32);
  picture.fill(qRgb(0, 128, 0));
  drawing.draw(picture);
  EXPECT_EQ(Pattern(picture), drawing.expected);
}

INSTANTIATE_TEST_SUITE_P(MapView, Drawing, testing::Values(
  // A box 5 wide and 4 high: columns 1..5, rows 1..4; the corners' centres lie outside.
  TDrawing{"EllipseInItsBox", 8, 6,
    [](QImage& p) { DrawEllipse(p, 1, 1, 6, 5, qRgb(0, 0, 0), qRgb(255, 255, 255)); },
    {"--------",
     "--###---",
     "-#...#--",
     "-#...#--",
     "--###---",
     "--------"}},
  // Centred on (10, 10): rings of half-size 8 and 7, the two dots at (16, 7) and
  // (16, 12), the rings of half-size 5 to 2, and the black core of (9..10, 9..10).
  TDrawing{"MarkerWhole", 20, 20,
    [](QImage& p) { DrawMarker(p, 10, 10); },
    {"--------------------",
     "--------------------",
     "-------######-------",
     "-----##########-----",
     "----#.#......#.#----",
     "---#.#..####..#.#---",
     "---##.########.##---",
     "--##..########..##--",
     "--##.###.##.###.##--",
     "--##.##########.##--",
     "--##.##########.##--",
     "--##.###.##.###.##--",
     "--##..########..##--",
     "---##.########.##---",
     "---#.#..####..#.#---",
     "----#.#......#.#----",
     "-----##########-----",
     "-------######-------",
     "--------------------",
     "--------------------"}},
  // Centred on (3, 2): cut off at the top and left edges, the rest as above.
  TDrawing{"MarkerCutOffAtTheEdge", 12, 12,
    [](QImage& p) { DrawMarker(p, 3, 2); },
    {"#.##.###.##-",
     "########.##-",
     "########.##-",
     "#.##.###.##-",
     "#######..##-",
     "#######.##--",
     ".####..#.#--",
     "......#.#---",
     "########----",
     "######------",
     "------------",
     "------------"}},
  // At the far ends of the pixels' range the boxes around it do not overflow.
  TDrawing{"MarkerAtTheFarthestPixels", 4, 3,
    [](QImage& p) {
      DrawMarker(p, std::numeric_limits<int>::max(), std::numeric_limits<int>::min());
      DrawMarker(p, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    },
    {"----",
     "----",
     "----"}},
  // The built-in pin, an arrow with its tip at the top-right pixel.
  TDrawing{"BuiltInPin", 9, 15, [](QImage& p) { p = BuiltInPin().convertToFormat(QImage::Format_RGB32); },
    {"tttttttt#",
     "ttttttt##",
     "tttttt#.#",
     "ttttt#..#",
     "tttt#...#",
     "ttt#....#",
     "tt#.....#",
     "t#......#",
     "####....#",
     "ttt#..#.#",
     "tt#..#t##",
     "tt#..#tt#",
     "t#..#tttt",
     "t#..#tttt",
     "tt##ttttt"}},
  // Entirely beyond the picture: nothing is drawn, and nothing outside is touched.
  TDrawing{"MarkerBeyondThePicture", 4, 3,
    [](QImage& p) { DrawMarker(p, -20, 30); },
    {"----",
     "----",
     "----"}}
), CaseName);

} // namespace
