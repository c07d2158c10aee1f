// "Warum hier?": why a point is, or is not, a minimum of the objective. f is piecewise
// linear, and its one-sided directional derivative f'(X; d) is linear on each cone
// between two neighbouring fundamental directions, so X is a local minimum exactly when
// f'(X; d) >= 0 for those finitely many directions; with all weights positive f is
// convex and a local minimum is a global one. Everything is exact on the map's decimals.
#pragma once

#include <string>
#include <vector>

#include "model/problem.h"
#include "tools/exact_problem.h"

// The directions of the corners of every gauge of the sites (box: (+-gx, +-gy); diamond:
// the axes), each scaled to the shortest vector of whole numbers ((0.5 / 2) is (1 / 4)),
// each direction once, ordered by angle from (1 / 0) counter-clockwise.
std::vector<TExactPoint> FundamentalDirections(const std::vector<TExactSite>& sites);

// The direction for drawing.
TPoint DirectionPoint(const TExactPoint& d);

struct TSlope {
  TExactPoint direction;
  TRational slope;  // f'(X; d) for this fundamental direction d, per unit of t in X + t d
};

struct TDescentProof {
  std::vector<TSlope> slopes;  // in the order of FundamentalDirections
  // The index of the direction in which f falls fastest per Euclidean length (compared
  // exactly, on squares), the first of equals; -1 when f falls in no direction.
  int steepest = -1;
  bool allWeightsPositive = false;
};

// The exact slopes of f at x, also on a site and on construction lines, where f has a
// kink; the sites' numbers are taken as their decimals. Raises the first of SiteFaults
// as a TFailure.
TDescentProof ProveAt(const std::vector<TSite>& sites, const TExactPoint& x);

// The table, one line per direction ("(dx / dy)" and f'(X; d)), then the verdict:
// "In keiner Richtung fällt f: X ist ein Minimum" ("... ein lokales Minimum" when not
// every weight is positive), or where f falls fastest, as f(X + t·d) = f(X) - s·t, and
// per unit of length where the direction's length is a whole number.
std::vector<std::string> ProofText(const TDescentProof& proof);
