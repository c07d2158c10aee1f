// "Warum hier?": why a point is, or is not, a minimum of the objective. f is piecewise
// linear, and its one-sided directional derivative f'(X; d) is linear on each cone
// between two neighbouring fundamental directions, so X is a local minimum exactly when
// f'(X; d) >= 0 for those finitely many directions; with all weights positive f is
// convex and a local minimum is a global one. Everything is exact on the map's decimals.
// With forbidden regions X must be allowed (in no region's open interior), and it is a
// local minimum among the allowed points exactly when f'(X; d) >= 0 for every direction
// that stays allowed near X: the fundamental directions that do not lead into a region,
// and the directions of the edges at X (a region's boundary splits the directions at X
// only along them). Whether it is the least among all allowed points is decided against
// the restricted problem's candidates (RestrictedIntersections).
#pragma once

#include <optional>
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
  int forbiddenBy = 0;     // the region (from 1) that X + t d enters for small t > 0; 0: allowed
  bool alongEdge = false;  // the direction of an edge of a region at X
};

struct TDescentProof {
  std::vector<TSlope> slopes;  // in the order of FundamentalDirections, edges' among them
  // The index of the allowed direction in which f falls fastest per Euclidean length
  // (compared exactly, on squares), the first of equals; -1 when f falls in none.
  int steepest = -1;
  bool allWeightsPositive = false;
  // The restricted problem: the map has forbidden regions.
  bool restricted = false;
  int regions = 0;      // how many
  int forbiddenIn = 0;  // the region (from 1) whose open interior holds X; then no slopes
  // Restricted, allowed and with no allowed direction falling: whether f(X) is the least
  // value of f over all allowed points, else (f bounded below) where f is least, the
  // first of the restricted candidates, and its value.
  bool lowestAllowed = false;
  std::optional<TExactPoint> lower;
  TRational lowerValue;
};

// The exact slopes of f at x, also on a site and on construction lines, where f has a
// kink; the sites' numbers are taken as their decimals. Raises the first of SiteFaults
// as a TFailure.
TDescentProof ProveAt(const std::vector<TSite>& sites, const TExactPoint& x);

// The same for the restricted problem of the forbidden regions (none: the same as
// above). Raises the first of SiteFaults, then of RegionFaults, as a TFailure.
TDescentProof ProveAt(const std::vector<TSite>& sites, const std::vector<TRegion>& regions,
                      const TExactPoint& x);

// The table, one line per direction ("(dx / dy)" and f'(X; d)), then the verdict:
// "In keiner Richtung fällt f: X ist ein Minimum" ("... ein lokales Minimum" when not
// every weight is positive), or where f falls fastest, as f(X + t·d) = f(X) - s·t, and
// per unit of length where the direction's length is a whole number. Restricted, each
// row names a forbidden direction "verboten" ("verboten (Sperrgebiet k)" where there are
// several regions) and an edge's "Kante", and
// the verdict is "In keiner erlaubten Richtung fällt f: X ist ein Minimum unter den
// erlaubten Punkten" (or "ein lokales Minimum unter den erlaubten Punkten; kleiner ist f
// an (x / y) mit f = …"), or where f falls fastest among the allowed directions; at a
// point inside a region the head and "X liegt im Sperrgebiet k und ist nicht erlaubt".
std::vector<std::string> ProofText(const TDescentProof& proof);
