#include "editor/weight_scale.h"

#include <algorithm>
#include <cmath>

namespace {

// The double nearest decimal * 10^exponent: both factors, or the integer and the power
// it is divided by, are exact, and IEEE arithmetic rounds their product or quotient
// once, correctly.
double DecimalValue(std::int64_t decimal, int exponent)
{
  return exponent < 0 ? double(decimal) / std::pow(10.0, -exponent)
                      : double(decimal) * std::pow(10.0, exponent);
}

// The weight counted in steps of the scale, by an exact power of ten.
double InSteps(double weight, const TWeightScale& scale)
{
  const double tens = scale.exponent < 0 ? weight * std::pow(10.0, -scale.exponent)
                                         : weight / std::pow(10.0, scale.exponent);
  return tens / scale.digit;
}

// The next step of 1, 2 and 5 times a power of ten.
void Coarser(TWeightScale& scale)
{
  if (scale.digit == 1) {
    scale.digit = 2;
  } else if (scale.digit == 2) {
    scale.digit = 5;
  } else {
    scale.digit = 1;
    ++scale.exponent;
  }
}

} // namespace

TWeightScale WeightScale(const std::vector<double>& shown)
{
  const auto [low, high] = std::minmax_element(shown.begin(), shown.end());
  const double margin = std::max(1.0, (*high - *low) / 4);
  const double from = std::max(*low - margin, -MaxSweptWeight);
  const double to = std::min(*high + margin, MaxSweptWeight);
  TWeightScale scale;
  while (InSteps(to - from, scale) > MaxPositions - 2)
    Coarser(scale);
  scale.first = std::int64_t(std::floor(InSteps(from, scale)));
  scale.last = int(std::int64_t(std::ceil(InSteps(to, scale))) - scale.first);
  return scale;
}

double PositionWeight(const TWeightScale& scale, int position)
{
  return DecimalValue((scale.first + position) * scale.digit, scale.exponent);
}

double FirstWeight(const TWeightScale& scale)
{
  return PositionWeight(scale, 0);
}

double LastWeight(const TWeightScale& scale)
{
  return PositionWeight(scale, scale.last);
}

int WeightPosition(const TWeightScale& scale, double weight)
{
  const double steps = std::round(InSteps(weight, scale)) - double(scale.first);
  return int(std::clamp(steps, 0.0, double(scale.last)));
}
