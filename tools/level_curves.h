// The level curves of the objective over the map area, exact: f is linear on every cell
// of the construction lines' arrangement, so each level curve is a polygon whose corners
// lie on those lines, found by interpolating f between the cells' corners.
#pragma once

#include <vector>

#include "tools/map_builder.h"

struct TLevelSegment {
  TPoint a;
  TPoint b;
};

struct TLevelCurve {
  double level;
  std::vector<TLevelSegment> segments;
};

struct TLevelCurves {
  double step = 0;  // between neighbouring levels; 0 when f is level over the whole area
  std::vector<TLevelCurve> curves;  // in increasing order of level
};

// 1, 2 or 5 times a power of ten: the smallest such step that splits the range into at
// most ten parts.
double RoundStep(double range);

// The levels above f's smallest value over the map area at the round step for its range
// there, and where f crosses each, from the map's construction lines and their crossings
// inside the area. Evaluates the objective of the problem's sites, whose map this is;
// raises its failures.
TLevelCurves LevelCurves(const TProblem& problem, const TBuiltMap& map);
