// Whether a drawn forbidden region is one: at least 3 corners, all inside the map area,
// no corner twice and no edge meeting another but its neighbours at their common corner.
// Decided exactly, on the decimals the corners are written as.
#pragma once

#include <string>

#include "tools/map_source.h"

// The fault of region number `region` (from 1) in German, or empty when it is sound.
std::string RegionShapeFault(int region, const TRegion& shape);
