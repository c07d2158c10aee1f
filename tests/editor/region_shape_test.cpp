// The rule of a drawn region, decided on the corners' decimals: a corner that lies
// exactly on another edge only as decimals (3 × 0,3 is not 0,9 in doubles) touches it.
#include <gtest/gtest.h>

#include "editor/region_shape.h"
#include "named_case.h"

namespace {

struct TShapeCase : TNamedCase {
  std::vector<TPoint> corners;
  std::string fault;
};

const TShapeCase ShapeCases[] = {
  {{"Triangle"}, {{1, 1}, {4, 1}, {2.5, 3.7}}, ""},
  {{"UShape"}, {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, ""},
  // A corner on the line of an edge beyond its end.
  {{"CornerOnAnEdgesLineBeyondIt"}, {{0, 0}, {2, 0}, {2, 1}, {3, 0}, {3, 2}, {0, 2}}, ""},
  {{"TwoCorners"}, {{1, 1}, {3, 1}},
   "Sperrgebiet 2 hat 2 Ecken; ein Sperrgebiet braucht mindestens 3."},
  {{"Loop"}, {{1, 1}, {4, 4}, {4, 1}, {1, 4}},
   "Sperrgebiet 2 kreuzt sich selbst: die Kante (1 / 1)–(4 / 4) trifft die Kante (4 / 1)–(1 / 4)."},
  {{"OnOneLine"}, {{1, 1}, {2, 1}, {3, 1}},
   "Sperrgebiet 2 kreuzt sich selbst: die Kante (1 / 1)–(2 / 1) trifft die Kante (3 / 1)–(1 / 1)."},
  {{"CornerOnAnEdgeInDecimals"}, {{0, 0}, {3, 0.9}, {3, 3}, {1, 0.3}},
   "Sperrgebiet 2 kreuzt sich selbst: die Kante (0 / 0)–(3 / 0,9) trifft die Kante (3 / 3)–(1 / "
   "0,3)."},
  {{"CornerTwice"}, {{1, 1}, {3, 1}, {3, 3}, {1, 1.5}, {3, 1}, {1, 3}},
   "Sperrgebiet 2: die Ecke (3 / 1) kommt zweimal vor."},
  {{"CornerOffTheMap"}, {{1, 1}, {10.5, 1}, {3, 3}},
   "Sperrgebiet 2: die Ecke (10,5 / 1) liegt außerhalb des Kartenbereichs (x und y von -1 bis "
   "10)."},
};

class RegionShapeTest : public testing::TestWithParam<TShapeCase> {};

} // namespace

TEST_P(RegionShapeTest, NamesTheFirstFaultOrNone)
{
  EXPECT_EQ(RegionShapeFault(2, {GetParam().corners}), GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(Shapes, RegionShapeTest, testing::ValuesIn(ShapeCases), CaseName);
