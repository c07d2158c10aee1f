/*
 * Computes the objective at each candidate, lists the results and decides from the sum of the
 * weights whether minima are reported. Evaluate stores the values in the candidates; CandidateLine
 * and MinimalCandidates only read them, so they depend on values set beforehand. The overloads
 * without a problem work on the program's store.
 */
#include "model/evaluation.h"

#include "model/extended.h"
#include "model/number_text.h"

// Both appended piece by piece: GCC 12 warns falsely on "(" + a temporary string.
std::string PointText(TPoint p)
{
  std::string text = "(";
  text += FormatFixed(p.x, 2);
  text += " / ";
  text += FormatFixed(p.y, 2);
  text += ")";
  return text;
}

std::string CandidateLine(const TProblem& problem, int j)
{
  const TCandidate& c = problem.candidates[j];
  std::string line = " ";
  line += PointText({c.x, c.y});
  line += " | ";
  line += FormatFixed(c.value, 2);
  return line;
}

std::string CandidateLine(int j)
{
  return CandidateLine(Store, j);
}

TSelection MinimalCandidates(const TProblem& problem)
{
  TSelection selection;
  const auto& candidates = problem.candidates;
  // With no candidates, slot 1 holds no value to start the search from.
  if (problem.candidateCount == 0)
    return selection;
  double m = candidates[1].value;
  for (int j = 2; j <= problem.candidateCount; ++j)
    if (candidates[j].value < m)
      m = candidates[j].value;
  // A second pass collects ties, compared exactly and in rising order: the values 3, 1, 1 give the
  // numbers 2 and 3.
  for (int j = 1; j <= problem.candidateCount; ++j)
    if (candidates[j].value == m)
      selection.number[selection.count++] = static_cast<std::uint8_t>(j);
  return selection;
}

TSelection MinimalCandidates()
{
  return MinimalCandidates(Store);
}

double WeightSum(const TProblem& problem)
{
  double sum = 0;
  // Each partial sum is rounded back to double before the next weight is added. The sum is later
  // compared with exactly 0, so a change in rounding or order can change the verdict.
  for (int i = 1; i <= problem.siteCount; ++i)
    sum = RoundToDouble(TExtended(sum) + problem.sites[i].w);
  return sum;
}

double WeightSum()
{
  return WeightSum(Store);
}

std::string WeightSumMessage(double sum)
{
  if (sum < 0)
    return "Die Summe aller Gewichte ist mit " + FormatFixed(sum, 2) +
           " kleiner als 0, somit liegt das Minima im Unendlichen.";
  if (sum == 0)
    return "Die Summe aller Gewichte ist gleich 0, somit kann keine Aussage "
           "über ein Minima gegeben werden.";
  return "";
}

TVerdict Evaluate(TProblem& problem, TLineSink& listing)
{
  listing.Clear();
  listing.Append(ListHeader[0]);
  listing.Append(ListHeader[1]);
  for (int j = 1; j <= problem.candidateCount; ++j) {
    TCandidate& c = problem.candidates[j];
    // The value must be stored before the line is built, since CandidateLine prints it from the
    // candidate.
    c.value = Objective(problem, {c.x, c.y});
    listing.Append(CandidateLine(problem, j));
  }

  TVerdict verdict{TSumSign::Positive, WeightSum(problem), {}, {}};
  verdict.message = WeightSumMessage(verdict.sum);
  // These tests match those in WeightSumMessage and must stay so, or sign and message would
  // disagree. Minima are searched only when neither test holds; otherwise the selection stays as
  // initialised.
  if (verdict.sum < 0)
    verdict.sign = TSumSign::Negative;
  else if (verdict.sum == 0)
    verdict.sign = TSumSign::Zero;
  else
    verdict.minima = MinimalCandidates(problem);
  return verdict;
}

TVerdict Evaluate(TLineSink& listing)
{
  return Evaluate(Store, listing);
}
