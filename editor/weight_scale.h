// The positions of the weight's slider: decimals in steps of 0.01 over the weights the
// plot shows, or of 0.1, 1, 10, ... where that range would need more than
// MaxPositions of them. Each position's weight is the double nearest its decimal, which
// the map tool writes in its short number form ("137E-2") and reads back as the same
// double, so that a swept map is saved and exported as the weight it shows.
#pragma once

#include <cstdint>
#include <vector>

struct TWeightScale {
  std::int64_t first = 0;  // position 0's decimal, in steps
  int last = 0;            // the last position
  int exponent = -2;       // the step is 10^exponent
};

inline constexpr int MaxPositions = 20000;
// Weights beyond this are left to the table: the slider's decimals stay integers of
// steps that an int64 and a double hold exactly.
inline constexpr double MaxSweptWeight = 1e9;

// The scale over the weights shown, widened on both sides by a quarter of their span,
// at least by 1, and cut to MaxSweptWeight; each weight must be finite.
TWeightScale WeightScale(const std::vector<double>& shown);

double PositionWeight(const TWeightScale& scale, int position);
double FirstWeight(const TWeightScale& scale);
double LastWeight(const TWeightScale& scale);
// The position whose weight is nearest, within the scale.
int WeightPosition(const TWeightScale& scale, double weight);
