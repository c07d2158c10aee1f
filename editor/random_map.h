// Zufallskarte: a map at random that mapmaker build accepts, the same for the same seed.
#pragma once

#include <cstdint>

#include "tools/map_source.h"

// 2 to 17 sites on the quarter grid inside [0, 9], each a box or a diamond with extents
// from {1/2, 1, 2} and a weight from {1/2, 1, 2, 3}; drawn again from the same sequence
// until mapmaker build would accept the map. Titled with the seed.
TMapSource RandomMap(std::uint32_t seed);
