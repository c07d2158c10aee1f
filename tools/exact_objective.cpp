#include "tools/exact_objective.h"


TRational ExactGauge(const TExactSite& site, const TRational& vx, const TRational& vy)
{
  const TRational x = abs(vx) / site.gx;
  const TRational y = abs(vy) / site.gy;
  if (site.kind == GaugeBox)
    return x > y ? x : y;
  if (site.kind == GaugeDiamond)
    return x + y;
  return 0;
}

TRational ExactObjective(const std::vector<TExactSite>& sites, const TExactPoint& x)
{
  TRational sum = 0;
  for (const TExactSite& s : sites)
    sum += s.w * ExactGauge(s, x.x - s.x, x.y - s.y);
  return sum;
}

TExactMinimum ExactMinimum(const TExactProblem& problem)
{
  TExactMinimum result;
  for (const TExactPoint& c : problem.candidates)
    result.values.push_back(ExactObjective(problem.sites, c));
  for (int k = 0; k < int(result.values.size()); ++k) {
    if (!result.minima.empty() && result.values[k] < result.values[result.minima.front()])
      result.minima.clear();
    if (result.minima.empty() || result.values[k] == result.values[result.minima.front()])
      result.minima.push_back(k);
  }
  return result;
}

namespace {

std::string Named(const std::vector<int>& numbers, const std::vector<TExactPoint>& candidates)
{
  std::string text;
  for (std::size_t k = 0; k < numbers.size(); ++k) {
    text += k == 0 ? "" : k + 1 == numbers.size() ? " und " : ", ";
    text += CandidateText(candidates, numbers[k] - 1);
  }
  return text;
}

} // namespace

std::string MarkedMinimaNote(const TSelection& marked, const TExactMinimum& exact,
                             const std::vector<TExactPoint>& candidates)
{
  std::vector<int> program(marked.number.begin(), marked.number.begin() + marked.count);
  std::vector<int> exactly;
  for (int k : exact.minima)
    exactly.push_back(k + 1);
  if (program == exactly || exactly.empty())
    return "";
  return "Exakt gerechnet ist f minimal an " + Named(exactly, candidates) + " (f = " +
         RationalText(exact.values[exact.minima.front()]) +
         "); das Programm rechnet mit gerundeten Zahlen und markiert " +
         (program.empty() ? std::string("keinen Schnittpunkt") : Named(program, candidates)) + ".";
}
