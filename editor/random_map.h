// Zufallskarte: a map at random that mapmaker build accepts, the same for the same seed
// and choices.
#pragma once

#include <cstdint>

#include "tools/map_source.h"

enum class TRandomGauges { BoxesAndDiamonds, BoxesOnly, DiamondsOnly };

// What a teacher may fix of a random map; the defaults leave everything to chance.
struct TRandomOptions {
  int sites = 0;  // 2 to 17, or 0 for a number drawn from 2 to 17
  bool unitGauges = false;  // gx = gy = 1
  bool wholeWeights = false;
  TRandomGauges gauges = TRandomGauges::BoxesAndDiamonds;

  bool operator==(const TRandomOptions&) const = default;
};

// Sites on the quarter grid inside [0, 9], each a box or a diamond with extents from
// {1/2, 1, 2} and a weight from {1/2, 1, 2, 3} (whole weights: {1, 2, 3}); drawn again
// from the same sequence until mapmaker build would accept the map. Titled with the seed.
TMapSource RandomMap(std::uint32_t seed, const TRandomOptions& options = {});
