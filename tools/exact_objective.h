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

// The restricted problem's two minima in words, for a map with regions whose weight sum
// is positive (else, and without regions, ""). RestrictedMinimumText: "Unter den
// erlaubten Punkten ist f minimal an P10 (5 / 6,8), f = 57,65." (every minimal candidate
// named); UnrestrictedMinimumNote: where f is smallest over the crossings of the lines
// without the regions, "Ohne Sperrgebiet läge das Minimum bei (5 / 4,5) im Sperrgebiet 1,
// f = 56,5." ("bei P3 (…)" where that point is an allowed candidate of the map, "…
// außerhalb des Kartenbereichs" where it lies there; "Ohne Sperrgebiete" for several);
// where that is no lower than the restricted minimum, "Das Sperrgebiet ändert den
// kleinsten Wert nicht: auch ohne es ist f = 3 minimal, bei P7 (5 / 4).").
std::string RestrictedMinimumText(const TExactProblem& problem, const TExactMinimum& minimum);
std::string UnrestrictedMinimumNote(const TExactProblem& problem);
