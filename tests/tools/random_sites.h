// Random small maps for the brute-force checks of the exact tools: sites on the quarter
// grid of [0, 9], boxes and diamonds with extents 1/2, 1 or 2, and weights that are
// mostly positive, so that points land on sites and construction lines and every kind
// of minimum and descent occurs.
#pragma once

#include <random>
#include <vector>

#include "model/problem.h"

inline std::vector<TSite> RandomSites(std::mt19937& random)
{
  const double extents[] = {0.5, 1, 2};
  const double weights[] = {-1, 0, 0.5, 1, 1, 1.5, 2, 3};
  std::uniform_int_distribution<int> grid(0, 36), count(1, 5), extent(0, 2), weight(0, 7), kind(1, 2);
  std::vector<TSite> sites(count(random));
  for (TSite& s : sites)
    s = {grid(random) / 4.0, grid(random) / 4.0, weights[weight(random)], kind(random),
         extents[extent(random)], extents[extent(random)]};
  return sites;
}

// Points around the origin at max-norm 4 with integer coordinates, 32 of them: every
// direction a corner of these gauges can have, (+-gx, +-gy) for extents 1/2, 1, 2 and
// the axes, is one of them.
inline std::vector<TPoint> Ring()
{
  std::vector<TPoint> ring;
  for (int i = -4; i <= 4; ++i)
    for (int j = -4; j <= 4; ++j)
      if (std::max(std::abs(i), std::abs(j)) == 4)
        ring.push_back({double(i), double(j)});
  return ring;
}
