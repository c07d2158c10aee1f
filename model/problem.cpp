#include "model/problem.h"

#include <algorithm>
#include <cmath>

#include "model/failure.h"

std::string CurrentMap;

void ResetProblem(TProblem& problem)
{
  problem = TProblem{};
}

void ResetProblem()
{
  ResetProblem(Store);
}

TProblem ProblemOf(const std::vector<TSite>& sites)
{
  assert(sites.size() <= MaxSlots);
  TProblem problem;
  problem.siteCount = static_cast<std::uint8_t>(sites.size());
  std::copy(sites.begin(), sites.end(), problem.sites.slot);
  return problem;
}

std::vector<TSite> SitesOf(const TProblem& problem)
{
  return {problem.sites.slot, problem.sites.slot + problem.siteCount};
}

void LoadCandidates(TProblem& problem, const std::vector<TPoint>& points)
{
  assert(points.size() <= MaxSlots);
  problem.candidateCount = static_cast<std::uint8_t>(points.size());
  for (int j = 1; j <= problem.candidateCount; ++j)
    problem.candidates[j] = {points[j - 1].x, points[j - 1].y, 0};
}

double RoundToDouble(TExtended value)
{
  const double rounded = static_cast<double>(value);
  if (std::isinf(rounded))
    throw TFailure(OverflowMessage);
  return rounded;
}

namespace {

// A quotient by a zero extent: 0/0 is an invalid operation, any other a division by zero.
[[noreturn]] void ZeroExtentFailure(double a, double b)
{
  const TExtended difference = Fabs(TExtended(a) - b);
  throw TFailure(difference == 0 ? InvalidOpMessage : ZeroDivideMessage);
}

} // namespace

double GaugeDistance(std::int32_t kind, TPoint A, TPoint X, double gx, double gy)
{
  if (kind != GaugeBox && kind != GaugeDiamond)
    return 0;
  // Both extents are checked, the x extent first, before either quotient is formed:
  // the two divisions then follow each other without a branch between them, which
  // makes the objective's loop over the sites measurably faster on a busy core.
  if (gx == 0)
    ZeroExtentFailure(A.x, X.x);
  if (gy == 0)
    ZeroExtentFailure(A.y, X.y);
  // The inputs are finite doubles, so the differences and the quotients by a nonzero
  // double stay finite in extended precision.
  const TExtended dx = Fabs(TExtended(A.x) - X.x) / gx;
  const TExtended dy = Fabs(TExtended(A.y) - X.y) / gy;
  return RoundToDouble(kind == GaugeBox ? std::max(dx, dy) : dx + dy);
}

double Objective(const TProblem& problem, TPoint X)
{
  double sum = 0;
  for (int i = 1; i <= problem.siteCount; ++i) {
    const TSite& site = problem.sites[i];
    const double g = GaugeDistance(site.kind, {site.x, site.y}, X, site.gx, site.gy);
    sum = RoundToDouble(sum + TExtended(site.w) * g);
  }
  return sum;
}

double Objective(TPoint X)
{
  return Objective(Store, X);
}
