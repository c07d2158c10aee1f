// The objective of a map's sites computed exactly: the mathematical
// f(X) = sum of w_i * gauge_i(X - A_i), not the program's per-site rounded one, which is
// what proofs about the map's minimum have to be made on.
#pragma once

#include <vector>

#include "model/problem.h"
#include "tools/exact_rational.h"

// gauge(v) of the site's kind (box: the larger of |vx|/gx and |vy|/gy; diamond: their
// sum; 0 for any other kind) for the exact vector v; the extents must be positive.
TRational ExactGauge(const TSite& site, const TRational& vx, const TRational& vy);

// f(X) exactly, for sites without faults (SiteFaults empty).
TRational ExactObjective(const std::vector<TSite>& sites, TPoint x);
