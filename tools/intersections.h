// The construction lines of a map and the points where they cross. The objective is
// affine on every cell of the arrangement of these lines, so where it has a minimum it
// takes it at one of these points: they are the candidates a map needs.
#pragma once

#include <vector>

#include "model/problem.h"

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
  // The point lies exactly on the lines that gave it; false when it had to be rounded
  // to a double (a coordinate like 1/3).
  bool exact;
};

// Every point where two of the lines cross, points that coincide as doubles merged
// (exact only when every pair that gave it was), ordered by x, then by y.
std::vector<TIntersection> Intersections(const std::vector<TLine>& lines);

// x and y both from -1 to 10, the span of the map picture.
bool InMapArea(TPoint p);
