// TSoftExtended against the hardware long double of x86, bit for bit: the ten bytes of
// each, every operation the model uses run on both, and random operands that reach
// every class of the 80-bit format. For the tests, the fuzz target and extended_pairs.
#pragma once

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

#include "model/extended.h"  // Fabs and Trunc of long double
#include "model/soft_extended.h"

static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384,
              "the comparison needs the 80-bit hardware");

struct TBits80 {
  std::uint16_t signExponent;
  std::uint64_t significand;
  bool operator==(const TBits80&) const = default;
};

// The first ten bytes of the hardware type: the significand, then sign and exponent.
inline TBits80 BitsOf(long double x)
{
  TBits80 bits;
  std::memcpy(&bits.significand, &x, 8);
  std::memcpy(&bits.signExponent, reinterpret_cast<const char*>(&x) + 8, 2);
  return bits;
}

inline TBits80 BitsOf(TSoftExtended x)
{
  return {x.SignExponent(), x.Significand()};
}

// The value of the bits, its integer bit set as its exponent requires (the hardware
// takes other patterns as invalid operands).
inline long double Canonical(TBits80 bits)
{
  constexpr std::uint64_t IntegerBit = std::uint64_t(1) << 63;
  bits.significand = (bits.signExponent & 0x7FFF) == 0 ? bits.significand & ~IntegerBit
                                                        : bits.significand | IntegerBit;
  long double x = 0;
  std::memcpy(&x, &bits.significand, 8);
  std::memcpy(reinterpret_cast<char*>(&x) + 8, &bits.signExponent, 2);
  return x;
}

inline TSoftExtended SoftOf(long double x)
{
  const TBits80 bits = BitsOf(x);
  return TSoftExtended::FromBits(bits.signExponent, bits.significand);
}

enum class TExtendedOp {
  Add, Subtract, Multiply, Divide, Compare, ToDouble, FromDouble, ToInt, Trunc, Fabs
};

inline constexpr TExtendedOp ExtendedOps[] = {
  TExtendedOp::Add,     TExtendedOp::Subtract, TExtendedOp::Multiply,   TExtendedOp::Divide,
  TExtendedOp::Compare, TExtendedOp::ToDouble, TExtendedOp::FromDouble, TExtendedOp::ToInt,
  TExtendedOp::Trunc,   TExtendedOp::Fabs,
};

inline const char* NameOf(TExtendedOp op)
{
  static constexpr const char* names[] = {
    "+", "-", "*", "/", "compare", "double", "from double", "int", "Trunc", "Fabs",
  };
  return names[static_cast<int>(op)];
}

// What op makes of a and b in either type, as bits that are equal exactly when the
// results are: an extended result's, a double's, or the truth of the six comparisons;
// NaNs all alike. Only the arithmetic and the comparisons look at b; FromDouble
// converts a's double back; ToInt casts only where the program's range check lets it.
template <class T>
TBits80 Outcome(TExtendedOp op, T a, T b)
{
  const auto extended = [](T x) { return x != x ? TBits80{0xFFFF, 0} : BitsOf(x); };
  switch (op) {
  case TExtendedOp::Add: return extended(a + b);
  case TExtendedOp::Subtract: return extended(a - b);
  case TExtendedOp::Multiply: return extended(a * b);
  case TExtendedOp::Divide: return extended(a / b);
  case TExtendedOp::Compare:
    return {0, std::uint64_t((a == b) | (a != b) << 1 | (a < b) << 2 | (a <= b) << 3 |
                             (a > b) << 4 | (a >= b) << 5)};
  case TExtendedOp::ToDouble: {
    const double x = static_cast<double>(a);
    return x != x ? TBits80{0xFFFF, 0} : TBits80{0, std::bit_cast<std::uint64_t>(x)};
  }
  case TExtendedOp::FromDouble: return extended(T(static_cast<double>(a)));
  case TExtendedOp::ToInt:
    if (!(a >= std::numeric_limits<int>::min() && a <= std::numeric_limits<int>::max()))
      return {0xFFFF, 0};
    return {0, std::uint64_t(std::uint32_t(static_cast<int>(a)))};
  case TExtendedOp::Trunc: return extended(Trunc(a));
  case TExtendedOp::Fabs: return extended(Fabs(a));
  }
  return {};
}

// Empty where the software type gives the hardware's outcome of every operation on a
// and b; else the first operation that differs, both outcomes and the operands' bits.
inline std::string Mismatch(long double a, long double b)
{
  for (const TExtendedOp op : ExtendedOps) {
    const TBits80 hardware = Outcome(op, a, b), software = Outcome(op, SoftOf(a), SoftOf(b));
    if (hardware == software)
      continue;
    const TBits80 x = BitsOf(a), y = BitsOf(b);
    char text[200];
    std::snprintf(text, sizeof text,
                  "%s: %04x:%016llx, %04x:%016llx -> %04x:%016llx, software %04x:%016llx",
                  NameOf(op), x.signExponent, (unsigned long long)x.significand,
                  y.signExponent, (unsigned long long)y.significand, hardware.signExponent,
                  (unsigned long long)hardware.significand, software.signExponent,
                  (unsigned long long)software.significand);
    return text;
  }
  return "";
}

// SplitMix64: a few operations a number, where drawing them would otherwise take longer
// than the operations compared.
class TSplitMix {
public:
  explicit TSplitMix(std::uint64_t seed) : state_(seed) {}
  std::uint64_t operator()()
  {
    std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
  }

private:
  std::uint64_t state_;
};

// Pairs of operands, drawn from a fixed seed: doubles of mixed magnitudes, results of
// earlier operations (whose significands fill all 64 bits), values with few bits set,
// raw patterns over the whole exponent range, the limits of both formats, and second
// operands close to the first (cancellation) or an alignment's width below it.
class TOperandSource {
public:
  explicit TOperandSource(std::uint64_t seed) : random_(seed) {}

  std::pair<long double, long double> Pair()
  {
    const long double a = Next();
    return {a, Related(a)};
  }

private:
  long double Next()
  {
    switch (random_() % 8) {
    case 0: case 1: return Double();
    case 2: case 3: return Result();
    case 4: return Sparse(int(random_() % 200) - 100 + 16383);
    case 5: return Raw();
    case 6: return Limit();
    default: return Result() * Double();
    }
  }

  long double Related(long double a)
  {
    const TBits80 bits = BitsOf(a);
    const int exponent = bits.signExponent & 0x7FFF;
    switch (random_() % 8) {
    case 0: {
      TBits80 near = bits;
      near.significand += random_() % 7 - 3;
      return Canonical(near);
    }
    case 1: return Sparse(exponent - 62 - int(random_() % 8));
    default: return Next();
    }
  }

  // A sign, an exponent near 1 half the time, else anywhere, and 52 random bits, or
  // only a few of them.
  long double Double()
  {
    const std::uint64_t r = random_();
    const std::uint64_t exponent = r & 1 ? 1023 - 40 + (r >> 8) % 81 : (r >> 8) % 2047;
    std::uint64_t fraction = random_() >> 12;
    if (r & 2)
      fraction &= fraction << 17 & fraction << 31;
    return std::bit_cast<double>((r & 4) << 61 | exponent << 52 | fraction);
  }

  // A product, quotient, sum or difference of two earlier values, kept while finite.
  long double Result()
  {
    long double& x = kept_[random_() % std::size(kept_)];
    const long double y = kept_[random_() % std::size(kept_)];
    const long double z = (random_() & 1 ? (random_() & 1 ? x * y : x / y)
                                         : (random_() & 1 ? x + y : x - y));
    x = std::isfinite(z) && z != 0 ? z : Double();
    return x;
  }

  long double Sparse(int exponent)
  {
    const std::uint64_t r = random_();
    const std::uint64_t significand = std::uint64_t(1) << 63 |
                                      std::uint64_t(r & 1) << (r >> 8) % 63 |
                                      std::uint64_t(r >> 1 & 1) << (r >> 16) % 63;
    const int clamped = exponent < 0 ? 0 : exponent > 0x7FFE ? 0x7FFE : exponent;
    return Canonical({std::uint16_t((r & 4) << 13 | clamped), significand});
  }

  long double Raw()
  {
    const std::uint64_t r = random_();
    return Canonical({std::uint16_t((r & 1) << 15 | (r >> 1) % 0x7FFF), random_()});
  }

  long double Limit()
  {
    static constexpr long double limits[] = {
      0, -0.0L, 1, -1, INFINITY, -INFINITY, NAN, DBL_MAX, DBL_MIN, DBL_TRUE_MIN, -DBL_MAX,
      -DBL_MIN, -DBL_TRUE_MIN, LDBL_MAX, LDBL_MIN, LDBL_TRUE_MIN, -LDBL_MAX, -LDBL_TRUE_MIN,
    };
    return limits[random_() % std::size(limits)];
  }

  TSplitMix random_;
  long double kept_[16] = {
    1, 3, 7, 10, 0.1L, 1e300, 1e-300, -5, -1.5L, 1e10, 1e-10, 2, 0.5L, 9, 1e4000L, 1e-4000L,
  };
};
