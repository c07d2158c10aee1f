// From a map source to the map the program reads: the candidates are the intersection
// points of the construction lines inside the map area, and the checks make sure that
// the minimum the program will mark among them is the true minimum of the objective.
#pragma once

#include <string>
#include <vector>

#include "model/problem.h"
#include "tools/intersections.h"

struct TBuiltMap {
  std::vector<TLine> lines;
  std::vector<TPoint> candidates;  // ordered by x, then by y
  std::vector<std::string> warnings;
};

// The map of the sites in the problem store, which the caller loads with LoadSites:
// the checks evaluate the objective there, with the weight sum the program's verdict
// judges. Raises a TFailure when more than 255 candidates lie in the map area, or, for
// a positive weight sum, when the objective is unbounded below along a fundamental
// direction or its smallest value over the candidates is not its smallest over all
// intersection points. Warns for each candidate that had to be rounded.
TBuiltMap BuildMap();
