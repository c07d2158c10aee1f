// The forbidden regions ("Sperrgebiete") in exact numbers: each corner as the decimals it
// is written as, where a point lies with respect to a region (inside, on its boundary,
// outside), decided exactly, and the faults that make a polygon no region.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/intersections.h"
#include "tools/map_source.h"

struct TExactRegion {
  std::vector<TExactPoint> corners;
  TRational left, right, bottom, top;  // the corners' bounding box
};

TExactRegion ExactRegion(const TRegion& region);
std::vector<TExactRegion> ExactRegions(const std::vector<TRegion>& regions);

enum class TPlace { Outside, Boundary, Inside };

// Where p lies: in the open interior, on an edge or a corner, or outside the closed
// polygon. The region must be simple (RegionFaults empty); for any other the interior is
// what the even-odd rule makes of it.
TPlace PlaceIn(const TExactRegion& region, const TExactPoint& p);

// The region (from 1) whose open interior holds p, the first of them; 0 where p is
// allowed, as a point on a boundary is.
int RegionHolding(const std::vector<TExactRegion>& regions, const TExactPoint& p);

// Where the line (its numbers taken as their decimals) crosses the edge from p to q
// strictly between its ends; nothing where it does not or runs parallel to it.
std::optional<TExactPoint> LineEdgeCrossing(const TLine& line, const TExactPoint& p,
                                            const TExactPoint& q);

// Where the edges from p1 to p2 and from q1 to q2 cross strictly between the ends of
// both; nothing where they do not, or where they run along one line.
std::optional<TExactPoint> EdgesCrossing(const TExactPoint& p1, const TExactPoint& p2,
                                         const TExactPoint& q1, const TExactPoint& q2);

// The directions of the edges at x that leave it along the region's boundary, as the
// edges' vectors: both ways along an edge through x, or to the neighbouring corners from
// a corner at x; none where x is not on the boundary.
std::vector<TExactPoint> EdgeDirectionsAt(const TExactRegion& region, const TExactPoint& x);

// Whether x + t·d lies in the region's open interior for every small t > 0; x must not
// lie in that interior itself.
bool EntersRegion(const TExactRegion& region, const TExactPoint& x, const TExactPoint& d);
