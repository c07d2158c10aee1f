// The positions of the weight's slider: decimals in steps of 0.01 over the weights the
// plot shows, or of 0.02, 0.05, 0.1, 0.2, ... where that range would need more than
// MaxPositions of them, so that the slider, at least as wide, has a pixel for each and
// a drag back to where it began finds the weight it began with. Each position's weight
// is the double nearest its decimal, which the map tool writes in its short number form
// ("137E-2") and reads back as the same double, so that a swept map is saved and
// exported as the weight it shows.
#pragma once

#include <cstdint>
#include <vector>

struct TWeightScale {
  std::int64_t first = 0;  // position 0's decimal, in steps
  int last = 0;            // the last position
  int digit = 1;           // the step is digit * 10^exponent, digit 1, 2 or 5
  int exponent = -2;
};

inline constexpr int MaxPositions = 300;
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
