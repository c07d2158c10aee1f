// The range of one site's weight: the candidates do not depend on the weights, so with
// the other weights held, f*(w) = min over the candidates c of (a_c + w * b_c) is the
// lower envelope of straight lines, concave and piecewise linear with exact breakpoints.
#pragma once

#include <vector>

#include "model/problem.h"
#include "tools/exact_problem.h"

struct TEnvelopePiece {
  TRational from, to;    // the weights of the piece; meaningless where the end is open
  bool fromOpen = false; // the piece reaches to -infinity
  bool toOpen = false;   // the piece reaches to +infinity
  std::vector<int> candidates;  // into the candidates, from 0: every one on this line
  TRational a, b;        // f = a + w * b on this piece
};

struct TWeightRange {
  int site = 0;  // 1-based
  std::vector<TEnvelopePiece> pieces;  // the lower envelope, by increasing weight
  // The closed interval of weights over which every candidate minimal at the current
  // weight (ties included) stays minimal; an open end reaches to infinity.
  TRational stayLow, stayHigh;
  bool stayLowOpen = false, stayHighOpen = false;
  // Weights <= this make the weight sum <= 0, and the program's verdict refuses with
  // WeightSumMessage (model/evaluation.h).
  TRational sumNotPositiveFrom;
  // f has no lower bound exactly for the weights < unboundedBelow (some fundamental
  // direction has a negative rate sum of w_i * gauge_i(d)); the map tool refuses such a
  // map with UnboundedMessage (tools/map_builder.h).
  TRational unboundedBelow;
  // The direction in which f falls without bound for weights just below unboundedBelow.
  TExactPoint unboundedDirection{};
};

// The range of the weight of site `site` (1-based) over the exact candidates, the sites'
// numbers taken as their decimals; without candidates there are no pieces and the stay
// interval is every weight. Raises the first of SiteFaults as a TFailure.
TWeightRange WeightRange(const std::vector<TSite>& sites,
                         const std::vector<TExactPoint>& candidates, int site);
