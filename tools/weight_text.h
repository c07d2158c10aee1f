// The weight's range in words, as the editor's panel shows it and mapmaker gewicht prints
// it: where the minimal candidates stay minimal, each piece of f*(w) with its candidates,
// and the weights where the program or the map tool refuse.
#pragma once

#include <string>
#include <vector>

#include "tools/weight_range.h"

// "Die minimalen Schnittpunkte bleiben minimal für LO ≤ w ≤ HI." (or "für w ≥ LO",
// "für w ≤ HI", "für jedes w", "nur für w = LO").
std::string StayText(const TWeightRange& range);

// The piece's weights: "w ≤ HI", "LO ≤ w ≤ HI", "w ≥ LO" or "jedes w".
std::string PieceWeights(const TEnvelopePiece& piece);

// "LO ≤ w ≤ HI: f* = a + b·w an P2 (…), P6 (…)", every candidate of the piece named.
std::string PieceText(const TEnvelopePiece& piece, const std::vector<TExactPoint>& candidates);

// The two regions below the plot: where the weight sum is not positive, which the
// program refuses (grey), and where f has no lower bound, which the map tool refuses (red).
std::vector<std::string> RefusedWeightsLines(const TWeightRange& range);
// The same as a legend of one line: "Grau: w ≤ -26,5, Summe der Gewichte nicht positiv ·
// Rot: w < -25,5, f ohne untere Schranke".
std::string RefusedWeightsLegend(const TWeightRange& range);
