/*
 * Evaluates the weighted gauge sum in rationals, finds the candidates where it is smallest and
 * puts the outcome into German sentences. ExactGauge feeds ExactObjective, which ExactMinimum runs
 * over a problem's candidates; the text functions word that result, and the note on the
 * unrestricted problem evaluates its own crossings as well. Since nothing is rounded, ties are
 * found by plain equality, without a tolerance. An empty string means there is nothing to report.
 */
#include "tools/exact_objective.h"

#include <algorithm>


TRational ExactGauge(const TExactSite& site, const TRational& vx, const TRational& vy)
{
  // With extents 2 and 1, v = (3, -1) gives x = 3/2 and y = 1: a box yields 3/2, a diamond 5/2.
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
  // One pass keeps all ties: a strictly smaller value empties the list before k joins it. Values
  // 5, 3, 3 give {0}, then {1}, then {1, 2}. No candidates leave the list empty, so callers test
  // it before front().
  for (int k = 0; k < int(result.values.size()); ++k) {
    if (!result.minima.empty() && result.values[k] < result.values[result.minima.front()])
      result.minima.clear();
    if (result.minima.empty() || result.values[k] == result.values[result.minima.front()])
      result.minima.push_back(k);
  }
  return result;
}

namespace {

std::string Listed(const std::vector<std::string>& names)
{
  std::string text;
  for (std::size_t k = 0; k < names.size(); ++k) {
    text += k == 0 ? "" : k + 1 == names.size() ? " und " : ", ";
    text += names[k];
  }
  return text;
}

bool InArea(const TExactPoint& p)
{
  return p.x >= -1 && p.x <= 10 && p.y >= -1 && p.y <= 10;
}

// The numbers count from 1, while CandidateText counts from 0, hence the - 1.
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
  // The comparison depends on order: exactly is ascending, so the marked numbers must be too, or
  // equal sets would count as different.
  if (program == exactly || exactly.empty())
    return "";
  return "Exakt gerechnet ist f minimal an " + Named(exactly, candidates) + " (f = " +
         RationalText(exact.values[exact.minima.front()]) +
         "); das Programm rechnet mit gerundeten Zahlen und markiert " +
         (program.empty() ? std::string("keinen Schnittpunkt") : Named(program, candidates)) + ".";
}

std::string RestrictedMinimumText(const TExactProblem& problem, const TExactMinimum& minimum)
{
  if (problem.regions.empty() || minimum.minima.empty())
    return "";
  std::vector<std::string> names;
  for (int k : minimum.minima)
    names.push_back(CandidateText(problem.candidates, k));
  return "Unter den erlaubten Punkten ist f minimal an " + Listed(names) + ", f = " +
         RationalText(minimum.values[minimum.minima.front()]) + ".";
}

std::string UnrestrictedMinimumNote(const TExactProblem& problem)
{
  if (problem.regions.empty() || problem.unrestricted.empty())
    return "";
  std::vector<TRational> values;
  for (const TExactPoint& p : problem.unrestricted)
    values.push_back(ExactObjective(problem.sites, p));
  const TRational lowest = *std::min_element(values.begin(), values.end());
  std::vector<TExactPoint> at;
  // Several lines can cross in one point, so a minimal point may occur repeatedly; it is kept
  // once.
  for (std::size_t k = 0; k < values.size(); ++k)
    if (values[k] == lowest && std::find(at.begin(), at.end(), problem.unrestricted[k]) == at.end())
      at.push_back(problem.unrestricted[k]);
  std::sort(at.begin(), at.end(), [](const TExactPoint& a, const TExactPoint& b) {
    return a.x < b.x || (a.x == b.x && a.y < b.y);
  });
  std::vector<std::string> names;
  for (const TExactPoint& p : at) {
    // A point that is also an allowed candidate gets its P number; the others get bare coordinates
    // and, where it applies, the reason they are missing from the map. A region takes precedence
    // over lying outside the area.
    const auto listed = std::find(problem.candidates.begin(), problem.candidates.end(), p);
    if (listed != problem.candidates.end()) {
      names.push_back(CandidateText(problem.candidates, int(listed - problem.candidates.begin())));
      continue;
    }
    std::string name = ExactPointText(p);
    if (const int k = RegionHolding(problem.regions, p); k > 0)
      name += " im Sperrgebiet " + std::to_string(k);
    else if (!InArea(p))
      name += " außerhalb des Kartenbereichs";
    names.push_back(name);
  }
  const bool one = problem.regions.size() == 1;
  // Where the regions hold no lower point, "would lie" would suggest a move that is none.
  const TExactMinimum restricted = ExactMinimum(problem);
  // Equal exact values mean the regions cost nothing, even if the minimal points differ. Without
  // any restricted candidate the conditional wording below is used.
  if (!restricted.minima.empty() && lowest == restricted.values[restricted.minima.front()])
    return std::string(one ? "Das Sperrgebiet ändert" : "Die Sperrgebiete ändern") +
           " den kleinsten Wert nicht: auch ohne " + (one ? "es" : "sie") + " ist f = " +
           RationalText(lowest) + " minimal, bei " + Listed(names) + ".";
  return std::string(one ? "Ohne Sperrgebiet" : "Ohne Sperrgebiete") + " läge das Minimum bei " +
         Listed(names) + ", f = " + RationalText(lowest) + ".";
}
