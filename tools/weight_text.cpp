/*
 * Puts a finished TWeightRange into German sentences, where the open flags and the bounds decide
 * the wording.
 */
#include "tools/weight_text.h"

#include "tools/descent_proof.h"
#include "tools/map_builder.h"

std::string StayText(const TWeightRange& range)
{
  std::string interval;
  if (range.stayLowOpen && range.stayHighOpen)
    interval = "für jedes w";
  else if (range.stayLowOpen)
    interval = "für w ≤ " + RationalText(range.stayHigh);
  else if (range.stayHighOpen)
    interval = "für w ≥ " + RationalText(range.stayLow);
  else if (range.stayLow == range.stayHigh)
    interval = "nur für w = " + RationalText(range.stayLow);
  else
    interval = "für " + RationalText(range.stayLow) + " ≤ w ≤ " + RationalText(range.stayHigh);
  return "Die minimalen Schnittpunkte bleiben minimal " + interval + ".";
}

std::string PieceWeights(const TEnvelopePiece& piece)
{
  // Neighbouring pieces both include their shared breakpoint, since their lines have the same
  // value there.
  if (piece.fromOpen && piece.toOpen)
    return "jedes w";
  if (piece.fromOpen)
    return "w ≤ " + RationalText(piece.to);
  if (piece.toOpen)
    return "w ≥ " + RationalText(piece.from);
  return RationalText(piece.from) + " ≤ w ≤ " + RationalText(piece.to);
}

std::string PieceText(const TEnvelopePiece& piece, const std::vector<TExactPoint>& candidates)
{
  std::string text = PieceWeights(piece) + ": f* = " + RationalText(piece.a);
  // The sign of b becomes the operator, so a = 3 and b = 2 give "3 + 2·w".
  text += piece.b < 0 ? " - " + RationalText(-piece.b) : " + " + RationalText(piece.b);
  text += "·w an ";
  for (std::size_t k = 0; k < piece.candidates.size(); ++k)
    text += (k == 0 ? "" : ", ") + CandidateText(candidates, piece.candidates[k]);
  return text;
}

std::string RefusedWeightsLegend(const TWeightRange& range)
{
  // A weight sum of zero is already refused, hence ≤; at unboundedBelow itself the worst rate is
  // zero and f still has a lower bound, hence <.
  return "Grau: w ≤ " + RationalText(range.sumNotPositiveFrom) +
         ", Summe der Gewichte nicht positiv · Rot: w < " + RationalText(range.unboundedBelow) +
         ", f ohne untere Schranke";
}

// The weight sum is zero at the region's edge and negative below it, so the program's
// message for either is no message about the whole region.
std::vector<std::string> RefusedWeightsLines(const TWeightRange& range)
{
  const std::string edge = RationalText(range.sumNotPositiveFrom);
  // The direction named is the one that set unboundedBelow.
  return {"Grau, w ≤ " + edge + ": Die Summe aller Gewichte ist für w = " + edge +
            " gleich 0 und darunter kleiner als 0; das Programm nennt dann kein Minimum.",
          "Rot, w < " + RationalText(range.unboundedBelow) + ": " +
            UnboundedMessage(DirectionPoint(range.unboundedDirection))};
}
