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

std::string CandidateLine(int j)
{
  const TCandidate& c = Candidates[j];
  std::string line = " ";
  line += PointText({c.x, c.y});
  line += " | ";
  line += FormatFixed(c.value, 2);
  return line;
}

TSelection MinimalCandidates()
{
  TSelection selection;
  if (CandidateCount == 0)
    return selection;
  double m = Candidates[1].value;
  for (int j = 2; j <= CandidateCount; ++j)
    if (Candidates[j].value < m)
      m = Candidates[j].value;
  for (int j = 1; j <= CandidateCount; ++j)
    if (Candidates[j].value == m)
      selection.number[selection.count++] = static_cast<std::uint8_t>(j);
  return selection;
}

double WeightSum()
{
  double sum = 0;
  for (int i = 1; i <= SiteCount; ++i)
    sum = RoundToDouble(TExtended(sum) + Sites[i].w);
  return sum;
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

TVerdict Evaluate(TLineSink& listing)
{
  listing.Clear();
  listing.Append(ListHeader[0]);
  listing.Append(ListHeader[1]);
  for (int j = 1; j <= CandidateCount; ++j) {
    Candidates[j].value = Objective({Candidates[j].x, Candidates[j].y});
    listing.Append(CandidateLine(j));
  }

  TVerdict verdict{TSumSign::Positive, WeightSum(), {}, {}};
  verdict.message = WeightSumMessage(verdict.sum);
  if (verdict.sum < 0)
    verdict.sign = TSumSign::Negative;
  else if (verdict.sum == 0)
    verdict.sign = TSumSign::Zero;
  else
    verdict.minima = MinimalCandidates();
  return verdict;
}
