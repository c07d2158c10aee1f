// From a map source to the map the program reads: the candidates are the intersection
// points of the construction lines inside the map area, and the checks make sure that
// the minimum the program will mark among them is the true minimum of the objective.
// With forbidden regions the candidates are those of the restricted problem
// (RestrictedIntersections) inside the map area, and the minimum is the one over the
// allowed points.
#pragma once

#include <string>
#include <vector>

#include "model/problem.h"
#include "tools/intersections.h"

struct TBuiltMap {
  std::vector<TLine> lines;
  std::vector<TPoint> candidates;  // ordered by x, then by y
  std::vector<TIntersection> crossings;  // of each candidate
  std::vector<std::string> warnings;
  // The forbidden regions the candidates avoid, those of the source without faults
  // (RegionFaults); none for the unrestricted problem. The crossings' regions are these.
  std::vector<TRegion> regions;
  // Only where there are regions: every crossing of the lines, in the whole plane, the
  // candidates of the problem without them.
  std::vector<TIntersection> unrestricted;
};

// Everything mapmaker build would say about the map of the problem's sites (ProblemOf)
// with the forbidden regions, without raising: every refusal in the order the build
// meets them (faults of the sites' gauges, sites without pixels in the picture, faults of
// the regions (RegionFaults), more than 255 candidates, no allowed candidate, unbounded
// below, the minimum outside the map area, a failing objective), and the warnings in
// map.warnings. The checks evaluate the objective there, with the weight sum the
// program's verdict judges; a faulty gauge, which could make it fail everywhere, stops
// them before they begin.
struct TMapAnalysis {
  TBuiltMap map;
  std::vector<std::string> refusals;
  bool sitesSound = false;  // the objective can be evaluated
  // f falls without bound for a positive weight sum, so the smallest value among the
  // candidates, which the program marks, is no minimum.
  bool unbounded = false;
};
TMapAnalysis AnalyseMap(const TProblem& problem, const std::vector<TRegion>& regions = {});

// The refusal of a map whose objective falls without bound along the direction.
std::string UnboundedMessage(TPoint direction);

// The analysis' map, raising its first refusal as a TFailure.
TBuiltMap BuildMap(const TProblem& problem, const std::vector<TRegion>& regions = {});
