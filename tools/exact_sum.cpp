#include "tools/exact_sum.h"

#include <cmath>
#include <vector>

namespace {

struct TTwo {
  double high;
  double low;  // what rounding high lost: high + low is exact
};

TTwo TwoSum(double a, double b)
{
  const double s = a + b;
  const double bv = s - a;
  const double av = s - bv;
  return {s, (a - av) + (b - bv)};
}

TTwo TwoProduct(double a, double b)
{
  const double p = a * b;
  return {p, std::fma(a, b, -p)};
}

// Shewchuk's growing of a nonoverlapping expansion by one double, zeros dropped. The
// expansion stays nonoverlapping, so its sum is zero exactly when it has no component.
void Grow(std::vector<double>& expansion, double b)
{
  std::vector<double> grown;
  double q = b;
  for (double e : expansion) {
    const TTwo sum = TwoSum(q, e);
    if (sum.low != 0)
      grown.push_back(sum.low);
    q = sum.high;
  }
  if (q != 0)
    grown.push_back(q);
  expansion = std::move(grown);
}

} // namespace

bool SumOfProductsIsZero(std::initializer_list<std::array<double, 2>> products)
{
  std::vector<double> expansion;
  for (const auto& [a, b] : products) {
    const TTwo product = TwoProduct(a, b);
    Grow(expansion, product.high);
    Grow(expansion, product.low);
  }
  return expansion.empty();
}
