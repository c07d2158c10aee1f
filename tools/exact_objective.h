// The objective of a map's sites computed exactly: the mathematical
// f(X) = sum of w_i * gauge_i(X - A_i) on the numbers as written, not the program's per-site
// rounded one on doubles, which is what proofs about the map's minimum have to be made on.
#pragma once

#include <string>
#include <vector>

#include "model/evaluation.h"
#include "tools/exact_problem.h"

// gauge(v) of the site's kind (box: the larger of |vx|/gx and |vy|/gy; diamond: their
// sum; 0 for any other kind) for the exact vector v; the extents must be positive.
TRational ExactGauge(const TExactSite& site, const TRational& vx, const TRational& vy);

// f(X) exactly, for sites without faults (SiteFaults empty).
TRational ExactObjective(const std::vector<TExactSite>& sites, const TExactPoint& x);

// f exactly at every candidate of the problem, and the candidates (from 0) where it is
// smallest, in increasing order.
struct TExactMinimum {
  std::vector<TRational> values;
  std::vector<int> minima;
};
TExactMinimum ExactMinimum(const TExactProblem& problem);

// A plain German line where the program's floating-point evaluation marks other
// candidates (numbered from 1) than those where f is exactly smallest, naming both; ""
// where they are the same.
std::string MarkedMinimaNote(const TSelection& marked, const TExactMinimum& exact,
                             const std::vector<TExactPoint>& candidates);
