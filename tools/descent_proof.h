// "Warum hier?": why a point is, or is not, a minimum of the objective. f is piecewise
// linear, and its one-sided directional derivative f'(X; d) is linear on each cone
// between two neighbouring fundamental directions, so X is a local minimum exactly when
// f'(X; d) >= 0 for those finitely many directions; with all weights positive f is
// convex and a local minimum is a global one.
#pragma once

#include <string>
#include <vector>

#include "model/problem.h"
#include "tools/exact_rational.h"

// The directions of the corners of every gauge of the sites (box: (+-gx, +-gy); diamond:
// the axes, as (1 / 0), (0 / 1), (-1 / 0), (0 / -1)), each direction once, with the
// vector of the first site that has it, ordered by angle from (1 / 0) counter-clockwise.
std::vector<TPoint> FundamentalDirections(const std::vector<TSite>& sites);

struct TSlope {
  TPoint direction;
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
// kink. Raises the first of SiteFaults as a TFailure.
TDescentProof ProveAt(const std::vector<TSite>& sites, TPoint x);

// The table, one line per direction ("(dx / dy)" and f'(X; d)), then the verdict:
// "In keiner Richtung fällt f: X ist ein Minimum" ("... ein lokales Minimum" when not
// every weight is positive), or "f fällt in Richtung (dx / dy) um s je Einheit".
std::vector<std::string> ProofText(const TDescentProof& proof);
