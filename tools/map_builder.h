// From a map source to the map the program reads: the candidates are the intersection
// points of the construction lines inside the map area, and the checks make sure that
// the minimum the program will mark among them is the true minimum of the objective.
#pragma once

#include <string>
#include <vector>

#include "tools/intersections.h"
#include "tools/map_source.h"

struct TBuiltMap {
  std::vector<TLine> lines;
  std::vector<TPoint> candidates;  // ordered by x, then by y
  std::vector<std::string> warnings;
};

// Everything mapmaker build would say about a map, without raising: every refusal in
// the order the build meets them (faults of the title and the sites, more than 255
// candidates, unbounded below, the minimum outside the map area, a failing objective),
// and the warnings in map.warnings. Sound sites are loaded into the problem store to
// evaluate the objective; faulty ones are not, as the objective could fail everywhere.
struct TMapAnalysis {
  TBuiltMap map;
  std::vector<std::string> refusals;
  bool sitesLoaded = false;
};
TMapAnalysis AnalyseMap(const TMapSource& source);

// Raises a TFailure when more than 255 candidates lie in the map area, or, for a
// positive weight sum, when the objective is unbounded below along a fundamental
// direction or its smallest value over the candidates is not its smallest over all
// intersection points. Warns for each candidate that had to be rounded. Loads the
// sites into the problem store to evaluate the objective.
TBuiltMap BuildMap(const TMapSource& source);
