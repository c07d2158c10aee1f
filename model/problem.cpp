#include "model/problem.h"

#include <algorithm>
#include <cmath>

#include "model/failure.h"

std::uint8_t SiteCount = 0;
std::uint8_t CandidateCount = 0;
TSlotTable<TSite> Sites = {};
TSlotTable<TCandidate> Candidates = {};
std::string CurrentMap;

void ResetProblem()
{
  SiteCount = 0;
  CandidateCount = 0;
  Sites = {};
  Candidates = {};
}

double RoundToDouble(long double value)
{
  const double rounded = static_cast<double>(value);
  if (std::isinf(rounded))
    throw TFailure(OverflowMessage);
  return rounded;
}

namespace {

// |a - b| / extent in extended precision. The inputs are finite doubles, so the
// difference and any quotient by a nonzero double stay finite in long double.
long double AxisQuotient(double a, double b, double extent)
{
  const long double difference = std::fabs(static_cast<long double>(a) - b);
  if (extent == 0)
    throw TFailure(difference == 0 ? InvalidOpMessage : ZeroDivideMessage);
  return difference / extent;
}

} // namespace

double GaugeDistance(std::int32_t kind, TPoint A, TPoint X, double gx, double gy)
{
  if (kind != GaugeBox && kind != GaugeDiamond)
    return 0;
  const long double dx = AxisQuotient(A.x, X.x, gx);
  const long double dy = AxisQuotient(A.y, X.y, gy);
  return RoundToDouble(kind == GaugeBox ? std::max(dx, dy) : dx + dy);
}

double Objective(TPoint X)
{
  double sum = 0;
  for (int i = 1; i <= SiteCount; ++i) {
    const TSite& site = Sites[i];
    const double g = GaugeDistance(site.kind, {site.x, site.y}, X, site.gx, site.gy);
    sum = RoundToDouble(sum + static_cast<long double>(site.w) * g);
  }
  return sum;
}
