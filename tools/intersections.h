// The construction lines of a map and the points where they cross. The objective is
// affine on every cell of the arrangement of these lines, so where it has a minimum it
// takes it at one of these points: they are the candidates a map needs.
#pragma once

#include <vector>

#include "model/problem.h"
#include "tools/exact_rational.h"

struct TLine {
  TPoint through;
  TPoint direction;
  int site;  // the number of the site the line belongs to, from 1
};

// Through each site the lines along the vertices of its gauge's unit figure: for a box
// the directions (gx, gy) and (gx, -gy), for a diamond the horizontal and the vertical.
// Sites of any other kind have none.
std::vector<TLine> ConstructionLines(const std::vector<TSite>& sites);

struct TIntersection {
  TPoint point;
  // The point's written decimal (DecimalValue) is where the lines cross, their numbers
  // taken as the decimals they are written as; false for a crossing like x = 1/3.
  bool exact;
  int first, second;  // the lines of the first pair that gave it, from 0
};

// Every point where two of the lines cross, points that coincide as doubles merged
// (exact only when every pair that gave it was), ordered by x, then by y. The point is
// the double nearest the exact crossing where that has a decimal which reads back as it.
std::vector<TIntersection> Intersections(const std::vector<TLine>& lines);

struct TExactPoint {
  TRational x, y;
  bool operator==(const TExactPoint&) const = default;
};

// Where two lines that are not parallel cross, exactly, their numbers taken as decimals.
TExactPoint ExactCrossing(const TLine& l1, const TLine& l2);

// x and y both from -1 to 10, the span of the map picture.
bool InMapArea(TPoint p);
