#include "tools/exact_objective.h"

TRational ExactGauge(const TSite& site, const TRational& vx, const TRational& vy)
{
  const TRational x = abs(vx) / ExactValue(site.gx);
  const TRational y = abs(vy) / ExactValue(site.gy);
  if (site.kind == GaugeBox)
    return x > y ? x : y;
  if (site.kind == GaugeDiamond)
    return x + y;
  return 0;
}

TRational ExactObjective(const std::vector<TSite>& sites, TPoint x)
{
  const TRational px = ExactValue(x.x), py = ExactValue(x.y);
  TRational sum = 0;
  for (const TSite& s : sites)
    sum += ExactValue(s.w) * ExactGauge(s, px - ExactValue(s.x), py - ExactValue(s.y));
  return sum;
}
