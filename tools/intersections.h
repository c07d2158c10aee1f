// The construction lines of a map and the points where they cross. The objective is
// affine on every cell of the arrangement of these lines, so where it has a minimum it
// takes it at one of these points: they are the candidates a map needs.
#pragma once

#include <vector>

#include "model/problem.h"
#include "tools/exact_rational.h"
#include "tools/map_source.h"

struct TLine {
  TPoint through;
  TPoint direction;
  int site;  // the number of the site the line belongs to, from 1
};

// Through each site the lines along the vertices of its gauge's unit figure: for a box
// the directions (gx, gy) and (gx, -gy), for a diamond the horizontal and the vertical.
// Sites of any other kind have none.
std::vector<TLine> ConstructionLines(const std::vector<TSite>& sites);

// Where a candidate comes from, so that its exact point can be made again (ExactPointOf):
// two construction lines that cross, a line that crosses a region's edge, a region's
// corner, the edges of two regions that overlap where they cross.
enum class TOrigin { Lines, LineAndEdge, Corner, Edges };

struct TIntersection {
  TPoint point;
  // The point's written decimal (DecimalValue) is where the lines cross, their numbers
  // taken as the decimals they are written as; false for a crossing like x = 1/3.
  bool exact;
  // Lines: the lines of the first pair that gave it, from 0; LineAndEdge: first is the
  // line, second -1; Edges: the other region and its edge (as region and corner below).
  int first, second;
  TOrigin origin = TOrigin::Lines;
  // LineAndEdge and Edges: the region (from 0) and its edge from corner `corner` to the
  // next (from 0); Corner: the region and the corner; -1 for Lines.
  int region = -1, corner = -1;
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

// The candidates of the restricted problem over the whole plane: the crossings of the
// lines (Intersections) that lie in no region's open interior, the crossings of the
// lines with the regions' edges, the regions' corners, and where regions overlap the
// crossings of their edges, each that lies in no other region's interior; points on a
// boundary are allowed. Points that coincide as doubles are merged
// as Intersections merges them (the first of them kept, crossings of lines before edge
// crossings before corners), ordered by x, then by y. An edge crossing is the double
// nearest its exact point, exact where that double's decimal is the point. Without
// regions the same as Intersections.
std::vector<TIntersection> RestrictedIntersections(const std::vector<TLine>& lines,
                                                   const std::vector<TRegion>& regions);

// The exact point of a candidate of these lines and regions: for crossings of lines the
// decimal it is written as where that is exact, else ExactCrossing; for an edge crossing
// where the line crosses the edge, its numbers taken as decimals; a corner's decimals.
TExactPoint ExactPointOf(const TIntersection& p, const std::vector<TLine>& lines,
                         const std::vector<TRegion>& regions);

// x and y both from -1 to 10, the span of the map picture.
bool InMapArea(TPoint p);
