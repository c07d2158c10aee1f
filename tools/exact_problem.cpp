#include "tools/exact_problem.h"

#include "tools/map_builder.h"

TExactSite ExactSite(const TSite& s)
{
  return {s.kind, DecimalValue(s.x), DecimalValue(s.y), DecimalValue(s.w), DecimalValue(s.gx),
          DecimalValue(s.gy)};
}

std::vector<TExactSite> ExactSites(const std::vector<TSite>& sites)
{
  std::vector<TExactSite> exact;
  for (const TSite& s : sites)
    exact.push_back(ExactSite(s));
  return exact;
}

TExactPoint DecimalPoint(TPoint p)
{
  return {DecimalValue(p.x), DecimalValue(p.y)};
}

TExactProblem ExactProblem(const std::vector<TSite>& sites, const TBuiltMap& map)
{
  TExactProblem exact{ExactSites(sites), {}};
  for (const TIntersection& p : map.crossings)
    exact.candidates.push_back(p.exact ? DecimalPoint(p.point)
                                       : ExactCrossing(map.lines[p.first], map.lines[p.second]));
  return exact;
}

TExactProblem ExactProblem(const TProblem& problem)
{
  TExactProblem exact{ExactSites(SitesOf(problem)), {}};
  for (int j = 1; j <= problem.candidateCount; ++j)
    exact.candidates.push_back(DecimalPoint({problem.candidates[j].x, problem.candidates[j].y}));
  return exact;
}
