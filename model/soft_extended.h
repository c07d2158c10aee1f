// The x87 80-bit extended format in plain C++, for platforms whose long double is
// another format: + - * / rounded to nearest even at 64 bits, as the x87 rounds with its
// precision set to 64 bits, comparisons, and the exact conversions from and to double.
#pragma once

#include <compare>
#include <cstdint>

class TSoftExtended {
public:
  TSoftExtended() = default;
  // Exact, so it may happen implicitly, as double converts to long double.
  TSoftExtended(double value);

  // The value of the 80 bits: sign and 15-bit biased exponent, and the significand
  // with its explicit integer bit. Canonical patterns only: the integer bit is set
  // exactly where the exponent is neither 0 nor all ones.
  static TSoftExtended FromBits(std::uint16_t signExponent, std::uint64_t significand);
  std::uint16_t SignExponent() const { return signExponent_; }
  std::uint64_t Significand() const { return significand_; }

  // Rounded once to nearest even, into the subnormals of double and beyond its range
  // to infinity; explicit, as it loses precision.
  explicit operator double() const;
  // Toward zero, as the hardware's cast: only for values that truncate into the range
  // of int.
  explicit operator int() const;

  TSoftExtended& operator+=(TSoftExtended b) { return *this = *this + b; }

  friend TSoftExtended operator+(TSoftExtended a, TSoftExtended b);
  friend TSoftExtended operator-(TSoftExtended a, TSoftExtended b);
  friend TSoftExtended operator*(TSoftExtended a, TSoftExtended b);
  friend TSoftExtended operator/(TSoftExtended a, TSoftExtended b);
  // -0 equals 0; a NaN is unordered, so only != holds for it.
  friend bool operator==(TSoftExtended a, TSoftExtended b);
  friend std::partial_ordering operator<=>(TSoftExtended a, TSoftExtended b);

private:
  std::uint64_t significand_ = 0;
  std::uint16_t signExponent_ = 0;
};

TSoftExtended Fabs(TSoftExtended x);
// Rounded toward zero to a whole number; the sign of a zero result is x's.
TSoftExtended Trunc(TSoftExtended x);
