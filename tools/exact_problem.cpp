/*
 * Turns a map's doubles into rationals and gathers sites, candidates and regions into one exact
 * problem, with the conversions to and from point texts beside it. Sites and typed points become
 * the decimals they stand for, whereas candidates of a built map are recomputed from the lines
 * that cross there. The overload for a description rebuilds the map first and uses those crossings
 * only if they reproduce the stored candidates.
 */
#include "tools/exact_problem.h"

#include <algorithm>

#include "tools/map_builder.h"

TExactSite ExactSite(const TSite& s)
{
  // Positional: five members share one type, so a swapped order would still compile.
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

// Both appended piece by piece: GCC 12 warns falsely on "(" + a temporary string.
std::string ExactPointText(const TExactPoint& p)
{
  std::string text = "(";
  text += RationalText(p.x);
  text += " / ";
  text += RationalText(p.y);
  text += ")";
  return text;
}

std::string CandidateText(const std::vector<TExactPoint>& candidates, int candidate)
{
  std::string text = "P";
  text += std::to_string(candidate + 1);
  text += " ";
  text += ExactPointText(candidates[candidate]);
  return text;
}

std::optional<TExactPoint> ParseExactPoint(std::string_view text)
{
  // The blank-framed slash is sought first, so "21/5 / 67/20" splits in the middle and not inside
  // a fraction. A comma never splits, as it may be a decimal separator.
  std::size_t split = text.find(" / ");
  std::size_t length = 3;
  if (split == std::string_view::npos) {
    split = text.find(';');
    length = 1;
  }
  if (split == std::string_view::npos)
    return {};
  const std::optional<TRational> x = ParseRational(text.substr(0, split));
  const std::optional<TRational> y = ParseRational(text.substr(split + length));
  if (!x || !y)
    return {};
  return TExactPoint{*x, *y};
}

TExactProblem ExactProblem(const std::vector<TSite>& sites, const TBuiltMap& map)
{
  // The two empty lists are the candidates and the unrestricted crossings, filled below in the
  // map's order, which keeps indices valid for both.
  TExactProblem exact{ExactSites(sites), {}, ExactRegions(map.regions), {}};
  for (const TIntersection& p : map.crossings)
    exact.candidates.push_back(ExactPointOf(p, map.lines, map.regions));
  for (const TIntersection& p : map.unrestricted)
    exact.unrestricted.push_back(ExactPointOf(p, map.lines, map.regions));
  return exact;
}

// A description the tool built lists the crossings of its sites' lines, whose exact values
// are those crossings also where the file holds only a rounded decimal (x = 1/3); the
// candidates of any other description are the decimals it holds.
TExactProblem ExactProblem(const TProblem& problem, const std::vector<TRegion>& regions)
{
  const std::vector<TSite> sites = SitesOf(problem);
  const TBuiltMap map = AnalyseMap(problem, regions).map;
  // The counts are compared first, since std::equal takes its length from the map's list alone.
  // The doubles must match exactly and in the same order.
  const bool built =
    int(map.candidates.size()) == problem.candidateCount &&
    std::equal(map.candidates.begin(), map.candidates.end(), problem.candidates.slot,
               [](TPoint p, const TCandidate& c) { return p.x == c.x && p.y == c.y; });
  if (built)
    return ExactProblem(sites, map);
  TExactProblem exact{ExactSites(sites), {}, ExactRegions(map.regions), {}};
  for (const TIntersection& p : map.unrestricted)
    exact.unrestricted.push_back(ExactPointOf(p, map.lines, map.regions));
  // The description counts from 1, the exact list from 0: candidate j lands at index j - 1.
  for (int j = 1; j <= problem.candidateCount; ++j)
    exact.candidates.push_back(DecimalPoint({problem.candidates[j].x, problem.candidates[j].y}));
  return exact;
}
